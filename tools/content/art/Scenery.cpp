// Level scenery: backgrounds, the path line pattern, the start tunnel, the crossing mask, the hole with
// its rim, and the corner decorations.
#include "Kit.h"

#include <functional>

namespace art {

namespace {

// Canvas size of the backgrounds in pixels. Hills and Background draw straight to these limits, so
// an Image passed to Background has to be kW by kH. MockLevel samples a background by level
// coordinates and counts on the same 1366 by 768.
constexpr int kW = 1366, kH = 768;

struct Theme {
    const char* name;
    uint32_t top, bottom;  // sky/base gradient
    uint32_t glow;         // warm light blob
    // Only some branches of Background read the accents, and many scene colours there are
    // literals. Changing a row therefore recolours just part of a scene.
    uint32_t accentA, accentB, accentC;
};

// The position in this array is the theme's identity: MakeScenery passes it to Background, where
// it picks the switch case and the random seed, and it also becomes the file number and the
// "index" entry. Reordering rows would pair a palette with another theme's drawing. Index 4 has no
// case of its own and uses the default branch, as would a row added at the end.
const Theme kThemes[] = {
    {"meadow", 0xCFF3E4, 0xFFF4D6, 0xFFF8C8, 0x9BDB7E, 0xFFFFFF, 0xFFC6DA},
    {"beach", 0xFFD9C2, 0xFFF1D2, 0xFFE7A8, 0x7FD6E0, 0xFFFFFF, 0xF7B58A},
    {"lavender", 0xE5DAFF, 0xFFEEF4, 0xFFF2FF, 0xB79CF2, 0xFFFFFF, 0xFFD1E6},
    {"candy", 0xFFD9E8, 0xFFF3E0, 0xFFFFFF, 0xFFB3CF, 0xFFFFFF, 0xA8E6FF},
    {"autumn", 0xFFE0B8, 0xFFF5E4, 0xFFF0C0, 0xF7A54A, 0xFFFFFF, 0xE86B4A},
    {"pond", 0xCDEFF4, 0xE6F6E2, 0xFFFBE0, 0x7CC98A, 0xFFFFFF, 0xFFC2D8},
    {"snow", 0xD9E8FF, 0xF6FAFF, 0xFFF4E6, 0xBFD6F2, 0xFFFFFF, 0x9FC3EA},
    {"orchard", 0xFFD2C4, 0xFFF2DC, 0xFFE2A2, 0xF4A99A, 0xFFFFFF, 0x9CCB7A},
};

// Fades from alpha at the centre to zero at radius r. Both stops carry the same colour, so the
// edge thins out without shifting in hue. The arc is added to the current path, so callers must
// have filled or stroked whatever they drew before.
void Blob(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    AddStop(p, 0, c, alpha);
    AddStop(p, 1, c, 0.0);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Setting the source gave the context its own reference, so this releases only the local one.
    // The same create, set, draw, destroy order is used for the other gradients here.
    cairo_pattern_destroy(p);
}

// Fills from a wavy crest down to the bottom of the canvas, so hills must be called from back to
// front: a later call covers what lies below its crest, as far as its alpha allows.
void Hills(cairo_t* cr, double baseY, double amp, double phase, Rgb c, double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kH);
    for (int x = 0; x <= kW; x += 8) {
        // The two sine weights add up to 1, which keeps the crest within baseY plus or minus amp.
        // With baseY 560 and amp 40 it stays between 520 and 600. The gradient below starts at the
        // highest possible crest for the same reason.
        double y = baseY - amp * (0.6 * std::sin(x / 260.0 + phase) + 0.4 * std::sin(x / 113.0 + phase * 2.1));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - amp, 0, kH);
    AddStop(p, 0, Lighter(c, 0.15), alpha);
    AddStop(p, 1, c, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The point (x, y) is the centre of the left puff, not of the cloud, which reaches from x - 34s to
// x + 116s. Callers therefore stop their random x 150 px before the right edge.
void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 34 * s, 0, 2 * kPi);
    // Without a new sub-path cairo would join the end of one circle to the start of the next with
    // a line. Gathering the circles into one path also means a single fill, so their translucent
    // overlaps do not turn brighter.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 40 * s, y - 14 * s, 42 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 84 * s, y, 32 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    RoundedRect(cr, x, y - 10 * s, 84 * s, 44 * s, 22 * s);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

// The petals reach 1.4 r from the centre: 0.8 r to a petal's middle plus its 0.6 r radius. They
// are filled one by one, so with alpha below 1 the overlaps show slightly stronger. The centre
// goes on last to cover the inner ends.
void SmallFlower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb centre, double alpha) {
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * kPi / 5;
        cairo_arc(cr, x + r * 0.8 * std::cos(a), y + r * 0.8 * std::sin(a), r * 0.6, 0, 2 * kPi);
        SetColour(cr, petal, alpha);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.5, 0, 2 * kPi);
    SetColour(cr, centre, alpha);
    cairo_fill(cr);
}

