// Marks and overlays drawn over a marble: power-ups, booster balls, special pieces and the layers
// (ice, gummy, honey, candy wrap), plus the per-kind table that says which look and mark a kind uses.
#include "Kit.h"

#include <array>
#include <functional>

namespace art {

namespace {

// Sprites measure 128 px unless stated otherwise, and the drawing code places shapes relative to
// the centre at 64.
constexpr int kSize = 128;
constexpr double kC = kSize / 2.0;
// The marble's radius leaves 2.5 px between its edge and the canvas edge, so rims drawn at kR + 1
// still fit.
constexpr double kR = 61.5;

// White pictogram with a soft dark edge so it reads on every marble colour.
void Pictogram(cairo_t* cr, const std::function<void()>& path, double edge = 7.0) {
    // The callback should only append to the current path. Nothing here clears that path first, so
    // leftovers from earlier drawing would be painted as part of the pictogram.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path();
    // The order of the three passes makes the soft edge. With the default edge, the first stroke
    // is 11.2 px wide and shows 5.6 px outside the shape, the second shows 3.5 px and darkens the
    // inner part of that band, and the white fill comes last to cover the halves that fall inside.
    cairo_set_source_rgba(cr, 0.22, 0.08, 0.18, 0.30);
    cairo_set_line_width(cr, edge * 1.6);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 0.22, 0.08, 0.18, 0.45);
    cairo_set_line_width(cr, edge);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Angles are in radians and a1 must be larger than a0. Cairo's y axis points down, so growing
// angles run clockwise on screen. For r 30 and width 11 the band lies between 24.5 and 35.5, the
// head flares to 19.55 and 40.45, and its tip sits 13.75 px past the end of the arc.
void ArrowArc(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width) {
    // A thick arc ending in an arrow head, built as one closed outline.
    double ri = r - width / 2, ro = r + width / 2;
    // Starts a separate outline. Without it cairo_arc would draw a line from the current point,
    // joining the second arrow of MarkReverse to the first.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, ro, a0, a1);
    double hx = std::cos(a1), hy = std::sin(a1);
    double tx = -hy, ty = hx;  // direction of travel at the end
    cairo_line_to(cr, cx + (ro + width * 0.45) * hx, cy + (ro + width * 0.45) * hy);
    cairo_line_to(cr, cx + r * hx + tx * width * 1.25, cy + r * hy + ty * width * 1.25);
    cairo_line_to(cr, cx + (ri - width * 0.45) * hx, cy + (ri - width * 0.45) * hy);
    // The inner edge has to run backwards from a1 to a0. A plain cairo_arc would raise the end
    // angle by full turns until it passed a1 and sweep the rest of the circle instead.
    cairo_arc_negative(cr, cx, cy, ri, a1, a0);
    cairo_close_path(cr);
}

// Each arrow sweeps 0.8 pi and the second is the first turned by pi. That leaves two gaps of 36
// degrees, and each head's tip covers about 25 of them.
void MarkReverse(cairo_t* cr) {
    Pictogram(cr, [&] {
        ArrowArc(cr, kC, kC, 30, kPi * 0.15, kPi * 0.95, 11);
        ArrowArc(cr, kC, kC, 30, kPi * 1.15, kPi * 1.95, 11);
    });
}

void MarkSlow(cairo_t* cr) {
    // A snail: spiral shell on a soft body.
    Pictogram(cr, [&] {
        // Body and shell share one path, so Pictogram's dark edge is hidden where they overlap.
        // Both outlines run clockwise, so the overlap stays filled under cairo's default winding
        // rule; reversing one of them would punch a hole.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kC - 42, kC + 26);
        cairo_curve_to(cr, kC - 30, kC + 12, kC - 8, kC + 22, kC + 20, kC + 20);
        cairo_curve_to(cr, kC + 34, kC + 19, kC + 38, kC + 4, kC + 40, kC - 14);
        cairo_line_to(cr, kC + 46, kC - 24);
        cairo_line_to(cr, kC + 47, kC - 10);
        cairo_curve_to(cr, kC + 48, kC + 20, kC + 34, kC + 32, kC + 10, kC + 32);
        cairo_line_to(cr, kC - 36, kC + 32);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, kC - 2, kC - 2, 26, 0, 2 * kPi);
    });
    // The spiral has to come after Pictogram, whose white fill would otherwise cover it.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.35, 0.18, 0.30, 0.75);
    cairo_set_line_width(cr, 4.5);
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i) {
        // The angle covers 1.6 turns while the radius shrinks from 23 to 3. With half the line
        // width added the spiral reaches 25.25, just inside the shell's radius of 26.
        double t = i / 60.0, a = -kPi / 2 + t * 3.2 * kPi, r = 20 * (1 - t) + 3;
        double x = kC - 2 + r * std::cos(a), y = kC - 2 + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void MarkStop(cairo_t* cr) {
    Pictogram(cr, [&] {
        // The bars span -24 to -7 and 7 to 24 around the centre, so the pair stays centred with a
        // gap of 14.
        RoundedRect(cr, kC - 24, kC - 28, 17, 56, 7);
        RoundedRect(cr, kC + 7, kC - 28, 17, 56, 7);
    });
}

void MarkPlus5(cairo_t* cr) {
    Pictogram(cr, [&] {
        cairo_select_font_face(cr, LogoFamily(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 54);
        cairo_text_extents_t e;
        // Extents depend on the font face and size now set on the context, so both must be chosen
        // before measuring.
        cairo_text_extents(cr, "+5", &e);
        // Centres the inked box rather than the text origin. With a y_bearing of -40 and a height
        // of 40, the baseline lands at 64 + 40 - 20 = 84 and the ink runs from 44 to 84.
        cairo_move_to(cr, kC - e.x_bearing - e.width / 2, kC - e.y_bearing - e.height / 2);
        cairo_text_path(cr, "+5");
    });
}

// A complete glossy sphere in one colour, used by the pieces that replace the marble's look.
void GlossySphere(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // The inner circle is shifted up and left, which puts the highlight there, while the outer
    // circle matches the sphere so the darkest stop falls exactly on its rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 0.3 * r, cy - 0.35 * r, 0.1 * r, cx, cy, r);
    AddStop(p, 0.0, Lighter(c, 0.35));
    AddStop(p, 0.7, c);
    AddStop(p, 1.0, Darker(c, 0.35));
    // Expects an empty current path, because cairo_arc would otherwise add a line from the last
    // point and the fill would include it.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to its source, so this only gives up the reference owned
    // here. Every pattern made in these functions needs such a call or it leaks.
    cairo_pattern_destroy(p);
}

void MarkBomb(cairo_t* cr, double scale) {
    cairo_save(cr);
    // Moving the centre to the origin before scaling keeps the bomb in the middle. Scaling alone
    // would shrink it towards the top left corner.
    cairo_translate(cr, kC, kC);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -kC, -kC);
    // The ball sits at (60, 70), low and to the left, which leaves the upper right corner for the
    // fuse and the spark at (115, 10).
    const double cx = kC - 4, cy = kC + 6, r = 48;
    // Fuse collar and fuse.
    cairo_save(cr);
    cairo_translate(cr, cx + 30, cy - 32);
    cairo_rotate(cr, kPi / 4);
    RoundedRect(cr, -12, -9, 24, 16, 4);
    SetColour(cr, Hex(0x6B6F86));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, cx + 36, cy - 40);
    cairo_curve_to(cr, cx + 44, cy - 54, cx + 52, cy - 50, cx + 54, cy - 60);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Hex(0xC58B4A));
    cairo_stroke(cr);
    // Drawn after the collar, whose centre is about 44 px from the ball's centre, so the ball's
    // edge at 48 px hides the collar's lower part.
    GlossySphere(cr, cx, cy, r, Hex(0x2C2F45));
    GlossEllipse(cr, cx, cy, r, 0.8);
    // Spark.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx + 55, cy - 60, 0, cx + 55, cy - 60, 13);
    AddStop(g, 0, Hex(0xFFF6B0), 1.0);
    AddStop(g, 0.5, Hex(0xFFB020), 0.8);
    AddStop(g, 1, Hex(0xFF6A00), 0.0);
    cairo_arc(cr, cx + 55, cy - 60, 13, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Star(cr, cx + 55, cy - 60, 9, 3, 4, 0);
    cairo_set_source_rgb(cr, 1, 1, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void MarkBombFragment(cairo_t* cr) {
    // The scale of 0.78 puts the ball's centre near (60.9, 68.7) with a radius of 37.4. The cracks
    // below use unscaled coordinates around (61, 70), so changing the scale means checking that
    // they still fit.
    MarkBomb(cr, 0.78);
    // Glowing cracks show it is about to go.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double pts[][2] = {{-22, -8}, {-8, -2}, {-2, 12}, {10, 8}, {22, 20}};
    // The same line is stroked twice: a wide half-transparent orange glow, then a narrow bright
    // core on top. Swapping the order would dull the core.
    for (double w : {7.0, 3.0}) {
        cairo_new_path(cr);
        // After cairo_new_path there is no current point, so the first cairo_line_to acts as a
        // move and starts the crack.
        for (auto& p : pts) cairo_line_to(cr, kC - 3 + p[0] * 0.9, kC + 6 + p[1] * 0.9);
        if (w > 5)
            cairo_set_source_rgba(cr, 1.0, 0.45, 0.1, 0.5);
        else
            cairo_set_source_rgba(cr, 1.0, 0.9, 0.5, 1.0);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// MarkRainbow and MarkColorMist both write the length six as a literal, so adding a colour means
// changing the band height, the loop and the modulo too.
const uint32_t kRainbow[] = {0xFF4D4D, 0xFF9A1F, 0xFFD82A, 0x63CF2A, 0x2E8BFF, 0xA646F2};

void MarkRainbow(cairo_t* cr) {
    cairo_save(cr);
    cairo_arc(cr, kC, kC, kR, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, -kPi / 5);
    // Each band is 123 / 6 = 20.5 px high.
    const double band = 2 * kR / 6;
    for (int i = 0; i < 6; ++i) {
        // The extra 0.8 px of height runs under the next band and hides thin antialiasing seams
        // between them. The extra 10 px at both ends goes past the circle and is cut off by the
        // clip.
        cairo_rectangle(cr, -kR - 10, -kR + i * band, 2 * kR + 20, band + 0.8);
        SetColour(cr, Hex(kRainbow[i]));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The restore above dropped both the rotation and the clip. The clip is set again for
    // cairo_paint, while the shading stays unrotated so its light comes from the upper left.
    cairo_save(cr);
    cairo_arc(cr, kC, kC, kR, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(kC - 20, kC - 22, 0, kC, kC, kR * 1.1);
    AddStop(p, 0, {1, 1, 1}, 0.25);
    AddStop(p, 0.6, {0, 0, 0}, 0.0);
    AddStop(p, 1, Hex(0x301030), 0.45);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // A white star in the middle marks it as the colour bomb.
    Star(cr, kC, kC, 24, 11, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.3, 0.1, 0.3, 0.35);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    GlossEllipse(cr, kC, kC, kR, 0.9);
}

void MarkColorMist(cairo_t* cr) {
    // Puffs of every colour over a pale core: the ball that recolours its neighbours.
    Rng rng(77);
    // The fixed seed keeps the puffs in the same places from run to run, so the sprite changes
    // only when the code does.
    cairo_save(cr);
    cairo_arc(cr, kC, kC, kR, 0, 2 * kPi);
    cairo_clip(cr);
    SetColour(cr, Hex(0xF6EEFF), 0.85);
    cairo_paint(cr);
    for (int i = 0; i < 18; ++i) {
        // The puffs stand 20 degrees apart, each shifted by up to about 11.5 degrees. Separate
        // declarators are evaluated from left to right, so the random numbers are drawn in a fixed
        // order; adding or moving a draw changes every puff after it.
        double a = i * 2 * kPi / 18 + rng.Uniform(-0.2, 0.2), d = rng.Uniform(18, 44), r = rng.Uniform(16, 26);
        double x = kC + d * std::cos(a), y = kC + d * std::sin(a);
        Rgb c = Hex(kRainbow[i % 6]);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        AddStop(g, 0, c, 0.75);
        AddStop(g, 1, c, 0.0);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
    // Swirl.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    for (int i = 0; i <= 80; ++i) {
        // The swirl makes 1.8 turns while its radius grows from 4 to 38.
        double t = i / 80.0, a = t * 3.6 * kPi, r = 4 + 34 * t;
        cairo_line_to(cr, kC + r * std::cos(a), kC + r * std::sin(a));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    GlossEllipse(cr, kC, kC, kR, 0.8);
}

void MarkThunderbolt(cairo_t* cr) {
    cairo_save(cr);
    auto bolt = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, kC + 8, kC - 46);
        cairo_line_to(cr, kC - 22, kC + 6);
        cairo_line_to(cr, kC - 2, kC + 6);
        cairo_line_to(cr, kC - 10, kC + 46);
        cairo_line_to(cr, kC + 24, kC - 8);
        cairo_line_to(cr, kC + 4, kC - 8);
        cairo_close_path(cr);
    };
    // The halo fades to zero alpha exactly at kR, so it has no visible edge, and it goes down
    // first so that it lies behind the bolt.
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC, 0, kC, kC, kR);
    AddStop(g, 0, Hex(0xFFF3A0), 0.6);
    AddStop(g, 1, Hex(0xFFC400), 0.0);
    cairo_arc(cr, kC, kC, kR, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    bolt();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0x9A5A00), 0.6);
    cairo_set_line_width(cr, 6);
    // The path is kept so the gold fill can reuse it. The fill covers the inner half of this 6 px
    // stroke and leaves a 3 px outline.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* f = cairo_pattern_create_linear(0, kC - 46, 0, kC + 46);
    AddStop(f, 0, Hex(0xFFFBD0));
    AddStop(f, 1, Hex(0xFFC21A));
    cairo_set_source(cr, f);
    cairo_fill(cr);
    cairo_pattern_destroy(f);
    cairo_restore(cr);
}

void MarkSkull(cairo_t* cr) {
    // Friendly rather than grim: a round skull with big eyes.
    cairo_save(cr);
    cairo_new_path(cr);
    // Sweeps 1.28 pi over the top of the head and leaves the bottom open. The arc ends about 31 px
    // to the right and 8.5 px below the centre, from where the lines narrow to the jaw; closing
    // the path draws the left cheek.
    cairo_arc(cr, kC, kC - 6, 34, kPi * 0.86, kPi * 2.14);
    cairo_line_to(cr, kC + 22, kC + 30);
    cairo_curve_to(cr, kC + 22, kC + 38, kC - 22, kC + 38, kC - 22, kC + 30);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x2A2238), 0.5);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kC - 40, 0, kC + 36);
    AddStop(p, 0, Hex(0xFFFFFF));
    AddStop(p, 1, Hex(0xDCD6E6));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // This colour also serves the nose and the teeth, since the saves inside the eye loop begin
    // after it is set.
    SetColour(cr, Hex(0x3A2D4C));
    for (double dx : {-13.0, 13.0}) {
        cairo_save(cr);
        cairo_translate(cr, kC + dx, kC - 4);
        cairo_scale(cr, 1.0, 1.15);
        cairo_arc(cr, 0, 0, 10, 0, 2 * kPi);
        // Cairo transforms points as they are added and does not save the path with the state. The
        // eye therefore stays an ellipse, 10 by 11.5 in radius, after the scale is undone. The
        // spikes, petals and wings in other marks rely on the same rule.
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, kC, kC + 8);
    cairo_line_to(cr, kC - 5, kC + 16);
    cairo_line_to(cr, kC + 5, kC + 16);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    for (double dx : {-8.0, 0.0, 8.0}) {
        cairo_move_to(cr, kC + dx, kC + 24);
        cairo_line_to(cr, kC + dx, kC + 33);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void MarkMine(cairo_t* cr) {
    cairo_save(cr);
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees turns the ring so that no spike points straight up or
        // sideways.
        double a = i * kPi / 4 + kPi / 8;
        cairo_save(cr);
        cairo_translate(cr, kC, kC);
        cairo_rotate(cr, a);
        // The root at 36 lies under the ball of radius 42, drawn afterwards, so no seam shows. The
        // rounded tip ends at 58 + 3 = 61, just inside kR.
        cairo_move_to(cr, 36, -9);
        cairo_line_to(cr, 58, -3);
        cairo_arc(cr, 58, 0, 3, -kPi / 2, kPi / 2);
        cairo_line_to(cr, 36, 9);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    SetColour(cr, Hex(0x5C5F78));
    // All eight spikes are still in the current path here, so one fill paints them.
    cairo_fill(cr);
    GlossySphere(cr, kC, kC, 42, Hex(0x3A3D56));
    // A red light in the middle, the part that blinks in play.
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC, 0, kC, kC, 22);
    AddStop(g, 0, Hex(0xFFE0D0));
    AddStop(g, 0.35, Hex(0xFF3B30));
    AddStop(g, 1, Hex(0xFF3B30), 0.0);
    cairo_arc(cr, kC, kC, 22, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    GlossEllipse(cr, kC, kC, 42, 0.7);
    cairo_restore(cr);
}

void MarkPearl(cairo_t* cr) {
    // Nacre sheen and sparkles over the pearl look.
    cairo_save(cr);
    cairo_arc(cr, kC, kC, kR, 0, 2 * kPi);
    cairo_clip(cr);
    // The sheen is clear near the middle and gains alpha towards the rim, so the pearl underneath
    // keeps its own look. It adds no base sphere of its own.
    cairo_pattern_t* p = cairo_pattern_create_radial(kC + 10, kC + 12, 10, kC, kC, kR);
    AddStop(p, 0, Hex(0xFFD9EC), 0.0);
    AddStop(p, 0.7, Hex(0xFFD9EC), 0.35);
    AddStop(p, 0.85, Hex(0xCDEBFF), 0.45);
    AddStop(p, 1, Hex(0xB9A8E8), 0.55);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // Only the first entry spells out its type. The list's element type is deduced from it, and
    // the shorter entries convert to it.
    for (auto [x, y, s] : {std::array<double, 3>{kC + 22, kC - 24, 10}, {kC - 18, kC + 24, 6}, {kC + 26, kC + 16, 5}}) {
        Star(cr, x, y, s, s * 0.25, 4, 0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill(cr);
    }
}

void MarkChakra(cairo_t* cr) {
    // A glowing lotus.
    cairo_pattern_t* g = cairo_pattern_create_radial(kC, kC, 0, kC, kC, kR);
    AddStop(g, 0, Hex(0xFFFFFF), 0.9);
    AddStop(g, 0.5, Hex(0xFFC8F0), 0.5);
    AddStop(g, 1, Hex(0xC070FF), 0.0);
    cairo_arc(cr, kC, kC, kR, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Each petal starts and ends at the centre and reaches 42 px out. All eight collect in one
    // path, so overlapping petals are tinted once instead of building up alpha.
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kC, kC);
        cairo_rotate(cr, i * kPi / 4);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 14, -12, 10, -34, 0, -42);
        cairo_curve_to(cr, -10, -34, -14, -12, 0, 0);
        cairo_restore(cr);
    }
    SetColour(cr, Hex(0xFF7AD0), 0.8);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Painted last to cover the point where the petals meet.
    cairo_arc(cr, kC, kC, 10, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFF2A8));
    cairo_fill(cr);
}

// Takes a centre because it serves two canvases: the 64 px sprite uses (32, 30), while DrawMark
// puts it in the middle of a full marble. The wings go down before the body, which hides their
// roots, and the bright tail comes last.
void MarkFirefly(cairo_t* cr, double cx, double cy) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy + 6, 0, cx, cy + 6, 30);
    AddStop(g, 0, Hex(0xFFFFC0), 0.9);
    AddStop(g, 0.4, Hex(0xE8FF60), 0.45);
    AddStop(g, 1, Hex(0xC8FF40), 0.0);
    cairo_arc(cr, cx, cy + 6, 30, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The sign mirrors both offset and tilt, giving two wings of 7.7 by 14 in radius that lean
    // outwards.
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + s * 9, cy - 8);
        cairo_rotate(cr, s * 0.5);
        cairo_scale(cr, 0.55, 1.0);
        cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.92, 0.96, 1.0, 0.75);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 2);
    cairo_scale(cr, 0.7, 1.0);
    cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, Hex(0x5A3E2A));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + 12, 8, 0, 2 * kPi);
    SetColour(cr, Hex(0xF4FF7A));
    cairo_fill(cr);
}

