// The boosters' effect sprites: the Smasher's hammer, the Thunderbolt's arrow and fire ball, the
// Superstorm's vortex, the colour bomb, the chakra stone with its fill, the dark frame of a loaded
// chakra ball, and the booster bar's count badges with their empty and new marks. Drawn in the kit's
// style: saturated bodies, soft dark edges, a white gloss. Effects tint what is drawn white.
#include <cmath>

#include "Kit.h"

namespace art {

namespace {

void RadialFill(cairo_t* cr, double cx, double cy, double r, Rgb inner, double ai, Rgb outer, double ao) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(p, 0, inner, ai);
    AddStop(p, 1, outer, ao);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Hammer(Image& img) {
    cairo_t* cr = img.cr();
    // Handle: from the lower left to the head, wood with a darker grain edge.
    cairo_save(cr);
    cairo_translate(cr, 128, 128);
    cairo_rotate(cr, -kPi / 4);
    RoundedRect(cr, -14, -6, 28, 118, 10);
    cairo_pattern_t* wood = cairo_pattern_create_linear(-14, 0, 14, 0);
    AddStop(wood, 0, Hex(0x8a4b22));
    AddStop(wood, 0.45, Hex(0xd08a4a));
    AddStop(wood, 1, Hex(0x7a3f1a));
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    SetColour(cr, Hex(0x4a2410), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Head: a steel block with bright faces.
    RoundedRect(cr, -62, -78, 124, 78, 16);
    cairo_pattern_t* steel = cairo_pattern_create_linear(0, -78, 0, 0);
    AddStop(steel, 0, Hex(0xe8eef6));
    AddStop(steel, 0.5, Hex(0x9aa8ba));
    AddStop(steel, 1, Hex(0x5d6878));
    cairo_set_source(cr, steel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(steel);
    SetColour(cr, Hex(0x2c3340), 0.85);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Gold bands at the faces.
    for (double x : {-62.0, 46.0}) {
        RoundedRect(cr, x, -80, 16, 82, 6);
        SetColour(cr, Hex(0xffc83a));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x8a5a00), 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    GlossEllipse(cr, -8, -58, 26, 0.8);
    cairo_restore(cr);
}

void Arrow(Image& img) {
    cairo_t* cr = img.cr();
    const double h = img.height() / 2.0;
    cairo_move_to(cr, 6, h - 12);
    cairo_line_to(cr, 84, h - 12);
    cairo_line_to(cr, 84, h - 28);
    cairo_line_to(cr, 124, h);
    cairo_line_to(cr, 84, h + 28);
    cairo_line_to(cr, 84, h + 12);
    cairo_line_to(cr, 6, h + 12);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, img.width(), 0);
    AddStop(p, 0, Hex(0xffe066), 0.0);
    AddStop(p, 0.4, Hex(0xffe066), 0.8);
    AddStop(p, 1, Hex(0xffffff), 1.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xb34700), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Vortex(Image& img) {
    cairo_t* cr = img.cr();
    const double c = img.width() / 2.0;
    cairo_arc(cr, c, c, c - 2, 0, 2 * kPi);
    RadialFill(cr, c, c, c - 2, {1, 1, 1}, 0.55, {1, 1, 1}, 0.0);
    // Five spiral arms, white so the effect tints them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 5; ++arm) {
        const double a0 = arm * 2 * kPi / 5;
        for (int k = 0; k < 40; ++k) {
            const double t = k / 40.0;
            const double r = 10 + t * (c - 14);
            const double a = a0 + t * 2.6;
            cairo_arc(cr, c + r * std::cos(a), c + r * std::sin(a), 2 + 7 * (1 - t), 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85 * (1 - t * 0.7));
            cairo_fill(cr);
        }
    }
}

void ColourBomb(Image& img) {
    cairo_t* cr = img.cr();
    const double c = 64, r = 50;
    static const uint32_t colours[] = {0xff3e3e, 0xff9a1a, 0xffe23a, 0x76ea16, 0x1187ff, 0xa246ff};
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, c, c + 6);
        cairo_arc(cr, c, c + 6, r, i * kPi / 3, (i + 1) * kPi / 3);
        cairo_close_path(cr);
        SetColour(cr, Hex(colours[i]));
        cairo_fill(cr);
    }
    cairo_arc(cr, c, c + 6, r, 0, 2 * kPi);
    SetColour(cr, Hex(0x3a1030), 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    GlossEllipse(cr, c - 14, c - 12, 22, 1.0);
    // Fuse cap and spark.
    RoundedRect(cr, c - 9, c - 56, 18, 14, 4);
    SetColour(cr, Hex(0x444a58));
    cairo_fill(cr);
    Star(cr, c + 6, c - 58, 10, 4, 6);
    SetColour(cr, Hex(0xfff3a0));
    cairo_fill(cr);
}

void FireBall(Image& img) {
    cairo_t* cr = img.cr();
    // A flame ball flying towards +x: a hot core and a tail of tongues behind it.
    for (int i = 0; i < 7; ++i) {
        const double y = 64 + (i - 3) * 9;
        cairo_save(cr);
        cairo_translate(cr, 60, y);
        cairo_scale(cr, 1.0, 0.32);
        cairo_arc(cr, -16 - std::abs(i - 3) * 4, 0, 44 - std::abs(i - 3) * 5, 0, 2 * kPi);
        cairo_restore(cr);
        RadialFill(cr, 70, 64, 64, Hex(0xffd54a), 0.9, Hex(0xff4a10), 0.0);
    }
    cairo_arc(cr, 82, 64, 30, 0, 2 * kPi);
    RadialFill(cr, 86, 60, 30, Hex(0xffffff), 1.0, Hex(0xff8a20), 0.95);
    cairo_arc(cr, 82, 64, 30, 0, 2 * kPi);
    SetColour(cr, Hex(0xc03000), 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void ChakraStoneBowl(Image& img) {
    cairo_t* cr = img.cr();
    const double w = img.width(), h = img.height();
    // A carved stone column with a glass window for the fill.
    RoundedRect(cr, 8, 10, w - 16, h - 20, 26);
    cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, w - 8, 0);
    AddStop(p, 0, Hex(0x5a5f6e));
    AddStop(p, 0.5, Hex(0x9aa0b0));
    AddStop(p, 1, Hex(0x4a4e5c));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0x262834), 0.9);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The window, cut out so the fill behind it shows.
    RoundedRect(cr, 34, 34, w - 68, h - 68, 18);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    SetColour(cr, Hex(0x1c1d26), 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // A glowing rune on the cap.
    Star(cr, w / 2, 22, 9, 4, 5);
    SetColour(cr, Hex(0xd9a6ff));
    cairo_fill(cr);
}

void ChakraFill(Image& img) {
    cairo_t* cr = img.cr();
    const double w = img.width(), h = img.height();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0xf0c8ff));
    AddStop(p, 0.15, Hex(0xb04cff));
    AddStop(p, 1, Hex(0x4a1080));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Rng rng(107);
    for (int i = 0; i < 14; ++i) {
        cairo_arc(cr, rng.Uniform(8, w - 8), rng.Uniform(16, h - 8), rng.Uniform(2, 6), 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 0.9, 1, 0.5);
        cairo_fill(cr);
    }
}

