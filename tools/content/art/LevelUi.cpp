// The level's own UI pictures: goal icons (clock, jar, hourglass), the ingredient icons, the oven and
// cookbook marks of the level complete popup, and the HUD's bars. Same kit style as the rest of the UI:
// soft shadow, warm gradient body, dark edge, white gloss.
#include "Kit.h"

#include <cmath>

namespace art {

namespace {

// Paints the level's icons and HUD pictures in fixed pixel coordinates and passes each finished
// image to the saveSimple callback under its game path. Most painters build up in layers: a soft
// shadow, the outline laid again, a gradient body with a dark edge, the details, and a white Shine
// on top. Body paints the path its caller has just laid, then clears it, so the shape has to come
// right before the call. MakeLevelUi gives each painter a new canvas, so no cairo state passes
// from one picture to the next.
void Body(cairo_t* cr, Rgb light, Rgb mid, Rgb dark, Rgb edge, double cx, double cy, double r) {
    // The light starts up and to the left of the centre. For the clock, with r = 50 at (64, 66),
    // it starts at (46.5, 46) with radius 5. The outer circle is a tenth larger than r, so the
    // darkest colour lies just past the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
    AddStop(p, 0, light);
    AddStop(p, 0.55, mid);
    AddStop(p, 1, dark);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, edge);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Draws a tilted white ellipse by scaling a unit circle. Restoring the context undoes the
// transform but keeps the path, which cairo does not save with its state. The angle is in radians,
// and both radii must be non-zero or the matrix cannot be inverted.
void Shine(cairo_t* cr, double x, double y, double rx, double ry, double angle, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void IconClock(cairo_t* cr) {
    // The shadow's circle sits 2 pixels lower than the clock and widens by sp.
    SoftShadow(cr, [&](double sp) { cairo_arc(cr, 64, 68, 50 + sp, 0, 2 * kPi); }, 0, 2, 4, 0.3);
    cairo_arc(cr, 64, 66, 50, 0, 2 * kPi);
    Body(cr, Hex(0xFFE9A8), Hex(0xFFB23E), Hex(0xE07A12), Hex(0xA2520A), 64, 66, 50);
    cairo_arc(cr, 64, 66, 38, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFF8EC));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xC88A50));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // All marks start at radius 31. Those at the quarters (i = 0, 3, 6, 9) run inwards to 27, the
    // others outwards to 34.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, 64 + 31 * std::cos(a), 66 + 31 * std::sin(a));
        cairo_line_to(cr, 64 + (i % 3 ? 34 : 27) * std::cos(a), 66 + (i % 3 ? 34 : 27) * std::sin(a));
    }
    SetColour(cr, Hex(0x8A4A2A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Set after the marks are stroked, so they keep flat ends and just the hands are rounded. The
    // hands also keep the marks' colour.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 64, 66);
    cairo_line_to(cr, 64, 40);
    cairo_move_to(cr, 64, 66);
    cairo_line_to(cr, 82, 74);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The red hub goes on last to cover the joint of the two hands.
    cairo_arc(cr, 64, 66, 5, 0, 2 * kPi);
    SetColour(cr, Hex(0xE8443A));
    cairo_fill(cr);
    Shine(cr, 44, 40, 14, 7, -0.6, 0.5);
}

// The jar of a clear-all level: glass with a lid; the fill is a separate sprite behind its mask.
void Jar(cairo_t* cr, bool fill) {
    // The glass and the fill use the same outline on canvases of equal size, so the two sprites
    // line up when one is placed over the other.
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 22);
        cairo_line_to(cr, 98, 22);
        cairo_curve_to(cr, 98, 36, 112, 40, 112, 62);
        cairo_line_to(cr, 112, 198);
        cairo_curve_to(cr, 112, 214, 102, 222, 88, 222);
        cairo_line_to(cr, 40, 222);
        cairo_curve_to(cr, 26, 222, 16, 214, 16, 198);
        cairo_line_to(cr, 16, 62);
        cairo_curve_to(cr, 16, 40, 30, 36, 30, 22);
        cairo_close_path(cr);
    };
    if (fill) {
        shape();
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 20, 0, 224);
        AddStop(p, 0, Hex(0x9AE46A));
        AddStop(p, 1, Hex(0x3E9E2A));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Six pale bubbles run down three columns at x = 34, 64 and 94. Odd ones sit 8 pixels
        // lower, which puts the rows at y = 80, 112, 128, 160, 176 and 208.
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, 34 + (i % 3) * 30, 80 + i * 24 + (i % 2) * 8, 9, 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill(cr);
        }
        // The fill sprite ends here, without shadow, glass or lid.
        return;
    }
    // The spread is ignored, so the shadow is drawn at the jar's own size. The shape is laid again
    // afterwards for the glass itself.
    SoftShadow(cr, [&](double) { shape(); }, 0, 3, 5, 0.3);
    shape();
    // The glass is a quarter opaque, so whatever is drawn behind it shows through.
    cairo_set_source_rgba(cr, 0.86, 0.95, 1.0, 0.25);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x5A7E9A));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The lid covers y = 6 to 30 and hides the glass's top edge at 22, so it must come after the
    // glass.
    RoundedRect(cr, 22, 6, 84, 24, 8);
    FillVerticalAndStroke(cr, 6, 30, Hex(0xFF8A6A), Hex(0xD8442E), Hex(0x8E2A1A), 3);
    RoundedRect(cr, 26, 60, 12, 130, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// The hourglass of a timed level: frame and glass; the two sand piles are separate sprites.
void Hourglass(cairo_t* cr) {
    // The sides curve in to a neck 12 pixels wide, from x = 58 to 70 at y = 112, and out again to
    // the base.
    auto glass = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 30);
        cairo_line_to(cr, 102, 30);
        cairo_curve_to(cr, 102, 80, 72, 100, 70, 112);
        cairo_curve_to(cr, 72, 124, 102, 144, 102, 194);
        cairo_line_to(cr, 26, 194);
        cairo_curve_to(cr, 26, 144, 56, 124, 58, 112);
        cairo_curve_to(cr, 56, 100, 26, 80, 26, 30);
        cairo_close_path(cr);
    };
    SoftShadow(cr, [&](double) { glass(); }, 0, 3, 5, 0.3);
    glass();
    cairo_set_source_rgba(cr, 0.86, 0.95, 1.0, 0.25);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x5A7E9A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The upper bar spans y = 14 to 32 and overlaps the glass's top edge at 30; the lower one
    // starts at 194, where the glass ends.
    for (double y : {14.0, 194.0}) {
        RoundedRect(cr, 12, y, 104, 18, 8);
        FillVerticalAndStroke(cr, y, y + 18, Hex(0xC98A52), Hex(0x8A4A2A), Hex(0x5A2E16), 3);
    }
    RoundedRect(cr, 34, 40, 8, 50, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// A plain gradient tile that fills its whole 64 by 64 canvas, with no shadow or outline.
void Sand(cairo_t* cr) {
    RoundedRect(cr, 0, 0, 64, 64, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 64);
    AddStop(p, 0, Hex(0xFFE08A));
    AddStop(p, 1, Hex(0xE8A83A));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Strawberry(cairo_t* cr) {
    // Kept as a lambda because the outline is needed twice: for the shadow, then for the body.
    auto berry = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 64, 116);
        cairo_curve_to(cr, 30, 100, 14, 66, 22, 46);
        cairo_curve_to(cr, 30, 28, 98, 28, 106, 46);
        cairo_curve_to(cr, 114, 66, 98, 100, 64, 116);
        cairo_close_path(cr);
    };
    SoftShadow(cr, [&](double) { berry(); }, 0, 2, 4, 0.3);
    berry();
    Body(cr, Hex(0xFF9A9A), Hex(0xF0323E), Hex(0xB81828), Hex(0x7E1020), 64, 70, 50);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4 - (r == 3 ? 2 : 0); ++c) {
            // Odd rows shift by half the 16 pixel spacing, so the seeds are staggered. The last
            // row has two seeds instead of four and moves in by another 16, to x = 64 and 80,
            // where the berry narrows.
            const double x = 40 + c * 16 + (r % 2) * 8 + (r == 3 ? 16 : 0), y = 54 + r * 14;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 2.2, 3.2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColour(cr, Hex(0xFFE27A));
            cairo_fill(cr);
        }
    for (int i = 0; i < 5; ++i) {
        // The five leaves fan out around straight up (-pi / 2) in steps of 0.55 radians, to 1.1 on
        // either side. Each starts and ends at (64, 36), so together they form one path that is
        // filled and outlined once.
        const double a = -kPi / 2 + (i - 2) * 0.55;
        cairo_move_to(cr, 64, 36);
        cairo_curve_to(cr, 64 + 14 * std::cos(a - 0.4), 30 + 14 * std::sin(a - 0.4), 64 + 26 * std::cos(a),
                       34 + 22 * std::sin(a), 64 + 30 * std::cos(a), 38 + 18 * std::sin(a));
        cairo_curve_to(cr, 64 + 18 * std::cos(a + 0.4), 36 + 12 * std::sin(a + 0.4), 64, 38, 64, 36);
    }
    SetColour(cr, Hex(0x4FBF2A));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x2A6E16));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Shine(cr, 42, 56, 9, 5, -0.7, 0.55);
}