// The point (x, y) is the stem end, and the leaf grows from there along angle, clockwise for
// positive values as y runs down. The two curves mirror each other and bulge to about 0.225 len on
// either side, so a 40 px leaf is about 18 px wide.
void Leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.32, len * 0.75, -len * 0.28, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.28, len * 0.3, len * 0.32, 0, 0);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
    cairo_move_to(cr, len * 0.05, 0);
    cairo_line_to(cr, len * 0.9, 0);
    SetColour(cr, Lighter(c, 0.4), alpha * 0.8);
    cairo_set_line_width(cr, len * 0.04);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Paints one complete scene in layers: an opaque sky gradient, the glow, the theme's own drawing,
// then sparkles and a vignette over the result. The order is the depth order, so moving a call
// changes what hides what.
void Background(Image& img, const Theme& t, int index) {
    cairo_t* cr = img.cr();
    // The seed depends only on the index, so a theme does not change its layout between runs. One
    // generator feeds the whole scene, so an added or removed draw shifts the positions of
    // everything drawn after it, down to the closing sparkles.
    Rng rng(2024 + index);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kH);
    AddStop(p, 0, Hex(t.top));
    AddStop(p, 1, Hex(t.bottom));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    Blob(cr, kW * 0.72, kH * 0.18, 520, Hex(t.glow), 0.85);

    switch (index) {
    case 0:  // meadow: clouds, rolling hills, tiny flowers
        for (int i = 0; i < 5; ++i) Cloud(cr, rng.Uniform(0, kW - 150), rng.Uniform(40, 200), rng.Uniform(0.7, 1.3), 0.55);
        Hills(cr, 560, 40, 0.3, Hex(0xB9E89A), 0.75);
        Hills(cr, 640, 34, 2.0, Hex(0x9ADB7B), 0.80);
        Hills(cr, 720, 26, 4.1, Hex(0x86CF6A), 0.85);
        // The test i % 3 is zero for 0, 3, 6 and so on, so 24 of the 70 flowers take accentC and
        // the other 46 take accentB.
        for (int i = 0; i < 70; ++i)
            SmallFlower(cr, rng.Uniform(0, kW), rng.Uniform(600, kH), rng.Uniform(4, 8),
                        Hex(i % 3 ? t.accentB : t.accentC), Hex(0xFFD84A), 0.8);
        break;
    case 1:  // beach: sun, sea band, sand with shells and dots
    {
        // The halo goes down before the disc, so the sun's edge stays clear inside a 170 px glow.
        Blob(cr, kW * 0.5, 150, 170, Hex(0xFFF6D8), 0.95);
        cairo_arc(cr, kW * 0.5, 150, 70, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFE9A6), 0.9);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 250, kW, 170);
        cairo_pattern_t* s = cairo_pattern_create_linear(0, 250, 0, 420);
        AddStop(s, 0, Hex(0x9FE3EA), 0.85);
        AddStop(s, 1, Hex(0xC9F1EE), 0.85);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        cairo_pattern_destroy(s);
        for (int i = 0; i < 18; ++i) {
            // The streaks are 4 px high and start between 262 and 400, which keeps them inside the
            // water band from 250 to 420.
            double y = rng.Uniform(262, 400), x = rng.Uniform(0, kW), w = rng.Uniform(40, 120);
            RoundedRect(cr, x, y, w, 4, 2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
            cairo_fill(cr);
        }
        Hills(cr, 450, 16, 1.0, Hex(0xFFF0CC), 1.0);
        Hills(cr, 458, 8, 1.3, Hex(0xFFFFFF), 0.0);
        // The sand's crest lies between 434 and 466, so dots that start at 470 land on sand and
        // not on the water.
        for (int i = 0; i < 160; ++i) {
            cairo_arc(cr, rng.Uniform(0, kW), rng.Uniform(470, kH), rng.Uniform(1.5, 3.5), 0, 2 * kPi);
            SetColour(cr, Hex(0xE8C48E), 0.5);
            cairo_fill(cr);
        }
        break;
    }
    case 2:  // lavender garden: soft lattice and lavender sprigs
    {
        cairo_set_line_width(cr, 10);
        // Each pair of lines runs kH sideways over a height of kH, which gives 45 degree diagonals
        // in both directions. The range of k begins and ends far outside the canvas so that the
        // slanted lines still fill both side edges.
        for (int k = -10; k < 20; ++k) {
            cairo_move_to(cr, k * 110, 0);
            cairo_line_to(cr, k * 110 + kH, kH);
            cairo_move_to(cr, k * 110 + kH, 0);
            cairo_line_to(cr, k * 110, kH);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        // One stroke for the whole lattice keeps the crossings as pale as the bars; stroking line
        // by line would brighten them.
        cairo_stroke(cr);
        for (int i = 0; i < 26; ++i) {
            double x = rng.Uniform(0, kW), y = rng.Uniform(kH * 0.72, kH + 20), h = rng.Uniform(60, 110);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 4, y - h * 0.5, x - 4, y - h * 0.7, x + 2, y - h);
            SetColour(cr, Hex(0x8CC48A), 0.7);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            for (int j = 0; j < 7; ++j) {
                // Buds hang from the tip downwards, 9 px apart and alternately 4 px left and
                // right. The seventh sits 54 px below the tip, which is still on the stem because
                // h is at least 60.
                double yy = y - h + j * 9, xx = x + 2 + ((j % 2) ? 4 : -4);
                cairo_save(cr);
                cairo_translate(cr, xx, yy);
                cairo_scale(cr, 0.7, 1.0);
                cairo_arc(cr, 0, 0, 6, 0, 2 * kPi);
                cairo_restore(cr);
                SetColour(cr, Hex(t.accentA), 0.8);
                cairo_fill(cr);
            }
        }
        for (int i = 0; i < 28; ++i)
            Blob(cr, rng.Uniform(0, kW), rng.Uniform(0, kH * 0.6), rng.Uniform(20, 60), Hex(0xFFFFFF), 0.35);
        break;
    }
    case 3:  // candy kitchen: soft checker tiles and sprinkles
    {
        const int tile = 96;
        // The extra row and column cover the remainder of the division: 1366 / 96 gives 14, and 15
        // columns reach 1440 px. Only squares with an even x + y are painted, so the others show
        // the sky gradient.
        for (int y = 0; y < kH / tile + 1; ++y)
            for (int x = 0; x < kW / tile + 1; ++x)
                if ((x + y) % 2 == 0) {
                    RoundedRect(cr, x * tile + 4, y * tile + 4, tile - 8, tile - 8, 18);
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.30);
                    cairo_fill(cr);
                }
        const uint32_t sprinkle[] = {0xFF8FB8, 0x8FD8FF, 0xFFE07A, 0xB8F08F, 0xD7A8FF};
        for (int i = 0; i < 120; ++i) {
            cairo_save(cr);
            cairo_translate(cr, rng.Uniform(0, kW), rng.Uniform(0, kH));
            // Half a turn is enough, as a sprinkle looks the same after 180 degrees.
            cairo_rotate(cr, rng.Uniform(0, kPi));
            RoundedRect(cr, -9, -2.5, 18, 5, 2.5);
            SetColour(cr, Hex(sprinkle[i % 5]), 0.55);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        break;
    }
    case 5:  // pond: a band of water with lily pads, ripples and reeds along the bank
    {
        Hills(cr, 430, 16, 0.6, Hex(0xBFE7B0), 0.9);
        // Hills fills down to the bottom edge, so this call is the water: it covers the lower part
        // of the green bank drawn just before and leaves a strip of it above.
        Hills(cr, 475, 6, 1.7, Hex(0x9ADBE6), 0.9);
        cairo_set_line_width(cr, 2.5);
        for (int i = 0; i < 22; ++i) {
            double x = rng.Uniform(0, kW), y = rng.Uniform(480, kH), rx = rng.Uniform(30, 70);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, 0.3);
            cairo_arc(cr, 0, 0, rx, 0, 2 * kPi);
            // The scale is undone before the stroke. The path keeps its flattened shape, while the
            // pen stays 2.5 px wide all round; under the 0.3 scale the line would thin to 0.75 px
            // at the top and bottom.
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 14; ++i) {
            double x = rng.Uniform(0, kW), y = rng.Uniform(500, kH - 10), r = rng.Uniform(16, 28);
            double notch = rng.Uniform(0, 2 * kPi);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, 0.55);
            cairo_move_to(cr, 0, 0);
            // Starting at the centre and leaving out 0.45 rad on either side of the notch angle
            // cuts a wedge of 0.9 rad, about 52 degrees, out of the pad.
            cairo_arc(cr, 0, 0, r, notch + 0.45, notch + 2 * kPi - 0.45);
            cairo_close_path(cr);
            cairo_restore(cr);
            SetColour(cr, Hex(i % 2 ? 0x7CC98A : 0x6AB97A), 0.8);
            cairo_fill(cr);
            if (i % 4 == 0) SmallFlower(cr, x + r * 0.2, y - 4, 6, Hex(t.accentC), Hex(0xFFE07A), 0.9);
        }
        for (int i = 0; i < 34; ++i) {
            double x = rng.Uniform(0, kW), y = rng.Uniform(kH - 40, kH + 10), h = rng.Uniform(50, 100);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 3, y - h * 0.5, x - 3, y - h * 0.8, x + rng.Uniform(-8, 8), y - h);
            SetColour(cr, Hex(0x6FAF6A), 0.6);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 3; ++i) Cloud(cr, rng.Uniform(0, kW - 150), rng.Uniform(40, 180), rng.Uniform(0.8, 1.2), 0.5);
        break;
    }
    case 6:  // snow: white hills under a pale sky and falling flakes
    {
        for (int i = 0; i < 4; ++i) Cloud(cr, rng.Uniform(0, kW - 150), rng.Uniform(40, 200), rng.Uniform(0.7, 1.3), 0.6);
        Hills(cr, 580, 44, 1.1, Hex(0xE4EEFA), 0.9);
        Hills(cr, 660, 32, 3.0, Hex(0xF2F7FF), 0.95);
        Hills(cr, 730, 20, 5.2, Hex(0xFFFFFF), 1.0);
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 60; ++i) {
            double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH), r = rng.Uniform(4, 11), a = rng.Uniform(0, kPi);
            // Three full diameters 60 degrees apart make six arms. They are stroked together after
            // the loop, so the translucent lines do not pile up at the middle of the flake.
            for (int k = 0; k < 3; ++k) {
                double ka = a + k * kPi / 3;
                cairo_move_to(cr, x - r * std::cos(ka), y - r * std::sin(ka));
                cairo_line_to(cr, x + r * std::cos(ka), y + r * std::sin(ka));
            }
            SetColour(cr, Hex(i % 3 ? 0xFFFFFF : t.accentC), 0.7);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 90; ++i) {
            cairo_arc(cr, rng.Uniform(0, kW), rng.Uniform(0, kH), rng.Uniform(1.5, 3.5), 0, 2 * kPi);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_fill(cr);
        }
        break;
    }
    case 7:  // orchard at sunset: a low sun, rose hills and round trees
    {
        Blob(cr, kW * 0.3, 470, 260, Hex(0xFFE6B0), 0.9);
        cairo_arc(cr, kW * 0.3, 470, 90, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFD98A), 0.85);
        cairo_fill(cr);
        // This hill is drawn after the sun, whose disc reaches down to 560, so the sun appears to
        // sink behind the crest at 494 to 586.
        Hills(cr, 540, 46, 0.4, Hex(0xF6BFA8), 0.8);
        for (int i = 0; i < 9; ++i) {
            double x = 70 + i * 150 + rng.Uniform(-30, 30), y = 560 + rng.Uniform(-20, 20), r = rng.Uniform(34, 50);
            // The trunk comes before the crown, which covers its upper part. The crown ends at y +
            // 0.8 r and the trunk at y + 1.1 r, so for r = 40 a stump of 12 px shows below.
            RoundedRect(cr, x - 5, y, 10, r * 1.1, 4);
            SetColour(cr, Hex(0xB98A6A), 0.8);
            cairo_fill(cr);
            cairo_arc(cr, x, y - r * 0.2, r, 0, 2 * kPi);
            SetColour(cr, Hex(i % 2 ? 0x9CCB7A : 0x8DBF6E), 0.85);
            cairo_fill(cr);
            for (int k = 0; k < 4; ++k) {
                cairo_arc(cr, x + rng.Uniform(-r * 0.6, r * 0.6), y - r * 0.2 + rng.Uniform(-r * 0.6, r * 0.5), 5, 0, 2 * kPi);
                SetColour(cr, Hex(0xF06A5A), 0.85);
                cairo_fill(cr);
            }
        }
        Hills(cr, 660, 30, 2.4, Hex(0xF3A98F), 0.75);
        Hills(cr, 735, 18, 4.4, Hex(0xEE9A80), 0.8);
        for (int i = 0; i < 40; ++i)
            SmallFlower(cr, rng.Uniform(0, kW), rng.Uniform(680, kH), rng.Uniform(3, 6), Hex(0xFFFFFF), Hex(0xFFD84A), 0.7);
        break;
    }
    default:  // autumn: hills and drifting leaves
    {
        Hills(cr, 600, 50, 0.8, Hex(0xF9C98A), 0.6);
        Hills(cr, 690, 30, 2.6, Hex(0xF2B06A), 0.6);
        const uint32_t leaves[] = {0xF7A54A, 0xE86B4A, 0xF2C94C, 0xC98A4B};
        for (int i = 0; i < 46; ++i)
            Leaf(cr, rng.Uniform(0, kW), rng.Uniform(0, kH), rng.Uniform(22, 40), rng.Uniform(0, 2 * kPi),
                 Hex(leaves[i % 4]), 0.45);
        break;
    }
    }

    // Bokeh sparkles and a warm vignette; the centre stays calm so the paths and marbles stand out.
    for (int i = 0; i < 16; ++i)
        Blob(cr, rng.Uniform(0, kW), rng.Uniform(0, kH), rng.Uniform(10, 30), Hex(0xFFFFFF), 0.30);
    // The gradient is clear up to 0.45 kH (about 346 px) and reaches full strength at 0.75 kW
    // (about 1025 px), beyond the corners. A corner lies about 784 px from the centre, so its
    // alpha is roughly 0.22 * 438 / 679, or 0.14.
    cairo_pattern_t* v = cairo_pattern_create_radial(kW / 2.0, kH / 2.0, kH * 0.45, kW / 2.0, kH / 2.0, kW * 0.75);
    AddStop(v, 0, Hex(0xFFFFFF), 0.0);
    AddStop(v, 1, Hex(0x8A4A3A), 0.22);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// The track the marbles roll in; tiles along its length (x).