void Vignette(Image& img) {
    cairo_t* cr = img.cr();
    const double w = img.width(), h = img.height();
    cairo_save(cr);
    cairo_scale(cr, w / h, 1);
    cairo_pattern_t* p = cairo_pattern_create_radial(h / 2, h / 2, h * 0.2, h / 2, h / 2, h * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0, 0.12, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0, 0.12, 0.85);
    cairo_rectangle(cr, 0, 0, h, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The round badge under a booster button that carries its count: slate when the stock is empty, warm
// green when there is some.
void IndicatorBadge(Image& img, Rgb body) {
    cairo_t* cr = img.cr();
    const double c = img.width() / 2.0, r = c - 4;
    cairo_arc(cr, c, c + 1.5, r, 0, 2 * kPi);
    SetColour(cr, Hex(0x000000), 0.25);
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, c - r, 0, c + r);
    AddStop(p, 0, Lighter(body, 0.35));
    AddStop(p, 1, Darker(body, 0.2));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xffffff), 0.95);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    GlossEllipse(cr, c - r * 0.25, c - r * 0.45, r * 0.4, 0.6);
}
void IndicatorZero(Image& img) { IndicatorBadge(img, Hex(0x7d8aa0)); }
void IndicatorMoreThanZero(Image& img) { IndicatorBadge(img, Hex(0x4fb548)); }

// The empty stock's mark: a white plus (more can be bought).
void IndicatorEmptyMark(Image& img) {
    cairo_t* cr = img.cr();
    const double c = img.width() / 2.0, arm = c * 0.62, half = c * 0.18;
    RoundedRect(cr, c - arm, c - half, 2 * arm, 2 * half, half * 0.6);
    RoundedRect(cr, c - half, c - arm, 2 * half, 2 * arm, half * 0.6);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
}

// The "new" mark of a booster on its first level: a golden burst with a white spark.
void IndicatorNewMark(Image& img) {
    cairo_t* cr = img.cr();
    const double c = img.width() / 2.0;
    Star(cr, c, c + 1.5, c - 3, c * 0.68, 12);
    SetColour(cr, Hex(0x000000), 0.25);
    cairo_fill(cr);
    Star(cr, c, c, c - 3, c * 0.68, 12);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c * 0.8, 0, c, c, c);
    AddStop(p, 0, Hex(0xfff1a0));
    AddStop(p, 1, Hex(0xff9d1c));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xb65a00), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Star(cr, c, c, c * 0.42, c * 0.16, 4);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
}

}  // namespace

void MakeBoosters(const Output& out) {
    const std::string dir = "Sprites/Boosters/";
    auto make = [&](const std::string& name, int w, int h, void (*draw)(Image&)) {
        Image img(w, h);
        draw(img);
        out.Save(img, dir + name);
    };
    make("hammer", 256, 256, Hammer);
    make("arrow", 128, 64, Arrow);
    make("vortex", 256, 256, Vortex);
    make("color_bomb", 128, 128, ColourBomb);
    make("fire_ball", 128, 128, FireBall);
    make("chakra_stone", 120, 200, ChakraStoneBowl);
    make("chakra_fill", 60, 140, ChakraFill);
    make("vignette", 256, 144, Vignette);
    make("indicator_zero", 56, 56, IndicatorZero);
    make("indicator_more_than_zero", 56, 56, IndicatorMoreThanZero);
    make("indicator_empty", 32, 32, IndicatorEmptyMark);
    make("indicator_new", 48, 48, IndicatorNewMark);
}

}  // namespace art