// The width must exceed the ball's diameter to leave room for the twists. At 192 the centre is 96,
// so each side has 34.5 px beyond the ball and the twists end 2 px from the edge.
void CandyWrap(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = kR;
    // Twisted ends.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * (r - 6), cy);
        cairo_curve_to(cr, cx + s * (r + 6), cy - 10, cx + s * (r + 14), cy - 30, cx + s * (w / 2 - 2), cy - 36);
        cairo_curve_to(cr, cx + s * (w / 2 - 10), cy - 10, cx + s * (w / 2 - 10), cy + 10, cx + s * (w / 2 - 2), cy + 36);
        cairo_curve_to(cr, cx + s * (r + 14), cy + 30, cx + s * (r + 6), cy + 10, cx + s * (r - 6), cy);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 36, 0, cy + 36);
        AddStop(p, 0, Hex(0xFF8FC8), 0.95);
        AddStop(p, 0.5, Hex(0xFFD2EA), 0.95);
        AddStop(p, 1, Hex(0xF06AAE), 0.95);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColour(cr, Hex(0xB03A7A), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Cellophane over the ball, translucent so its colour still shows, with candy stripes.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    SetColour(cr, Hex(0xFFE6F3), 0.30);
    cairo_paint(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kPi / 5);
    // Eleven stripes, 10 px wide and 22 px apart, reach from -115 to 115. That is more than the
    // radius needs, and the clip trims the rest.
    for (int i = -5; i <= 5; ++i) {
        cairo_rectangle(cr, i * 22 - 5, -r - 10, 10, 2 * r + 20);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    // Drawn after the restore, because the clip would cut off the outer half-pixel of this rim.
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * kPi);
    SetColour(cr, Hex(0xF06AAE), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Pinch marks where the wrap twists.
    for (double s : {-1.0, 1.0}) {
        RoundedRect(cr, cx + s * (r - 2) - 4, cy - 12, 8, 24, 4);
        SetColour(cr, Hex(0xE0559C));
        cairo_fill(cr);
    }
    GlossEllipse(cr, cx, cy, r, 0.7);
}

void Frozen(cairo_t* cr, int layer) {
    // Thicker ice per layer: frost rim, then a glaze, then chunky facets, then a full block.
    const Rgb ice = Hex(0xCDEFFF), deep = Hex(0x7CC8F2);
    cairo_save(cr);
    // From layer 4 the ice becomes a rounded square from 4 to 124, covering the corners outside
    // the ball. Lower layers stay round.
    if (layer >= 4) {
        RoundedRect(cr, 4, 4, kSize - 8, kSize - 8, 22);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kSize, kSize);
        AddStop(p, 0, ice, 0.78);
        AddStop(p, 1, deep, 0.70);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    } else {
        cairo_arc(cr, kC, kC, kR + 1, 0, 2 * kPi);
        // More layers pull the clear centre inwards: the inner radius is about 43 for layer 1,
        // 27.7 for layer 2 and 12.3 for layer 3. The alpha at the inner stop goes 0, 0.18, 0.36 in
        // step, so the formula expects layers to start at 1.
        cairo_pattern_t* p = cairo_pattern_create_radial(kC, kC, kR * (0.95 - 0.25 * layer), kC, kC, kR + 1);
        AddStop(p, 0, ice, 0.0 + 0.18 * (layer - 1));
        AddStop(p, 1, ice, 0.75);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_arc(cr, kC, kC, kR - 1, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_set_line_width(cr, 2 + layer);
        cairo_stroke(cr);
    }
    // Facet lines and frost crystals.
    Rng rng(400 + layer);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Layers 1 to 4 get 4, 6, 8 and 10 facet lines. The seed depends on the layer, so each has its
    // own pattern.
    const int facets = 2 + layer * 2;
    for (int i = 0; i < facets; ++i) {
        double a = rng.Uniform(0, 2 * kPi), d0 = rng.Uniform(10, 30), d1 = rng.Uniform(38, 58);
        // The lines gather in one path and are stroked together, so crossings do not turn
        // brighter. The outer end is turned by 0.2 radians to keep them from looking like plain
        // spokes.
        cairo_move_to(cr, kC + d0 * std::cos(a), kC + d0 * std::sin(a));
        cairo_line_to(cr, kC + d1 * std::cos(a + 0.2), kC + d1 * std::sin(a + 0.2));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < layer + 1; ++i) {
        double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(30, 50), s = rng.Uniform(5, 9);
        Star(cr, kC + d * std::cos(a), kC + d * std::sin(a), s, s * 0.3, 4, 0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill(cr);
    }
    // Glare.
    cairo_move_to(cr, kC - 40, kC - 6);
    cairo_curve_to(cr, kC - 38, kC - 30, kC - 20, kC - 42, kC + 2, kC - 44);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Gummy(cairo_t* cr) {
    // A clear, wobbly jelly coat: mostly highlights and a rim, so the marble's colour still reads.
    cairo_save(cr);
    auto wobble = [&](double grow) {
        cairo_new_path(cr);
        for (int i = 0; i <= 72; ++i) {
            // Whole multiples of the angle make the ripple meet itself after a full turn; a
            // fractional one would leave a step at the seam. The two waves move the edge by at
            // most 3.4 px from kR + grow.
            double a = i * 2 * kPi / 72, r = kR + grow + 2.2 * std::sin(a * 5) + 1.2 * std::sin(a * 3 + 1);
            cairo_line_to(cr, kC + r * std::cos(a), kC + r * std::sin(a));
        }
        cairo_close_path(cr);
    };
    wobble(1);
    cairo_pattern_t* p = cairo_pattern_create_radial(kC - 15, kC - 18, 5, kC, kC, kR + 4);
    AddStop(p, 0, Hex(0xFFFFFF), 0.30);
    AddStop(p, 0.65, Hex(0xFFE4F4), 0.12);
    AddStop(p, 0.9, Hex(0xFFB8E0), 0.45);
    AddStop(p, 1, Hex(0xF080C0), 0.85);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xFFFFFF), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The same ripple 6 px further in gives an inner contour that follows the outer one and
    // suggests thickness.
    wobble(-5);
    SetColour(cr, Hex(0xE060A8), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Rng rng(12);
    for (int i = 0; i < 7; ++i) {
        double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(14, 44), r = rng.Uniform(3, 6.5);
        double x = kC + d * std::cos(a), y = kC + d * std::sin(a);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Wet glints.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // With y pointing down, this range lies at the upper left. The second, shorter glint lies at
    // the lower right and reuses the white set here.
    cairo_arc(cr, kC, kC, kR - 9, kPi * 1.05, kPi * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, kC, kC, kR - 9, kPi * 0.15, kPi * 0.3);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Honey(cairo_t* cr) {
    // Honey drips over the top half.
    cairo_save(cr);
    cairo_arc(cr, kC, kC, kR + 1, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kSize, 0);
    // Each entry is the x and y of a drip's round end and its radius. They run from right to left
    // because the outline has already crossed the top edge and comes back along the bottom.
    const double drips[][3] = {{120, 30, 7}, {100, 56, 9}, {78, 44, 8}, {56, 70, 10}, {34, 48, 8}, {14, 36, 7}};
    cairo_line_to(cr, kSize, 34);
    for (auto& d : drips) {
        cairo_line_to(cr, d[0] + d[2], d[1] - 10);
        // Going from 0 to pi passes through the lowest point. The drip {56, 70, 10} comes down at
        // x 66, bottoms out at y 80 and climbs to the valley at (40, 38).
        cairo_arc(cr, d[0], d[1], d[2], 0, kPi);
        cairo_line_to(cr, d[0] - d[2] - 6, 38);
    }
    cairo_line_to(cr, 0, 36);
    cairo_close_path(cr);
    // The gradient ends at 80, the bottom of the longest drip.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 80);
    AddStop(p, 0, Hex(0xFFC53A), 0.92);
    AddStop(p, 1, Hex(0xE88A0C), 0.88);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xB86200), 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Shine on the honey.
    cairo_move_to(cr, kC - 34, kC - 40);
    cairo_curve_to(cr, kC - 20, kC - 50, kC + 4, kC - 52, kC + 18, kC - 48);
    cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.85);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Every member of the ball kind enumeration, by value.
struct Kind {
    // Becomes the key in the output table, so names must be unique; a repeated one would overwrite
    // the earlier entry.
    const char* name;
    // Coloured families follow a base plus 1 to 6 in the order red, blue, green, yellow, purple,
    // orange, so 123 is base 120 with green. TextureIdOf and MarkOf read meaning from these
    // ranges, so a new family needs matching cases there.
    int value;
};
const Kind kKinds[] = {
    {"any", 0},
    {"red", 1}, {"blue", 2}, {"green", 3}, {"yellow", 4}, {"purple", 5}, {"orange", 6},
    {"red_firefly", 11}, {"blue_firefly", 12}, {"green_firefly", 13}, {"yellow_firefly", 14},
    {"purple_firefly", 15}, {"orange_firefly", 16},
    {"red_reverse", 101}, {"blue_reverse", 102}, {"green_reverse", 103}, {"yellow_reverse", 104},
    {"purple_reverse", 105}, {"orange_reverse", 106},
    {"red_slow", 121}, {"blue_slow", 122}, {"green_slow", 123}, {"yellow_slow", 124}, {"purple_slow", 125},
    {"orange_slow", 126},
    {"red_stop", 141}, {"blue_stop", 142}, {"green_stop", 143}, {"yellow_stop", 144}, {"purple_stop", 145},
    {"orange_stop", 146},
    {"red_plus5", 181}, {"blue_plus5", 182}, {"green_plus5", 183}, {"yellow_plus5", 184},
    {"purple_plus5", 185}, {"orange_plus5", 186},
    {"rewind_ball", 201}, {"colorBomb_ball", 306}, {"firefly_ball", 350}, {"fire_ball", 600},
    {"thunder_ball", 601}, {"light_ball", 602}, {"chakra_ball", 603}, {"skull_ball", 604},
    {"pearl_ball", 605}, {"megazibbafire_ball", 607}, {"mine_ball", 651}, {"candy_wrap", 999},
    {"ball_detachable_strawberry", 1000}, {"ball_detachable_chocolate", 1001},
    {"ball_detachable_blackberry", 1002}, {"ball_crackable_hazelnut", 1500}, {"ball_crackable_walnut", 1501},
    {"ball_bomb", 2000}, {"ball_color_mist", 2001}, {"ball_rainbow", 2002}, {"ball_thunderbolt", 2200},
    {"ball_bomb_fragment", 2600},
};

// The sphere's texture id of a kind, as the ball picks it for "_BallID".
int TextureIdOf(int v) {
    static const int byColour[7] = {0, 4, 2, 3, 1, 5, 0};  // index: red 1 ... orange 6
    // Zero means no colour was recognised, which is why index 0 of the table is only a filler.
    int colour = 0;
    if (v >= 1 && v <= 6) colour = v;
    // For 123 only base 120 matches, giving colour 3 and texture 3. The ranges do not overlap, so
    // at most one base can match.
    for (int base : {100, 120, 140, 180})
        if (v > base && v <= base + 6) colour = v - base;
    // Orange also maps to 0, the same value as the final fallback, so a look of 0 does not
    // identify a kind by itself.
    if (colour) return byColour[colour];
    if (v == 604 || v == 2000 || v == 2001 || v == 2002 || v == 2600) return 7;
    if (v == 605) return 6;
    return 0;
}

// Returns the short name under which MakeMarks stores the sprite, or an empty string when the kind
// has no mark. A new name here also needs a make call there.
std::string MarkOf(int v) {
    if (v >= 11 && v <= 16) return "firefly";
    if (v >= 101 && v <= 106) return "reverse";
    if (v >= 121 && v <= 126) return "slow";
    if (v >= 141 && v <= 146) return "stop";
    if (v >= 181 && v <= 186) return "plus5";
    switch (v) {
    case 603: return "chakra";
    case 604: return "skull";
    case 605: return "pearl";
    case 651: return "mine";
    case 999: return "candy_wrap";
    case 2000: return "bomb";
    case 2001: return "color_mist";
    case 2002: return "rainbow";
    case 2200: return "thunderbolt";
    case 2600: return "bomb_fragment";
    default: return "";
    }
}

}  // namespace

// Draws straight onto a context whose units match a 128 px marble centred at (64, 64). Names
// missing from the chain, the empty string included, draw nothing. Some marks leave their colour
// and line width set, so wrap the call in a save and restore if later drawing depends on them.
void DrawMark(cairo_t* cr, const std::string& name) {
    if (name == "reverse") MarkReverse(cr);
    else if (name == "slow") MarkSlow(cr);
    else if (name == "stop") MarkStop(cr);
    else if (name == "plus5") MarkPlus5(cr);
    else if (name == "bomb") MarkBomb(cr, 1.0);
    else if (name == "bomb_fragment") MarkBombFragment(cr);
    else if (name == "color_mist") MarkColorMist(cr);
    else if (name == "rainbow") MarkRainbow(cr);
    else if (name == "thunderbolt") MarkThunderbolt(cr);
    else if (name == "skull") MarkSkull(cr);
    else if (name == "mine") MarkMine(cr);
    else if (name == "pearl") MarkPearl(cr);
    else if (name == "chakra") MarkChakra(cr);
    else if (name == "firefly") MarkFirefly(cr, kC, kC);
}

// Saves the sprites first and then builds the table from the values Save returned. The ordered
// JSON type keeps insertion order, so the order of statements here sets the order of keys in the
// output.
void MakeMarks(const Output& out, nlohmann::ordered_json& table) {
    const std::string dir = "Sprites/Marks/";
    nlohmann::ordered_json marks = nlohmann::ordered_json::object();
    // Gives each mark its own new image and records the saved result under the short name, while
    // the file name gets the mark_ prefix.
    auto make = [&](const std::string& name, int w, int h, const std::function<void(cairo_t*)>& draw) {
        Image img(w, h);
        draw(img.cr());
        marks[name] = out.Save(img, dir + "mark_" + name);
    };
    make("reverse", kSize, kSize, MarkReverse);
    make("slow", kSize, kSize, MarkSlow);
    make("stop", kSize, kSize, MarkStop);
    make("plus5", kSize, kSize, MarkPlus5);
    make("bomb", kSize, kSize, [](cairo_t* cr) { MarkBomb(cr, 1.0); });
    make("bomb_fragment", kSize, kSize, MarkBombFragment);
    make("color_mist", kSize, kSize, MarkColorMist);
    make("rainbow", kSize, kSize, MarkRainbow);
    make("thunderbolt", kSize, kSize, MarkThunderbolt);
    make("skull", kSize, kSize, MarkSkull);
    make("mine", kSize, kSize, MarkMine);
    make("pearl", kSize, kSize, MarkPearl);
    make("chakra", kSize, kSize, MarkChakra);
    make("firefly", 64, 64, [](cairo_t* cr) { MarkFirefly(cr, 32, 30); });
    make("candy_wrap", 192, kSize, [](cairo_t* cr) { CandyWrap(cr, 192, kSize); });
    // This stores a copy, so marks made after this line would be absent from the table. The local
    // object stays in use below for layers, power-ups and kinds.
    table["marks"] = marks;

    nlohmann::ordered_json layers;
    for (int layer = 1; layer <= 4; ++layer) {
        Image img(kSize, kSize);
        Frozen(img.cr(), layer);
        // The first access creates the object and the first push_back turns the null entry into an
        // array. Index 0 therefore holds layer 1.
        layers["frozen"].push_back(out.Save(img, dir + "frozen_" + std::to_string(layer)));
    }
    {
        Image img(kSize, kSize);
        Gummy(img.cr());
        layers["gummy"] = out.Save(img, dir + "gummy");
    }
    {
        Image img(kSize, kSize);
        Honey(img.cr());
        layers["honey"] = out.Save(img, dir + "honey");
    }
    // The wrap is both a mark and a layer; both entries point to the one saved sprite.
    layers["candyWrap"] = marks["candy_wrap"];
    table["layers"] = layers;

    table["powerUps"] = {{"reverse", marks["reverse"]}, {"slow", marks["slow"]}, {"stop", marks["stop"]},
                         {"plus5", marks["plus5"]}};

    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (const Kind& k : kKinds) {
        nlohmann::ordered_json e;
        e["value"] = k.value;
        e["look"] = TextureIdOf(k.value);
        std::string mark = MarkOf(k.value);
        // Kinds without a mark get no such key, so readers must treat it as optional. The lookup
        // would insert null for an unknown name instead of failing, so a misspelt name in MarkOf
        // shows up only as a null mark.
        if (!mark.empty()) e["mark"] = marks[mark];
        kinds[k.name] = e;
    }
    table["kinds"] = kinds;
}

}  // namespace art