void PathPattern(Image& img) {
    // The layers differ only across the height, so the left and right ends match when the texture
    // repeats along x.
    cairo_t* cr = img.cr();
    const double w = img.width(), h = img.height();
    // A crisp outline, a bevel highlight and a soft groove: the edge stays sharp however the line is cut.
    cairo_rectangle(cr, 0, 1.5, w, h - 3);
    SetColour(cr, Hex(0x8A5A3C));
    cairo_fill(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, h - 5);
    AddStop(p, 0.00, Hex(0xFFF6E6));
    AddStop(p, 0.10, Hex(0xEBCB9E));
    AddStop(p, 0.28, Hex(0xF5DFBE));
    AddStop(p, 0.50, Hex(0xFFF1DC));
    AddStop(p, 0.72, Hex(0xF2DAB6));
    AddStop(p, 0.90, Hex(0xD9AE80));
    AddStop(p, 1.00, Hex(0xC4946A));
    // This body is inset 3.5 px from the dark rectangle above, and what stays visible of that
    // rectangle is the outline.
    cairo_rectangle(cr, 0, 5, w, h - 10);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Stitches along both edges and dots down the middle show the direction of travel.
    for (int i = 0; i < 4; ++i) {
        // Stitch centres fall at the middle of each quarter. For w = 128 the first runs from 9 to
        // 23 and the last from 105 to 119, so no stitch is cut by the seam between two tiles.
        double x = i * w / 4 + w / 8;
        RoundedRect(cr, x - 7, h * 0.19, 14, 3, 1.5);
        RoundedRect(cr, x - 7, h * 0.78, 14, 3, 1.5);
        SetColour(cr, Hex(0xC79C72), 0.8);
        cairo_fill(cr);
        cairo_arc(cr, i * w / 4, h / 2, 2.6, 0, 2 * kPi);
        SetColour(cr, Hex(0xE7C9A2), 0.9);
        cairo_fill(cr);
    }
}