void Chocolate(cairo_t* cr) {
    // Moving the corner by -sp and adding 2 * sp to the size grows the shadow evenly on all sides.
    SoftShadow(cr, [&](double sp) { RoundedRect(cr, 20 - sp, 26 - sp, 88 + 2 * sp, 80 + 2 * sp, 12); }, 0, 2, 4, 0.3);
    RoundedRect(cr, 20, 26, 88, 80, 12);
    FillVerticalAndStroke(cr, 26, 106, Hex(0x9A5A36), Hex(0x5A2E16), Hex(0x3A1A0A), 4);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // Squares of 20 by 28 with gaps of 6 leave a margin of 8 at the left and right of the
            // bar: the columns start at 28, 54 and 80, and the last ends at 100.
            RoundedRect(cr, 28 + c * 26, 34 + r * 34, 20, 28, 5);
            cairo_set_source_rgba(cr, 1, 0.85, 0.7, 0.22);
            cairo_fill(cr);
        }
    Shine(cr, 40, 38, 10, 4, -0.3, 0.4);
}

void Blackberry(cairo_t* cr) {
    SoftShadow(cr, [&](double sp) { cairo_arc(cr, 64, 72, 40 + sp, 0, 2 * kPi); }, 0, 2, 4, 0.3);
    const double cells[][2] = {{64, 52}, {46, 62}, {82, 62}, {64, 72}, {40, 82}, {88, 82}, {54, 92}, {74, 92},
                               {64, 106}, {46, 102}, {82, 102}, {64, 86}};
    // Later cells overlap earlier ones, so the order of the list matters: the one at (64, 86)
    // comes last and lies on top. Each cell is shaded and outlined before the next is drawn.
    for (auto& c : cells) {
        cairo_arc(cr, c[0], c[1], 14, 0, 2 * kPi);
        Body(cr, Hex(0x9A7AD8), Hex(0x4A2A8A), Hex(0x24104A), Hex(0x160826), c[0], c[1], 14);
        Shine(cr, c[0] - 4, c[1] - 5, 4, 2.5, -0.6, 0.6);
    }
    // The stem starts 2 pixels inside the top cell, whose upper edge is at y = 38, so there is no
    // gap.
    cairo_move_to(cr, 64, 40);
    cairo_curve_to(cr, 60, 28, 70, 20, 80, 18);
    SetColour(cr, Hex(0x2A6E16));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// Draws either nut from one ellipse: the walnut is wider than tall (46 by 42), the other taller
// than wide (40 by 46). The longer half-axis is 46 in both cases, which is the radius given to
// Body.
void Nut(cairo_t* cr, bool walnut) {
    auto shell = [&] {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 64, 70);
        cairo_scale(cr, walnut ? 46 : 40, walnut ? 42 : 46);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // The scale is undone before Body strokes the path; otherwise the outline would be
        // stretched along with the ellipse.
        cairo_restore(cr);
    };
    SoftShadow(cr, [&](double) { shell(); }, 0, 2, 4, 0.3);
    shell();
    if (walnut)
        Body(cr, Hex(0xE8C490), Hex(0xB8864E), Hex(0x7A5028), Hex(0x4A2E14), 64, 70, 46);
    else
        Body(cr, Hex(0xE0A070), Hex(0xA8602E), Hex(0x6A3414), Hex(0x40200A), 64, 70, 46);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (walnut) {
        cairo_move_to(cr, 64, 30);
        cairo_curve_to(cr, 56, 50, 72, 90, 64, 110);
        // Ridges in pairs mirrored around x = 64, for instance from 36 to 58 and from 92 to 70.
        // Each pair sits 14 pixels lower than the last and starts 2 further in.
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 36 + i * 2, 48 + i * 14);
            cairo_curve_to(cr, 46, 50 + i * 14, 52, 56 + i * 14, 58, 54 + i * 14);
            cairo_move_to(cr, 92 - i * 2, 48 + i * 14);
            cairo_curve_to(cr, 82, 50 + i * 14, 76, 56 + i * 14, 70, 54 + i * 14);
        }
        // The seam and the ridges are stroked together as one path, so the partly transparent
        // colour does not darken where lines meet.
        SetColour(cr, Hex(0x6A4420), 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {
        // The pale cap is an ellipse 72 wide and 28 high, drawn over the upper part of the shell.
        cairo_save(cr);
        cairo_translate(cr, 64, 40);
        cairo_scale(cr, 36, 14);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, Hex(0xD8B888));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x8A6A3A));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    Shine(cr, 46, 60, 9, 5, -0.7, 0.5);
}