// Mask body along a line: the deep shade inside a hedge, rounded at the sides, faded along its length.
void MaskStrip(Image& img, const std::function<double(double)>& fade) {
    // Opacity is the product of a fixed profile across the height and the caller's fade along the
    // length, where fade receives u between 0 and 1. This writes pixels directly instead of using
    // cairo drawing calls.
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y) {
        uint32_t* row = img.Row(y);
        double v = (y + 0.5) / h * 2 - 1;  // -1 .. 1 across
        // The sixth power keeps the middle almost solid and drops steeply near the sides: 0.98 at
        // v = 0.5, but only about 0.47 at v = 0.9.
        double across = std::max(0.0, 1 - std::pow(std::abs(v), 6.0));
        for (int x = 0; x < w; ++x) {
            double u = (x + 0.5) / w;
            double a = std::clamp(across * fade(u), 0.0, 1.0);
            // Colour: deep warm shade inside, lighter towards the sides.
            Rgb c = Mix(Hex(0x1F3A1E), Hex(0x4E7A3A), std::pow(std::abs(v), 2.0));
            // Cairo's ARGB32 pixels hold colour already multiplied by alpha, hence the factor a.
            // The clamp on a above keeps each channel within its 8 bits; a larger value would
            // spill into the neighbouring channel when shifted.
            auto ch = [&](double s) { return static_cast<uint32_t>(std::lround(s * a * 255)); };
            uint32_t A = static_cast<uint32_t>(std::lround(a * 255));
            row[x] = (A << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    }
    // Cairo has to be told about pixels changed behind its back before the surface is used again.
    img.MarkDirty();
}

void HoleRim(cairo_t* cr, double w, double h) {
    // A leafy hedge arch seen from above; its inside faces +x (towards the mask it ends), so the chain
    // seems to roll out of, or under, a hedge.
    const double cx = w * 1.35, cy = h / 2, r0 = w * 0.78, r1 = w * 1.12;
    // Chooses the half angle at which the outer arc ends 12 px short of the top and bottom. For a
    // 128 by 256 image r1 is about 143, and asin(116 / 143.4) gives about 0.94 rad.
    const double span = std::asin((h / 2 - 12) / r1);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r1, kPi - span, kPi + span);
    // Running back along the inner radius in the opposite direction closes the path into a band; a
    // second forward arc would not trace the ring's outline.
    cairo_arc_negative(cr, cx, cy, r0, kPi + span * 0.92, kPi - span * 0.92);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x3E7A2E));
    cairo_fill(cr);
    Rng rng(61);
    const int leaves = 20;
    const uint32_t shades[] = {0x4E9A36, 0x6DBE4B, 0x5FB23E};
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < leaves; ++i) {
            // Each pass is shifted by a third of the leaf spacing, so leaves of different rows do
            // not line up.
            double t = (i + 0.33 * pass) / (leaves - 1);
            double a = kPi - span * 0.97 + 1.94 * span * t + rng.Uniform(-0.02, 0.02);
            double r = (pass == 0 ? r1 - 5 : pass == 1 ? (r0 + r1) / 2 : r0 + 5) + rng.Uniform(-3, 3);
            double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            double len = pass == 0 ? rng.Uniform(20, 26) : rng.Uniform(26, 34);
            // The outer row points away from the arc's centre, the middle row lies along the band
            // in alternating directions, and the inner row points into the opening. Later passes
            // overlap earlier ones.
            double dir = pass == 0 ? a : pass == 1 ? a + kPi / 2 * (i % 2 ? 1 : -1) : a + kPi;
            Leaf(cr, x, y, len, dir + rng.Uniform(-0.5, 0.5), Hex(shades[pass]), 1.0);
        }
    for (int i = 0; i < 5; ++i) {
        double a = kPi - span * 0.8 + 1.6 * span * i / 4, r = (r0 + r1) / 2;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a), fr = 10;
        cairo_pattern_t* g = cairo_pattern_create_radial(x - 3, y - 3, 0.5, x, y, fr);
        AddStop(g, 0, Hex(0xFFF59A));
        AddStop(g, 0.7, Hex(0xFFD21F));
        AddStop(g, 1, Hex(0xE8A10C));
        cairo_arc(cr, x, y, fr, 0, 2 * kPi);
        cairo_set_source(cr, g);
        // The path is kept so that the outline below can reuse it; the stroke then clears it for
        // the next flower.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetColour(cr, Hex(0xB87A08), 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void Hole(cairo_t* cr, double s) {
    // Grey so that the scene's tint (the background colour under it) colours the rim.
    const double c = s / 2;
    // The tint multiplies, so the white ring at 0.78 takes the colour in full while the near-black
    // centre hardly changes. The last stop has zero alpha for a soft outer edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c - 2);
    AddStop(p, 0.00, Hex(0x0A0608));
    AddStop(p, 0.55, Hex(0x2A2024));
    AddStop(p, 0.72, Hex(0x6E6266));
    AddStop(p, 0.78, Hex(0xFFFFFF));
    AddStop(p, 0.92, Hex(0xE8E2E4));
    AddStop(p, 1.00, Hex(0xB8B0B2), 0.0);
    cairo_arc(cr, c, c, c - 2, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void HoleLip(cairo_t* cr, double s) {
    // Untinted golden flower ring drawn over the tinted hole: the goal the chain must not reach.
    const double c = s / 2;
    for (int i = 0; i < 12; ++i) {
        double a = i * 2 * kPi / 12;
        cairo_save(cr);
        // Petals are centred at 0.80 c, over the bright ring that Hole paints. With a half length
        // of 0.17 c they reach from 0.63 c to 0.97 c and stay within the image.
        cairo_translate(cr, c + 0.80 * c * std::cos(a), c + 0.80 * c * std::sin(a));
        cairo_rotate(cr, a);
        cairo_scale(cr, 1.0, 0.62);
        cairo_arc(cr, 0, 0, 0.17 * c, 0, 2 * kPi);
        cairo_restore(cr);
        // This gradient is centred on the hole, not on the petal, so the petals share the same
        // shading: pale inside and orange outside.
        cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0.6 * c, c, c, c);
        AddStop(p, 0, Hex(0xFFF3B0));
        AddStop(p, 1, Hex(0xF5A623));
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColour(cr, Hex(0xB8640E), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_arc(cr, c, c, 0.66 * c, 0, 2 * kPi);
    SetColour(cr, Hex(0xB8640E), 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Tansy flowers: clusters of yellow button heads on fern leaves; the corner motif of the game.
void TansyCluster(cairo_t* cr, double x, double y, double scale, Rng& rng, double leafAngle) {
    // The leaves fan out up to 0.9 rad either side of leafAngle and are drawn first, so the flower
    // heads cover the point where they meet. The generator is passed by reference, so consecutive
    // clusters continue its sequence and differ.
    for (int i = 0; i < 7; ++i)
        Leaf(cr, x, y, (70 + rng.Uniform(0, 50)) * scale, leafAngle + rng.Uniform(-0.9, 0.9),
             Hex(i % 2 ? 0x6DBE4B : 0x58A83C), 0.95);
    for (int i = 0; i < 9; ++i) {
        // A uniform distance, rather than a uniform area, crowds the heads towards the centre. The
        // angle a is reused below to turn the ring of dots, so the heads do not look stamped.
        double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(0, 46) * scale, r = rng.Uniform(11, 17) * scale;
        double fx = x + d * std::cos(a), fy = y + d * std::sin(a);
        cairo_pattern_t* p = cairo_pattern_create_radial(fx - r * 0.3, fy - r * 0.3, 0, fx, fy, r);
        AddStop(p, 0, Hex(0xFFF59A));
        AddStop(p, 0.7, Hex(0xFFD21F));
        AddStop(p, 1, Hex(0xE8A10C));
        cairo_arc(cr, fx, fy, r, 0, 2 * kPi);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColour(cr, Hex(0xB87A08), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int k = 0; k < 6; ++k) {
            double ka = k * kPi / 3 + a;
            cairo_arc(cr, fx + r * 0.45 * std::cos(ka), fy + r * 0.45 * std::sin(ka), r * 0.12, 0, 2 * kPi);
            SetColour(cr, Hex(0xE89B0C), 0.7);
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Draws and saves the images, and records each saved path in table with what is needed to place
// it. ScenerySheet and MockLevel look up the same keys in Scenery.json, so renaming one here means
// changing them too.
void MakeScenery(const Output& out, nlohmann::ordered_json& table) {
    table["about"] = "Level scenery. Pivots are in pixels from the bottom-left corner (y up), as the corner "
                     "decorations choose their screen corner by pivot. Scenery is drawn at 100 px per world unit "
                     "unless pixelsPerUnit says otherwise.";
    nlohmann::ordered_json bgs = nlohmann::ordered_json::array();
    for (int i = 0; i < static_cast<int>(std::size(kThemes)); ++i) {
        Image img(kW, kH);
        Background(img, kThemes[i], i);
        // The JSON library turns a braced list of pairs that begin with a string into an object,
        // so each push adds one object to the array.
        bgs.push_back({{"index", i}, {"theme", kThemes[i].name},
                       {"sprite", out.Save(img, "Sprites/Backgrounds/background_" + std::to_string(i))}});
    }
    table["backgrounds"] = bgs;

    const std::string dir = "Sprites/Scenery/";
    {
        Image img(128, 64);
        PathPattern(img);
        table["pathPattern"] = {{"sprite", out.Save(img, dir + "path_pattern")}, {"tiles", "x"},
                                {"note", "texture along the line, repeated every 128 px of length"}};
    }
    {
        Image img(256, 128);
        // Falls from 1 at the start to 0 at the end, slowly at first: halfway along it is still
        // about 0.67.
        MaskStrip(img, [](double u) { return 1.0 - std::pow(u, 1.6); });
        table["pathTunnel"] = {{"sprite", out.Save(img, dir + "path_tunnel")},
                               {"note", "stretched over the start tunnel line; opaque at its first point"}};
    }
    {
        Image img(256, 128);
        // Here d is 0 at the middle and 1 at both ends. The mask holds 0.92 from u = 0.2 to 0.8
        // and then falls in a straight line; at u = 0.1, d is 0.8 and the result 0.46.
        MaskStrip(img, [](double u) {
            double d = std::abs(u - 0.5) * 2;
            return d < 0.6 ? 0.92 : 0.92 * (1 - (d - 0.6) / 0.4);
        });
        table["pathBridge"] = {{"sprite", out.Save(img, dir + "path_bridge")},
                               {"note", "stretched over a crossing line; fades at both ends"}};
    }
    {
        Image img(128, 256);
        HoleRim(img.cr(), 128, 256);
        table["holeRim"] = {{"sprite", out.Save(img, dir + "hole_rim")}, {"pivot", {64, 128}},
                            {"note", "faces +x; placed at scale 0.482 at a mask's ends"}};
    }
    {
        Image img(256, 256);
        Hole(img.cr(), 256);
        Image lip(256, 256);
        HoleLip(lip.cr(), 256);
        // Two sprites are saved because only the hole may be tinted; a merged image would tint the
        // golden ring too. At 200 pixels per unit the 256 px image covers 1.28 units.
        table["hole"] = {{"sprite", out.Save(img, dir + "hole")},
                         {"lip", out.Save(lip, dir + "hole_lip")},
                         {"pixelsPerUnit", 200},
                         {"note", "the hole is grey and takes the background's colour as tint; the lip is drawn over it"}};
    }
    // Corner decorations, named by the corner their pivot selects.
    struct Corner {
        const char* name;
        bool right, top;
    };
    nlohmann::ordered_json corners = nlohmann::ordered_json::array();
    for (Corner c : {Corner{"topleft", false, true}, Corner{"topright", true, true}, Corner{"bottomleft", false, false},
                     Corner{"bottomright", true, false}}) {
        const int w = 300, h = 220;
        Image img(w, h);
        // The two flags give seeds 31 to 34, one per corner, so the four decorations are not
        // mirror copies.
        Rng rng(31 + c.right * 2 + c.top);
        double x = c.right ? w - 40 : 40, y = c.top ? 40 : h - 40;
        // Points the leaves into the screen, with y running down: the top-left corner gets
        // atan2(1, 1), 45 degrees down and to the right.
        double toward = std::atan2(c.top ? 1 : -1, c.right ? -1 : 1);
        TansyCluster(img.cr(), x, y, 1.0, rng, toward);
        // The smaller clusters trail along the two screen edges. For the top-left corner the three
        // sit at (40, 40), (160, 52) and (58, 145).
        TansyCluster(img.cr(), x + (c.right ? -120 : 120), y + (c.top ? 12 : -12), 0.6, rng, toward);
        TansyCluster(img.cr(), x + (c.right ? -18 : 18), y + (c.top ? 105 : -105), 0.55, rng, toward);
        corners.push_back({{"sprite", out.Save(img, dir + "corner_" + c.name)},
                           {"pivot", {c.right ? w : 0, c.top ? h : 0}}});
    }
    table["corners"] = corners;
}

}  // namespace art