void Oven(cairo_t* cr) {
    SoftShadow(cr, [&](double sp) { RoundedRect(cr, 16 - sp, 20 - sp, 96 + 2 * sp, 92 + 2 * sp, 14); }, 0, 2, 4, 0.3);
    RoundedRect(cr, 16, 20, 96, 92, 14);
    FillVerticalAndStroke(cr, 20, 112, Hex(0xFFF2E2), Hex(0xD8C0A8), Hex(0x8A6A4A), 4);
    RoundedRect(cr, 28, 48, 72, 52, 8);
    // The glow starts at (64, 80), a little below the centre of its outer circle, so the window is
    // brightest low down. Its corners lie about 44 pixels out, past the radius of 40, and keep the
    // last colour.
    cairo_pattern_t* w = cairo_pattern_create_radial(64, 80, 4, 64, 74, 40);
    AddStop(w, 0, Hex(0xFFD27A));
    AddStop(w, 1, Hex(0xE0702A));
    cairo_set_source(cr, w);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(w);
    SetColour(cr, Hex(0x5A3A22));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 40 + i * 24, 34, 5, 0, 2 * kPi);
        SetColour(cr, Hex(0x5A3A22));
        cairo_fill(cr);
    }
    Shine(cr, 40, 58, 8, 4, -0.4, 0.5);
}

void Cookbook(cairo_t* cr) {
    SoftShadow(cr, [&](double sp) { RoundedRect(cr, 20 - sp, 16 - sp, 88 + 2 * sp, 100 + 2 * sp, 10); }, 0, 2, 4, 0.3);
    RoundedRect(cr, 20, 16, 88, 100, 10);
    FillVerticalAndStroke(cr, 16, 116, Hex(0xFF8AA8), Hex(0xD83E6A), Hex(0x8E1A3A), 4);
    // The spine is half transparent, so the cover's gradient still shows through it.
    RoundedRect(cr, 28, 16, 10, 100, 4);
    SetColour(cr, Hex(0x8E1A3A), 0.5);
    cairo_fill(cr);
    Heart(cr, 70, 62, 44);
    SetColour(cr, Hex(0xFFF2E2));
    cairo_fill(cr);
    Shine(cr, 54, 30, 14, 4, -0.1, 0.45);
}

}  // namespace

void MakeLevelUi(const SaveSimpleFn& saveSimple) {
    const std::string dir = "Sprites/UI/";
    // Makes the canvas, runs the painter and saves the result. Nothing is scaled, so w and h must
    // fit the painter's fixed coordinates; the default suits the square icons.
    auto icon = [&](const std::string& name, const std::function<void(cairo_t*)>& draw, int w = 128, int h = 128) {
        Image img(w, h);
        draw(img.cr());
        saveSimple(img, dir + name);
    };
    icon("icon_clock", IconClock);
    icon("icon_ingredient_strawberry", Strawberry);
    icon("icon_ingredient_chocolate", Chocolate);
    icon("icon_ingredient_blackberry", Blackberry);
    // The lambda fixes the extra argument, since the helper expects a painter that takes just the
    // context.
    icon("icon_ingredient_hazelnut", [](cairo_t* cr) { Nut(cr, false); });
    icon("icon_ingredient_walnut", [](cairo_t* cr) { Nut(cr, true); });
    icon("icon_oven", Oven);
    icon("icon_cookbook", Cookbook);
    // The jar reaches down to y = 222 before its outline and shadow, hence the taller canvas. The
    // fill must keep the same size to stay aligned.
    icon("hud_jar", [](cairo_t* cr) { Jar(cr, false); }, 128, 228);
    icon("hud_jar_fill", [](cairo_t* cr) { Jar(cr, true); }, 128, 228);
    icon("hud_hourglass", Hourglass, 128, 228);
    icon("hud_sand", Sand, 64, 64);
}

}  // namespace art
