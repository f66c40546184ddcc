// The cookbook's art: the seven cakes ("Images/CookBookCakes/<RecipeType>"), the ingredient icons
// ("Images/CookBookIngredients/<IngredientType>"), the oven in its three states with its baking frames, the
// collection badges, the locked cake, the exclusive reward and the cookbook's shop window with the
// decorations of each step. Drawn in picture pixels (y down) in the kit's warm, inked style.
#include "Story.h"

#include <array>

namespace art::cookbook {

namespace {

// Picture sizes in pixels. The drawing code takes its centres from these but also holds fixed
// pixel rows (a plate at y 318, a shelf at y 340), so a new size moves the centres without
// rescaling the picture.
constexpr int kCake = 384, kIngredient = 192, kBadge = 256;
constexpr int kOvenW = 320, kOvenH = 360, kWindowW = 480, kWindowH = 400;
const Rgb kInk = Hex(0x5B3A22);

// Strokes the current path and uses it up: cairo_stroke clears the path. Since the fill helpers
// below end here too, the next shape can start straight away, and a shape needed twice has to be
// traced again.
void Line(cairo_t* cr, double w, Rgb c = kInk, double alpha = 1) {
    SetColour(cr, c, alpha);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Fills the path with a colour (or a top-to-bottom gradient) and inks its outline.
void Fill(cairo_t* cr, Rgb c, double line = 4) {
    // The fill keeps the path so that Line can stroke the same outline. The stroke is centred on
    // the edge, so half its width lies outside the shape.
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    Line(cr, line);
}
// The gradient's ends are in the coordinates in force at the call, so inside a rotated or scaled
// context the shading turns and shrinks with the shape. Above y0 and below y1 the end colours
// simply continue.
void FillV(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double line = 4) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern once it is the source, so ours can be
    // dropped here, before the stroke replaces the source.
    cairo_pattern_destroy(p);
    Line(cr, line);
}
void FillH(cairo_t* cr, double x0, Rgb left, double x1, Rgb right, double line = 4) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStop(p, 0, left);
    // The extra lighter stop at 40% puts a soft highlight left of the middle, which makes a flat
    // side read as a rounded one.
    AddStop(p, 0.4, Lighter(left, 0.15));
    AddStop(p, 1, right);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Line(cr, line);
}
// Adds an ellipse to the current path without clearing what is already there. The path survives
// cairo_restore while the scale does not, so a later stroke has an even width instead of being
// squashed with the circle. Neither radius may be zero, since cairo rejects a scale that can't be
// inverted.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path cairo_arc would draw a line from the last point to the start of the
    // circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}
// A highlight without an outline, flattened to 70% of its width. It goes on after the shape it
// lights.
void Shine(cairo_t* cr, double x, double y, double r, double alpha = 0.75) {
    Ellipse(cr, x, y, r, r * 0.7);
    SetColour(cr, Hex(0xFFFFFF), alpha);
    cairo_fill(cr);
}

// ---- Ingredients, shared by the icons and the cakes --------------------------------------------------

void Strawberry(cairo_t* cr, double x, double y, double r, double angle = 0) {
    // Drawn round (x, y) with the tip at 1.05 r below and the shoulders about 0.7 r above. The
    // angle is in radians and turns clockwise on the picture, because y runs down.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, r * 1.05);
    cairo_curve_to(cr, -r * 0.9, r * 0.55, -r * 1.05, -r * 0.45, -r * 0.55, -r * 0.7);
    cairo_curve_to(cr, -r * 0.2, -r * 0.85, r * 0.2, -r * 0.85, r * 0.55, -r * 0.7);
    cairo_curve_to(cr, r * 1.05, -r * 0.45, r * 0.9, r * 0.55, 0, r * 1.05);
    cairo_close_path(cr);
    // Outlines scale with the fruit but have a floor, so small ones keep a visible edge: r = 64
    // gives 5.76 px, while r = 22 would give 1.98 and is held at 2.
    FillV(cr, -r, Hex(0xFF5A5A), r, Hex(0xD8283C), std::max(2.0, r * 0.09));
    // The seed comes from the radius alone, so the seeds on a berry depend on its size and not on
    // where or in what order it is drawn; r = 22 seeds with 220.
    Rng rng(uint64_t(r * 10));
    for (int i = 0; i < 9; ++i) {
        const double sx = rng.Uniform(-0.55, 0.55) * r, sy = rng.Uniform(-0.4, 0.7) * r;
        Ellipse(cr, sx, sy, r * 0.05, r * 0.08);
        SetColour(cr, Hex(0xFFE07A));
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {  // the green cap
        // Five leaves fan out about the upward direction in steps of 0.55 radians, from -1.1 to
        // +1.1. Each is a triangle from the same stem point, and all of them collect in one path
        // that is filled and inked once after the loop.
        const double a = -kPi / 2 + (i - 2) * 0.55;
        cairo_move_to(cr, 0, -r * 0.72);
        cairo_line_to(cr, std::cos(a - 0.2) * r * 0.55, -r * 0.72 + std::sin(a - 0.2) * r * 0.25 + r * 0.12);
        cairo_line_to(cr, std::cos(a) * r * 0.62, -r * 0.72 + std::sin(a) * r * 0.3 + r * 0.2);
        cairo_close_path(cr);
    }
    Fill(cr, Hex(0x5CB84A), std::max(1.5, r * 0.06));
    Shine(cr, -r * 0.35, -r * 0.25, r * 0.16, 0.55);
    cairo_restore(cr);
}

void Blackberry(cairo_t* cr, double x, double y, double r) {
    // Centres of the round segments as fractions of r. They are painted in this order, so later
    // entries overlap earlier ones; reordering the list changes which segments lie in front.
    const double d[][2] = {{0, 0.45},  {-0.4, 0.2}, {0.4, 0.2},  {0, 0},     {-0.38, -0.25},
                           {0.38, -0.25}, {0, -0.42}, {-0.2, 0.5}, {0.2, 0.52}};
    for (auto p : d) {
        cairo_new_path(cr);
        cairo_arc(cr, x + p[0] * r, y + p[1] * r, r * 0.36, 0, 2 * kPi);
        // Each segment gets its own gradient over its own height, from 0.36 r above its centre to
        // 0.36 r below, so it looks like a separate ball.
        FillV(cr, y + p[1] * r - r * 0.36, Hex(0x7A4AB8), y + p[1] * r + r * 0.36, Hex(0x3A2070),
              std::max(1.5, r * 0.06));
        Shine(cr, x + p[0] * r - r * 0.12, y + p[1] * r - r * 0.12, r * 0.08, 0.7);
    }
    for (int i = 0; i < 3; ++i) {
        // Three short strokes from one point, leaning left, straight up and right, make the stalk.
        // They share one path and one stroke.
        cairo_move_to(cr, x, y - r * 0.75);
        cairo_line_to(cr, x + (i - 1) * r * 0.35, y - r * 0.95);
    }
    Line(cr, std::max(2.0, r * 0.1), Hex(0x5CB84A));
}

void Hazelnut(cairo_t* cr, double x, double y, double r, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    // The outline starts and ends at the top, and its lower edge runs between the two points at
    // 0.8 r to either side and 0.5 r down.
    cairo_move_to(cr, 0, -r * 0.95);
    cairo_curve_to(cr, r * 0.75, -r * 0.8, r * 0.95, r * 0.1, r * 0.8, r * 0.5);
    cairo_curve_to(cr, r * 0.6, r * 0.95, -r * 0.6, r * 0.95, -r * 0.8, r * 0.5);
    cairo_curve_to(cr, -r * 0.95, r * 0.1, -r * 0.75, -r * 0.8, 0, -r * 0.95);
    cairo_close_path(cr);
    FillV(cr, -r, Hex(0xC8864A), r, Hex(0x8A5226), std::max(2.0, r * 0.08));
    cairo_new_path(cr);  // the pale base
    cairo_move_to(cr, -r * 0.8, r * 0.5);
    // This is the body's lower curve run backwards with the same control points, so the pale base
    // meets the nut's edge exactly. Change the two together.
    cairo_curve_to(cr, -r * 0.6, r * 0.95, r * 0.6, r * 0.95, r * 0.8, r * 0.5);
    cairo_curve_to(cr, r * 0.4, r * 0.3, -r * 0.4, r * 0.3, -r * 0.8, r * 0.5);
    cairo_close_path(cr);
    Fill(cr, Hex(0xE8C89A), std::max(1.5, r * 0.06));
    Shine(cr, -r * 0.3, -r * 0.35, r * 0.15, 0.5);
    cairo_restore(cr);
}

void Walnut(cairo_t* cr, double x, double y, double r) {
    // Ellipse does not clear the path, so this relies on the caller having filled or stroked
    // whatever it drew before.
    Ellipse(cr, x, y, r, r * 0.82);
    FillV(cr, y - r, Hex(0xD8A868), y + r, Hex(0xA8703A), std::max(2.0, r * 0.08));
    cairo_move_to(cr, x, y - r * 0.8);
    cairo_line_to(cr, x, y + r * 0.8);
    Line(cr, std::max(2.0, r * 0.08));
    // k mirrors the wrinkles to either side of the seam. The three rows lie at -0.45 r, -0.03 r
    // and +0.39 r from the centre.
    for (int k = -1; k <= 1; k += 2)
        for (int i = 0; i < 3; ++i) {
            const double yy = y - r * 0.45 + i * r * 0.42;
            cairo_move_to(cr, x + k * r * 0.15, yy);
            cairo_curve_to(cr, x + k * r * 0.4, yy - r * 0.15, x + k * r * 0.65, yy + r * 0.1, x + k * r * 0.8,
                           yy - r * 0.05);
        }
    // All six wrinkles are stroked as one path, so the partial opacity is applied once and doesn't
    // build up where strokes meet.
    Line(cr, std::max(1.5, r * 0.05), Hex(0x8A5A2A), 0.8);
}

// A block of chocolate, two squares by three, in a slight 3/4 view.
void Chocolate(cairo_t* cr, double x, double y, double s, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    RoundedRect(cr, -s * 0.62, -s * 0.8, s * 1.24, s * 1.7, s * 0.12);
    Fill(cr, Hex(0x4A2A1A), std::max(2.0, s * 0.06));
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k) {
            // Columns repeat every 0.54 s with squares 0.46 s wide, rows every 0.52 s with squares
            // 0.44 s high, which leaves a groove of 0.08 s of dark slab both ways. The gradient's
            // ends follow the row: row 0 runs from -0.72 s to -0.28 s.
            RoundedRect(cr, -s * 0.52 + i * s * 0.54, -s * 0.72 + k * s * 0.52, s * 0.46, s * 0.44, s * 0.08);
            FillV(cr, -s * 0.72 + k * s * 0.52, Hex(0x8A5232), -s * 0.28 + k * s * 0.52, Hex(0x5A3220),
                  std::max(1.0, s * 0.03));
        }
    Shine(cr, -s * 0.3, -s * 0.55, s * 0.1, 0.4);
    cairo_restore(cr);
}

// ---- Cakes --------------------------------------------------------------------------------------------

void Plate(cairo_t* cr, double cx, double y, double rx) {
    Ellipse(cr, cx, y + 6, rx * 1.02, rx * 0.24);
    SetColour(cr, Hex(0x5B3A22), 0.18);
    cairo_fill(cr);
    Ellipse(cr, cx, y, rx, rx * 0.22);
    FillV(cr, y - rx * 0.22, Hex(0xFFFFFF), y + rx * 0.22, Hex(0xD8E4EC));
    Ellipse(cr, cx, y - 4, rx * 0.72, rx * 0.14);
    Line(cr, 2.5, Hex(0xB8C8D4), 0.8);
}

// The side of an upright round tier: from the top ellipse at ty down h, radius rx, depth ry.
void TierSide(cairo_t* cr, double cx, double ty, double rx, double ry, double h) {
    // The path runs down the left side, along the front of the bottom ellipse, up the right side
    // and back along the front of the top one. Both arcs pass through the lower half, since y runs
    // down. The top face is therefore not part of the shape and has to be drawn separately.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, ty);
    cairo_line_to(cr, cx - rx, ty + h);
    cairo_save(cr);
    cairo_translate(cr, cx, ty + h);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx, ty);
    cairo_save(cr);
    cairo_translate(cr, cx, ty);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

// A wavy frosting drip hanging from the front rim of a tier's top.
void Drip(cairo_t* cr, double cx, double ty, double rx, double ry, double depth, Rgb c, uint64_t seed) {
    // The drips' lengths come from the seed, so a cake keeps its drips from one run to the next as
    // long as the seed stays the same.
    Rng rng(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx - 1, ty);
    const int n = 9;
    for (int i = 0; i <= n; ++i) {
        // a runs from pi to 0, which walks the front rim from left to right. With n = 9 and both
        // ends included there are ten drips.
        const double t = double(i) / n, a = kPi - t * kPi;
        const double x = cx + std::cos(a) * rx, y = ty + std::sin(a) * ry;
        // Each drip hangs between 35% and 100% of the depth below the rim. Its sides go straight
        // down to 60% of that, then a curve rounds off the end.
        const double d = depth * rng.Uniform(0.35, 1.0);
        cairo_line_to(cr, x - rx / n * 0.35, y + d * 0.6);
        cairo_curve_to(cr, x - rx / n * 0.35, y + d, x + rx / n * 0.35, y + d, x + rx / n * 0.35, y + d * 0.6);
    }
    cairo_line_to(cr, cx + rx + 1, ty);
    cairo_save(cr);
    cairo_translate(cr, cx, ty);
    cairo_scale(cr, rx + 1, ry + 1);
    // Going backwards from 0 to pi takes the arc round the far side of the rim. The shape so
    // covers the whole top as well as the drips, and hides the front outline of the ellipse drawn
    // under it. The extra pixel in the radii matches the start and end points at rx + 1.
    cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    Fill(cr, c, 3.5);
}

// One layer of a round cake, in picture pixels: rx is half its width and h the height of its side.
// The depth of its ellipses is worked out from rx.
struct Tier {
    double rx, h;
    Rgb sponge, filling;
};

// A round cake of tiers from the bottom up, frosted on top with drips; returns the top's centre y.
double RoundCake(cairo_t* cr, double cx, double bottom, const std::vector<Tier>& tiers, Rgb frosting,
                 uint64_t seed) {
    // y is the centre of the current tier's bottom ellipse, so the front edge reaches lower than
    // the given bottom by the ellipse's depth. With no tiers the bottom itself is returned.
    double y = bottom;
    double top = y;
    for (size_t i = 0; i < tiers.size(); ++i) {
        const Tier& t = tiers[i];
        // Depth is 30% of the half width, which fixes the viewing angle for all tiers. For the
        // strawberry cake, standing at 314 with 92 and 70 high tiers: the first has ry 42 and its
        // top at 222, the second stands at 230.4 and ends at 160.4, which is returned.
        const double ry = t.rx * 0.3, ty = y - t.h;
        TierSide(cr, cx, ty, t.rx, ry, t.h);
        FillH(cr, cx - t.rx, t.sponge, cx + t.rx, Darker(t.sponge, 0.18));
        // A band of filling halfway up.
        cairo_save(cr);
        // The side is traced again because filling it used up the path. As a clip it keeps the
        // thick band of filling from running past the cake's edges.
        TierSide(cr, cx, ty, t.rx, ry, t.h);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, ty + t.h * 0.55);
        cairo_scale(cr, t.rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, kPi);
        cairo_restore(cr);
        // Stroked after the squashing scale has been undone, so the band is equally thick along
        // its curve: 14% of the tier's height, about 13 px for a 92 px tier.
        Line(cr, t.h * 0.14, t.filling);
        cairo_restore(cr);
        Ellipse(cr, cx, ty, t.rx, ry);
        Fill(cr, frosting, 3.5);
        // The drips go over the finished top face, and adding i to the seed gives each tier a
        // different set.
        Drip(cr, cx, ty, t.rx, ry, t.h * 0.45, frosting, seed + i);
        Ellipse(cr, cx - t.rx * 0.35, ty - ry * 0.3, t.rx * 0.22, ry * 0.25);
        SetColour(cr, Hex(0xFFFFFF), 0.35);
        cairo_fill(cr);
        top = ty;
        // The next tier stands slightly in front of this top's centre, a fifth of the ellipse's
        // depth lower. Working upwards lets it cover the frosting beneath it.
        y = ty + ry * 0.2;
    }
    return top;
}

void Swirl(cairo_t* cr, double cx, double bottom, double w, double h, Rgb c) {
    const int layers = 3;
    for (int i = 0; i < layers; ++i) {
        // Each layer is a quarter of w narrower than the one below: 196, 147 and 98 px for a
        // cupcake. Layers rise by h / 3.5 but are h / 3.2 high, so they overlap by a few pixels
        // and no gap shows between them.
        const double lw = w * (1 - 0.25 * i), y = bottom - i * h / (layers + 0.5);
        RoundedRect(cr, cx - lw / 2, y - h / (layers + 0.2), lw, h / (layers + 0.2), h / 7);
        FillV(cr, y - h / 3, Lighter(c, 0.25), y, c, 3.5);
    }
    cairo_new_path(cr);
    // The peak starts inside the top layer at 0.85 h and ends at 1.2 h, so the swirl stands higher
    // than the h that was asked for.
    cairo_move_to(cr, cx - w * 0.12, bottom - h * 0.85);
    cairo_curve_to(cr, cx - w * 0.1, bottom - h * 1.05, cx + w * 0.05, bottom - h * 1.1, cx + w * 0.02,
                   bottom - h * 1.2);
    cairo_curve_to(cr, cx + w * 0.16, bottom - h * 1.0, cx + w * 0.16, bottom - h * 0.85, cx + w * 0.12,
                   bottom - h * 0.85);
    cairo_close_path(cr);
    Fill(cr, Lighter(c, 0.2), 3.5);
}

void Cupcake(cairo_t* cr, double cx, double bottom, Rgb wrapper, Rgb frosting) {
    // The size is fixed; to get a smaller cupcake, scale the context round the call as ShopStep
    // does. With the swirl's peak it reaches 270 px above the bottom: 110 of wrapper, a step of 4,
    // then 1.2 times 130.
    const double w = 200, h = 110;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.38, bottom);
    cairo_line_to(cr, cx + w * 0.38, bottom);
    cairo_line_to(cr, cx + w * 0.5, bottom - h);
    cairo_line_to(cr, cx - w * 0.5, bottom - h);
    cairo_close_path(cr);
    FillH(cr, cx - w / 2, wrapper, cx + w / 2, Darker(wrapper, 0.2));
    // The pleats are 21 px apart at the bottom and 27 px at the top, so they spread with the
    // wrapper's slanted sides. The 3 px inset keeps them off the outline.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, cx + i * w * 0.105, bottom - 3);
        cairo_line_to(cr, cx + i * w * 0.135, bottom - h + 3);
    }
    Line(cr, 3, Darker(wrapper, 0.3), 0.7);
    // The cake's dome just above the wrapper, then the swirl.
    Ellipse(cr, cx, bottom - h, w * 0.52, 22);
    // The dome is painted over the wrapper's top edge, and the swirl then covers most of the dome.
    Fill(cr, Hex(0xE8B878), 3.5);
    Swirl(cr, cx, bottom - h - 4, w * 0.98, 130, frosting);
}

void Sprinkles(cairo_t* cr, double cx, double cy, double rx, double ry, int n, uint64_t seed) {
    Rng rng(seed);
    const uint32_t colours[] = {0xFFD84A, 0xFF6F9A, 0x5AC8E8, 0x8AD878, 0xFFFFFF};
    for (int i = 0; i < n; ++i) {
        // The square root spreads the points evenly over the area; without it they would crowd in
        // the middle. A random 0.25 becomes 0.5, so a quarter of them fall within half the radius,
        // which is a quarter of the area.
        const double a = rng.Uniform(0, 2 * kPi), d = std::sqrt(rng.Uniform(0, 1));
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d, t = rng.Uniform(0, kPi);
        // Each sprinkle is a 10 px line centred on its point. It is stroked on its own because the
        // colours change from one to the next.
        cairo_move_to(cr, x - std::cos(t) * 5, y - std::sin(t) * 5);
        cairo_line_to(cr, x + std::cos(t) * 5, y + std::sin(t) * 5);
        Line(cr, 4, Hex(colours[i % 5]));
    }
}

// type is both the key in the table and the file name, so renaming it moves the picture as well.
struct Cake {
    const char* type;  // the RecipeType member
    std::function<void(cairo_t*)> draw;
};

std::vector<Cake> Cakes() {
    // These are locals, and the drawing functions run after Cakes has returned. That is why the
    // lambdas capture by value; a capture by reference would dangle.
    const double cx = kCake / 2.0, plateY = 318;
    return {
        {"StrawberryCake",
         [=](cairo_t* cr) {
             Plate(cr, cx, plateY, 170);
             // Toppings are placed from the returned top, so they follow when a tier's height
             // changes.
             const double top = RoundCake(cr, cx, plateY - 4,
                                          {{140, 92, Hex(0xF8E0B8), Hex(0xFF8AA0)}, {100, 70, Hex(0xF8E0B8), Hex(0xFF8AA0)}},
                                          Hex(0xFFB8CC), 3);
             for (int i = 0; i < 5; ++i) {
                 // Five berries stand along the front of the top, from 0.1 pi to 0.9 pi: about 59
                 // px left of centre, round through the middle, to 59 px right. Their tilt goes
                 // from -0.5 to +0.5, so they lean with the ring.
                 const double a = kPi * (0.1 + 0.8 * i / 4);
                 Strawberry(cr, cx - std::cos(a) * 62, top + std::sin(a) * 10 - 14, 22, (i - 2) * 0.25);
             }
             // Drawn last so that the big berry lies over the ring.
             Strawberry(cr, cx, top - 30, 28);
         }},
        {"HazelnutCake",
         [=](cairo_t* cr) {
             Plate(cr, cx, plateY, 170);
             const double top = RoundCake(cr, cx, plateY - 4, {{148, 120, Hex(0xC89060), Hex(0xF8EAD0)}},
                                          Hex(0xF4E4C8), 7);
             Rng rng(9);
             for (int i = 0; i < 26; ++i) {  // crushed nuts over the top
                 // Spread evenly by the same square root as in Sprinkles, within 120 by 32 px. The
                 // top is 148 by 44.4, so the crumbs stay clear of its rim.
                 const double a = rng.Uniform(0, 2 * kPi), d = std::sqrt(rng.Uniform(0, 1));
                 cairo_arc(cr, cx + std::cos(a) * 120 * d, top + std::sin(a) * 32 * d, rng.Uniform(3, 6), 0, 2 * kPi);
                 SetColour(cr, Hex(0xB8783E));
                 cairo_fill(cr);
             }
             // The middle nut sits 8 px higher, and the outer two lean to opposite sides.
             for (int i = 0; i < 3; ++i) Hazelnut(cr, cx - 50 + i * 50, top - 18 - (i == 1 ? 8 : 0), 24, (i - 1) * 0.4);
         }},
        {"ChocolateCake",
         [=](cairo_t* cr) {
             Plate(cr, cx, plateY, 170);
             const double top = RoundCake(cr, cx, plateY - 4,
                                          {{144, 84, Hex(0x8A5232), Hex(0xF4E4C8)}, {110, 64, Hex(0x8A5232), Hex(0xF4E4C8)}},
                                          Hex(0x4A2A1A), 5);
             Chocolate(cr, cx - 34, top - 34, 30, -0.4);
             Chocolate(cr, cx + 30, top - 30, 26, 0.35);
             Sprinkles(cr, cx, top, 80, 20, 14, 4);
         }},
        {"IFeelBlueCupcake",
         [=](cairo_t* cr) {
             Plate(cr, cx, plateY + 12, 130);
             Cupcake(cr, cx, plateY + 4, Hex(0xFFE07A), Hex(0x6AA8F0));
             // The berries have fixed rows that suit a cupcake standing at y 322, whose peak is at
             // y 52. They do not follow if the cupcake is moved or resized.
             Blackberry(cr, cx - 8, 118, 26);
             Blackberry(cr, cx + 46, 150, 18);
             Sprinkles(cr, cx, 190, 80, 30, 10, 8);
         }},
        {"StrawberryBluesCupcake",
         [=](cairo_t* cr) {
             Plate(cr, cx, plateY + 12, 130);
             Cupcake(cr, cx, plateY + 4, Hex(0x8AB8F0), Hex(0xFFA0BC));
             Blackberry(cr, cx - 50, 160, 17);
             Blackberry(cr, cx + 52, 164, 17);
             Strawberry(cr, cx + 4, 104, 30, 0.15);
         }},
        {"NutberryIceCream",
         [=](cairo_t* cr) {
             // A sundae glass with three scoops, berries and nuts.
             Ellipse(cr, cx, plateY + 14, 80, 16);
             SetColour(cr, kInk, 0.18);
             cairo_fill(cr);
             Ellipse(cr, cx, plateY + 6, 66, 15);
             Fill(cr, Hex(0xDCEEF6));
             // The stem runs from y 248 to 322: its lower end covers part of the foot, and the
             // bowl, drawn next, covers its top.
             cairo_rectangle(cr, cx - 12, plateY - 70, 24, 74);
             Fill(cr, Hex(0xDCEEF6));
             cairo_new_path(cr);
             cairo_move_to(cr, cx - 128, 188);
             cairo_curve_to(cr, cx - 118, 256, cx - 60, 250, cx - 16, plateY - 66);
             cairo_line_to(cr, cx + 16, plateY - 66);
             cairo_curve_to(cr, cx + 60, 250, cx + 118, 256, cx + 128, 188);
             cairo_close_path(cr);
             FillV(cr, 188, Hex(0xF4FAFF), plateY - 66, Hex(0xBCD8E8));
             // Centre x, centre y, radius and colour. The colour travels as a double, which holds
             // a 24-bit value exactly, and is cast back when used. The middle scoop comes last so
             // that it rests in front of the outer two.
             const std::array<double, 4> scoops[] = {
                 {cx - 58, 176, 50, 0xFFB8CC}, {cx + 58, 176, 50, 0xC8A8F0}, {cx, 138, 56, 0xFFF4DC}};
             for (const auto& s : scoops) {
                 cairo_new_path(cr);
                 // Slightly more than the upper half of a circle, from left to right over the top.
                 cairo_arc(cr, s[0], s[1], s[2], kPi * 0.95, kPi * 2.05);
                 for (int i = 0; i <= 6; ++i) {
                     // The lower edge goes back from right to left in six steps of a third of the
                     // radius, alternating 4 and 14 px below the centre, which gives the melting
                     // frill. For the outer scoops it reaches y 190, just over the glass's rim at
                     // 188.
                     const double x = s[0] + s[2] - i * s[2] / 3;
                     cairo_line_to(cr, x, s[1] + (i % 2 ? 14 : 4));
                 }
                 cairo_close_path(cr);
                 FillV(cr, s[1] - s[2], Lighter(Hex(uint32_t(s[3])), 0.3), s[1] + 14, Hex(uint32_t(s[3])), 3.5);
             }
             Blackberry(cr, cx + 62, 132, 16);
             Hazelnut(cr, cx - 62, 136, 16, -0.5);
             Walnut(cr, cx + 20, 96, 16);
             Strawberry(cr, cx - 14, 76, 22, -0.2);
         }},
        {"ChoconutPie",
         [=](cairo_t* cr) {
             Plate(cr, cx, plateY, 170);
             // A pie dish seen from the front and above: the crust rim, the chocolate filling, walnuts.
             const double ty = 226, rx = 150, ry = 52;
             TierSide(cr, cx, ty, rx, ry, 54);
             FillH(cr, cx - rx, Hex(0xE8B070), cx + rx, Hex(0xB87838));
             for (int i = -5; i <= 5; ++i) {
                 // Each mark starts 6 px below the front curve of the rim, found from the
                 // ellipse's equation. The max keeps the square root from a negative number if a
                 // mark ever falls outside the dish; the outermost here is at 130 against a half
                 // width of 150.
                 cairo_move_to(cr, cx + i * 26, ty + ry * std::sqrt(std::max(0.0, 1 - std::pow(i * 26 / rx, 2))) + 6);
                 cairo_line_to(cr, cx + i * 26, ty + 50);
             }
             Line(cr, 3, Hex(0xA86A30), 0.7);
             Ellipse(cr, cx, ty, rx, ry);
             Fill(cr, Hex(0xE8B070), 4);
             // The filling is inset by 16 px across and 10 px in depth, leaving a ring of crust
             // visible all round.
             Ellipse(cr, cx, ty + 2, rx - 16, ry - 10);
             FillV(cr, ty - ry, Hex(0x6A3A22), ty + ry, Hex(0x3E2014), 3);
             Ellipse(cr, cx - 40, ty - 12, 40, 10);
             SetColour(cr, Hex(0xFFFFFF), 0.18);
             cairo_fill(cr);
             for (int i = 0; i < 5; ++i) {
                 // Five nuts on a flattened ring of 80 by 24 px, turned by 0.4 radians so that
                 // none sits exactly at the side. The larger nut in the middle goes on last.
                 const double a = 2 * kPi * i / 5 + 0.4;
                 Walnut(cr, cx + std::cos(a) * 80, ty + std::sin(a) * 24 - 4, 19);
             }
             Walnut(cr, cx, ty - 6, 22);
         }},
    };
}

// As with Cake, the type serves as both table key and file name.
struct IngredientIcon {
    const char* type;  // the IngredientType member
    std::function<void(cairo_t*)> draw;
};

// The icons call the same functions as the cakes, at a larger size, so a change to a fruit or nut
// shows in both.
std::vector<IngredientIcon> Ingredients() {
    const double c = kIngredient / 2.0;
    return {
        {"Strawberry", [=](cairo_t* cr) { Strawberry(cr, c, c + 6, 64, 0.15); }},
        {"Chocolate", [=](cairo_t* cr) { Chocolate(cr, c, c + 4, 70, -0.25); }},
        {"Blackberry", [=](cairo_t* cr) { Blackberry(cr, c, c + 12, 58); }},
        {"Hazelnut", [=](cairo_t* cr) { Hazelnut(cr, c, c + 4, 68, 0.2); }},
        {"Walnut", [=](cairo_t* cr) { Walnut(cr, c, c, 70); }},
    };
}

// ---- The oven -------------------------------------------------------------------------------------------

enum class OvenState { Empty, Baking, Done };

// frame matters for Baking, where it drives the glow, the height of the cake and the heat lines;
// Empty and Done are drawn with frame 0.
void Oven(cairo_t* cr, OvenState state, int frame) {
    const double w = kOvenW, cx = w / 2;
    Ellipse(cr, cx, 344, 130, 12);
    SetColour(cr, kInk, 0.2);
    cairo_fill(cr);
    // The chimney pipe and the body.
    cairo_rectangle(cr, cx + 70, 20, 34, 50);
    FillH(cr, cx + 70, Hex(0xA8B0B8), cx + 104, Hex(0x788088));
    RoundedRect(cr, 28, 60, w - 56, 280, 28);
    FillV(cr, 60, Hex(0xF26A5A), 340, Hex(0xC8443E));
    RoundedRect(cr, 28, 60, w - 56, 58, 24);
    FillV(cr, 60, Hex(0xFFF4E2), 118, Hex(0xF0DEC4));
    for (int i = 0; i < 3; ++i) {  // knobs
        cairo_new_path(cr);
        cairo_arc(cr, 84 + i * 76, 89, 15, 0, 2 * kPi);
        Fill(cr, Hex(0xC8CED4), 3.5);
        cairo_move_to(cr, 84 + i * 76, 89);
        // The three pointers are turned to -1.2, -0.2 and 0.8 radians, so the knobs do not look
        // identical.
        cairo_line_to(cr, 84 + i * 76 + std::cos(-1.2 + i) * 11, 89 + std::sin(-1.2 + i) * 11);
        Line(cr, 3.5);
    }
    // The door with its window and handle.
    RoundedRect(cr, 48, 136, w - 96, 176, 18);
    FillV(cr, 136, Hex(0xFF8070), 312, Hex(0xD8504A), 3.5);
    cairo_rectangle(cr, 70, 146, w - 140, 12);
    Fill(cr, Hex(0xC8CED4), 3);
    // The glass is traced once here, and whichever branch follows fills and inks it.
    RoundedRect(cr, 72, 172, w - 144, 118, 14);
    // One full swing takes four frames: 0.75, 1, 0.75, 0.5. Less the 0.5 taken off below, the mix
    // amounts are 0.25, 0.5, 0.25 and 0, so frame 3 leads smoothly back to frame 0.
    const double pulse = 0.75 + 0.25 * std::sin(frame * kPi / 2);
    if (state == OvenState::Empty) {
        FillV(cr, 172, Hex(0x4A3A3A), 290, Hex(0x2A2020), 3.5);
    } else {
        const Rgb hot = state == OvenState::Done ? Hex(0xFFD86A) : Mix(Hex(0xFF9A3A), Hex(0xFFC04A), pulse - 0.5);
        // The inner circle lies 20 px lower than the outer one, which puts the brightest part of
        // the glow down near the cake.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, 250, 10, cx, 230, 110);
        AddStop(g, 0, Lighter(hot, 0.4));
        AddStop(g, 1, Darker(hot, 0.35));
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        Line(cr, 3.5);
        // The cake inside: a dome rising as it bakes, golden when done.
        cairo_save(cr);
        // Traced again because the stroke used up the glass's path; as a clip it holds the cake
        // and tray inside the window.
        RoundedRect(cr, 72, 172, w - 144, 118, 14);
        cairo_clip(cr);
        // The rise goes 0.6, 0.7, 0.8, 0.9 over the frames and reaches 1 when done. The curve
        // peaks at three quarters of its control height, so the dome stands 27 px high in frame 0
        // and 45 px when done.
        const double rise = state == OvenState::Done ? 1 : 0.6 + 0.1 * frame;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 70, 276);
        cairo_curve_to(cr, cx - 70, 276 - 60 * rise, cx + 70, 276 - 60 * rise, cx + 70, 276);
        cairo_close_path(cr);
        Fill(cr, state == OvenState::Done ? Hex(0xE8A050) : Hex(0xF0C890), 3);
        cairo_rectangle(cr, cx - 86, 276, 172, 10);
        Fill(cr, Hex(0x9AA4B0), 3);
        cairo_restore(cr);
    }
    // Drawn after the cake and outside the clip, so the reflection lies on top of what is in the
    // oven.
    RoundedRect(cr, 84, 180, 40, 16, 8);  // the glass's gleam
    SetColour(cr, Hex(0xFFFFFF), 0.35);
    cairo_fill(cr);
    // Feet.
    for (double x : {56.0, w - 76}) {
        RoundedRect(cr, x, 334, 20, 14, 4);
        Fill(cr, Hex(0x5A4A48), 3);
    }
    if (state == OvenState::Baking) {  // heat shimmering off the top
        for (int i = 0; i < 3; ++i) {
            // The lines climb 5 px per frame, 0 to 15, then start again from the bottom when the
            // clip loops.
            const double x = 90 + i * 60, lift = (frame % 4) * 5;
            cairo_move_to(cr, x, 52 - lift);
            cairo_curve_to(cr, x - 10, 40 - lift, x + 10, 30 - lift, x, 16 - lift);
            Line(cr, 5, Hex(0xFFB070), 0.55);
        }
    } else if (state == OvenState::Done) {
        Rng rng(3);
        for (int i = 0; i < 6; ++i) {
            Star(cr, rng.Uniform(40, w - 40), rng.Uniform(20, 150), rng.Uniform(9, 16), 4, 4, 0);
            Fill(cr, Hex(0xFFE07A), 2);
        }
    }
}

// ---- Collections ------------------------------------------------------------------------------------------

struct Collection {
    const char* type;  // the CollectionType member
    uint32_t colour;
    std::function<void(cairo_t*)> emblem;  // about 100 px across round the badge's centre
};

std::vector<Collection> Collections() {
    // This centre has to match the one in Rosette, which works it out the same way, or the emblem
    // slips off the disc.
    const double c = kBadge / 2.0, cy = c - 16;
    return {
        {"DoMeAFlavor", 0xF57A9A,
         [=](cairo_t* cr) {
             Strawberry(cr, c - 22, cy + 6, 30, -0.3);
             Chocolate(cr, c + 26, cy + 6, 28, 0.25);
         }},
        {"BerryTale", 0x9A6AD8,
         [=](cairo_t* cr) {
             Blackberry(cr, c - 24, cy + 10, 26);
             Strawberry(cr, c + 22, cy + 2, 30, 0.3);
         }},
        {"PieOfTheBeholder", 0xD8964A,
         [=](cairo_t* cr) {
             Ellipse(cr, c, cy + 14, 56, 22);
             Fill(cr, Hex(0xE8B070), 3.5);
             Ellipse(cr, c, cy + 14, 44, 15);
             Fill(cr, Hex(0x4A2A1A), 3);
             Walnut(cr, c - 18, cy + 8, 14);
             Walnut(cr, c + 18, cy + 10, 14);
             Hazelnut(cr, c, cy - 10, 16);
         }},
    };
}

void Rosette(cairo_t* cr, Rgb colour) {
    // The rosette sits 16 px above the picture's centre to make room for the ribbon tails, which
    // reach y 248 of 256.
    const double c = kBadge / 2.0, cy = c - 16;
    // The tails go first so that the rosette covers their upper ends. k mirrors one to each side.
    for (int k = -1; k <= 1; k += 2) {  // ribbon tails
        cairo_new_path(cr);
        cairo_move_to(cr, c + k * 20, cy + 60);
        cairo_line_to(cr, c + k * 64, cy + 122);
        cairo_line_to(cr, c + k * 44, cy + 116);
        cairo_line_to(cr, c + k * 34, cy + 136);
        cairo_line_to(cr, c + k * 2, cy + 70);
        cairo_close_path(cr);
        Fill(cr, Darker(colour, 0.15), 3.5);
    }
    cairo_new_path(cr);
    const int scallops = 16;
    for (int i = 0; i < scallops; ++i) {
        const double a = 2 * kPi * i / scallops;
        // Each bump is the outward half of an 18 px circle centred 86 px out, so the edge reaches
        // 104 px. cairo_arc joins each one to the last, making a single outline. Neighbouring
        // centres are about 34 px apart, less than a bump's 36 px width, so the bumps meet without
        // a flat stretch.
        cairo_arc(cr, c + std::cos(a) * 86, cy + std::sin(a) * 86, 18, a - kPi / 2, a + kPi / 2);
    }
    cairo_close_path(cr);
    FillV(cr, cy - 100, Lighter(colour, 0.3), cy + 100, colour);
    cairo_new_path(cr);
    cairo_arc(cr, c, cy, 70, 0, 2 * kPi);
    FillV(cr, cy - 70, Hex(0xFFFBF2), cy + 70, Hex(0xF4E4CC), 3.5);
    cairo_new_path(cr);
    cairo_arc(cr, c, cy, 62, 0, 2 * kPi);
    // cairo copies the dash lengths, so the temporary array need only last for this call.
    cairo_set_dash(cr, std::array<double, 2>{6, 6}.data(), 2, 0);
    Line(cr, 2.5, colour);
    // The emblem and the padlock are drawn on this same context later, and would have dashed
    // outlines if the pattern were left on.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Turns a picture grey and pale: what a locked item looks like.
void Greyed(Image& img) {
    // cairo may still have drawing pending, so it is flushed before the pixels are touched
    // directly. MarkDirty at the end tells it they have changed, which is needed before it draws
    // on the picture again.
    cairo_surface_flush(img.surface());
    for (int y = 0; y < img.height(); ++y) {
        uint32_t* row = img.Row(y);
        for (int x = 0; x < img.width(); ++x) {
            const uint32_t p = row[x], a = p >> 24;
            const uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // The weights add up to 256, so the shift by 8 brings the sum back to the range of one
            // channel.
            const uint32_t lum = (r * 77 + g * 150 + b * 29) >> 8;
            // Colours are premultiplied, so none may exceed alpha. lum is at most a, and a 3 to 2
            // blend of the two is as well. Opaque red gives lum 76 and v 147; a fully transparent
            // pixel stays 0.
            const uint32_t v = (lum * 3 + a * 2) / 5;  // paler, within the premultiplied range
            // Blue gets a little extra for a cool tint, 10 at full alpha, and the min keeps it
            // within the premultiplied range. The red above ends as 147, 147, 157.
            row[x] = a << 24 | v << 16 | v << 8 | std::min(a, v + a / 24);
        }
    }
    img.MarkDirty();
}

// (cx, cy) lies inside the lock's body and s scales everything, apart from the body's fixed 4 px
// outline.
void Padlock(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.35, s * 0.38, kPi, 0);
    // The shackle is stroked twice along the same half circle, wide in ink and then narrower in
    // steel, leaving an ink edge of 0.07 s on each side. The body is drawn afterwards and hides
    // the two ends.
    Line(cr, s * 0.3, kInk);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.35, s * 0.38, kPi, 0);
    Line(cr, s * 0.16, Hex(0xC8CED4));
    RoundedRect(cr, cx - s * 0.6, cy - s * 0.35, s * 1.2, s * 0.95, s * 0.16);
    FillV(cr, cy - s * 0.35, Hex(0xFFD86A), cy + s * 0.6, Hex(0xE8A030), 4);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + s * 0.02, s * 0.12, 0, 2 * kPi);
    SetColour(cr, kInk);
    cairo_fill(cr);
    // The slot of the keyhole is filled with the ink colour still set from the round part.
    cairo_rectangle(cr, cx - s * 0.05, cy + s * 0.02, s * 0.1, s * 0.3);
    cairo_fill(cr);
}

void LockedCake(cairo_t* cr) {
    const double cx = kCake / 2.0;
    Plate(cr, cx, 318, 170);
    // Tier sizes, position and drip seed are those of StrawberryCake, so this is the same shape in
    // greys. Change them together if the two are to keep matching.
    RoundCake(cr, cx, 314, {{140, 92, Hex(0xD8D2CC), Hex(0xC4BCB4)}, {100, 70, Hex(0xD8D2CC), Hex(0xC4BCB4)}},
              Hex(0xE8E4E0), 3);
    Text(cr, "?", cx, 236, 150, LogoFamily(), true, Hex(0xFFFFFF), 9, Hex(0x8A7E74));
}

void ExclusiveReward(cairo_t* cr) {
    const double c = kBadge / 2.0;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    // Twelve wedges, each 0.16 radians wide in a spacing of about 0.52, are collected in one path
    // and filled once.
    for (int i = 0; i < 12; ++i) {  // a soft burst behind
        const double a = 2 * kPi * i / 12;
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 124, a, a + 0.16);
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 10, 0, 0, 124);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 0.7);
    // The rays fade to nothing at 124 px, just inside the picture's edge at 128, so they end
    // without a hard rim.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    RoundedRect(cr, c - 70, c - 6, 140, 96, 10);
    FillV(cr, c - 6, Hex(0xB88AF0), c + 90, Hex(0x8A5AC8));
    // The lid reaches 6 px down over the box, and the ribbon, drawn next, runs across both from
    // the lid's top to the box's bottom.
    RoundedRect(cr, c - 80, c - 36, 160, 36, 8);
    FillV(cr, c - 36, Hex(0xD0B0FF), c, Hex(0xA47ADC));
    cairo_rectangle(cr, c - 12, c - 36, 24, 126);
    Fill(cr, Hex(0xFFD84A), 3.5);
    for (int k = -1; k <= 1; k += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, c, c - 36);
        // The curve ends where it began, at the middle of the lid's top edge, so each half of the
        // bow is a closed loop.
        cairo_curve_to(cr, c + k * 56, c - 96, c + k * 82, c - 40, c, c - 36);
        Fill(cr, Hex(0xFFD84A), 3.5);
    }
    Star(cr, c + 74, c - 70, 16, 5, 4, 0);
    Fill(cr, Hex(0xFFF2B0), 2);
    Star(cr, c - 82, c - 58, 11, 3.5, 4, 0);
    Fill(cr, Hex(0xFFF2B0), 2);
}

// ---- The cookbook's shop window ------------------------------------------------------------------------

void ShopWindow(cairo_t* cr, bool locked) {
    const double w = kWindowW, cx = w / 2;
    // The awning over the window.
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 70);
    cairo_line_to(cr, 50, 16);
    cairo_line_to(cr, w - 50, 16);
    cairo_line_to(cr, w - 20, 70);
    cairo_close_path(cr);
    Fill(cr, Hex(0xFFF4E2));
    cairo_save(cr);
    // The awning's outline again, since filling it used up the path. As a clip it trims the last
    // stripe, which would run past the right edge.
    cairo_move_to(cr, 20, 70);
    cairo_line_to(cr, 50, 16);
    cairo_line_to(cr, w - 50, 16);
    cairo_line_to(cr, w - 20, 70);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
        // Stripes are spaced 55 px at the bottom and 47 px at the top, and are 28 and 24 px wide,
        // so they spread along with the slanted sides.
        cairo_move_to(cr, 20 + i * 55, 70);
        cairo_line_to(cr, 50 + i * 47, 16);
        cairo_line_to(cr, 50 + i * 47 + 24, 16);
        cairo_line_to(cr, 20 + i * 55 + 28, 70);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0xF26A8A));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);  // the scalloped hem
    for (int i = 0; i < 8; ++i) {
        // Eight half circles of radius 27.5 span 440 px, exactly the awning's lower edge from 20
        // to 460.
        cairo_arc(cr, 20 + 27.5 + i * 55, 70, 27.5, 0, kPi);
        cairo_close_path(cr);
    }
    Fill(cr, Hex(0xF26A8A), 3.5);
    // Frame, glass and two shelves.
    RoundedRect(cr, 40, 96, w - 80, 290, 16);
    FillV(cr, 96, Hex(0xDCA468), 386, Hex(0xAA7040));
    RoundedRect(cr, 62, 114, w - 124, 252, 10);
    FillV(cr, 114, Hex(0xFFF8EC), 366, Hex(0xF4E0C4), 3.5);
    // The shelves' upper edges. ShopStep stands its jars on 226 and its cake stand and cupcakes on
    // 340 with numbers of its own, so moving a shelf means moving those too.
    for (double y : {226.0, 340.0}) {
        cairo_rectangle(cr, 62, y, w - 124, 14);
        Fill(cr, Hex(0xC8884A), 3);
    }
    // The glass's reflections.
    cairo_move_to(cr, 90, 130);
    cairo_line_to(cr, 130, 130);
    cairo_line_to(cr, 84, 210);
    cairo_line_to(cr, 70, 200);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xFFFFFF), 0.55);
    cairo_fill(cr);
    // A faint blue over the whole pane, painted after the shelves so that they appear to be behind
    // the glass.
    RoundedRect(cr, 62, 114, w - 124, 252, 10);
    SetColour(cr, Hex(0xBFE4F0), 0.18);
    cairo_fill(cr);
    if (locked) {
        for (double a : {-0.22, 0.2}) {  // boarded up until the first collection is complete
            // Each plank is turned within its own save and restore, so the second angle doesn't
            // add to the first. They cross at the middle of the window, where the padlock then
            // covers the crossing.
            cairo_save(cr);
            cairo_translate(cr, cx, 240);
            cairo_rotate(cr, a);
            RoundedRect(cr, -200, -22, 400, 44, 8);
            Fill(cr, Hex(0xB08A64), 3.5);
            for (double x : {-180.0, 180.0}) {
                cairo_new_path(cr);
                cairo_arc(cr, x, 0, 5, 0, 2 * kPi);
                SetColour(cr, Hex(0x5A5048));
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
        Padlock(cr, cx, 250, 64);
    }
}

// The decorations each step of the shop window adds, drawn over the window at the same size.
void ShopStep(cairo_t* cr, int step) {
    // Each call draws just the decorations of one step, in the window's own coordinates, so the
    // steps can be laid over it without an offset. Any step other than 1 or 2 takes the last
    // branch.
    const double w = kWindowW, cx = w / 2;
    if (step == 1) {  // a cake stand and two cupcakes on the lower shelf
        cairo_rectangle(cr, cx - 8, 300, 16, 40);
        Fill(cr, Hex(0xDCEEF6), 3);
        Ellipse(cr, cx, 300, 70, 12);
        Fill(cr, Hex(0xDCEEF6), 3);
        cairo_save(cr);
        cairo_translate(cr, cx, 296);
        cairo_scale(cr, 0.36, 0.36);
        // The three transforms put the cake's base point (192, 314) at (cx, 296) on the stand and
        // shrink it about that point. Its half width of 140 becomes about 50 px, within the
        // stand's 70.
        cairo_translate(cr, -kCake / 2.0, -314);
        RoundCake(cr, kCake / 2.0, 314, {{140, 92, Hex(0xF8E0B8), Hex(0xFF8AA0)}}, Hex(0xFFB8CC), 2);
        Strawberry(cr, kCake / 2.0, 190, 30);
        cairo_restore(cr);
        for (double x : {110.0, w - 110}) {
            cairo_save(cr);
            cairo_translate(cr, x, 340);
            cairo_scale(cr, 0.34, 0.34);
            // The cupcake's bottom at 322 lands on the shelf at 340. At 0.34 its 270 px of height
            // become about 92, so it ends near y 248, below the upper shelf's lower edge at 240.
            cairo_translate(cr, -kCake / 2.0, -322);
            Cupcake(cr, kCake / 2.0, 322, Hex(0xFFE07A), x < cx ? Hex(0x6AA8F0) : Hex(0xFFA0BC));
            cairo_restore(cr);
        }
    } else if (step == 2) {  // bunting across the top and jars on the upper shelf
        cairo_new_path(cr);
        cairo_move_to(cr, 66, 122);
        cairo_curve_to(cr, 160, 168, w - 160, 168, w - 66, 122);
        Line(cr, 3);
        const uint32_t flags[] = {0xFFD84A, 0x6AC8E8, 0xF26A8A, 0x8AD878, 0xC8A8F0, 0xFFD84A, 0x6AC8E8};
        for (int i = 0; i < 7; ++i) {
            const double t = (i + 0.5) / 7, x = 66 + t * (w - 132);
            // The height of the cord's curve at t: its ends are at 122 and both control points 46
            // px lower, which reduces to 3 * 46 * t * (1 - t). The middle flag, at t = 0.5, gets
            // 122 + 34.5 + 6 = 162.5. x is simply spaced evenly, which is close to the curve.
            const double y = 122 + 3 * 46 * t * (1 - t) * 1.0 + 6;
            cairo_move_to(cr, x - 18, y - 4);
            cairo_line_to(cr, x + 18, y - 4);
            cairo_line_to(cr, x, y + 30);
            cairo_close_path(cr);
            Fill(cr, Hex(flags[i]), 3);
        }
        for (int i = 0; i < 3; ++i) {
            const double x = 130 + i * 110;
            // The jar ends at 226, the top of the upper shelf. Its lid goes on afterwards and
            // overlaps the glass by 4 px.
            RoundedRect(cr, x - 26, 176, 52, 50, 10);
            FillV(cr, 176, Hex(0xF4FAFF), 226, Hex(0xBCD8E8), 3.5);
            RoundedRect(cr, x - 28, 166, 56, 14, 4);
            Fill(cr, Hex(i == 1 ? 0xF26A8A : 0xFFD84A), 3);
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                // Three balls per jar, the middle one 10 px higher; the colour depends on the jar.
                cairo_arc(cr, x - 12 + k * 12, 208 - (k % 2) * 10, 9, 0, 2 * kPi);
                Fill(cr, Hex(i == 0 ? 0xD8283C : i == 1 ? 0x6A3A9A : 0xB8783E), 2);
            }
        }
    } else {  // a grand tiered cake in the middle and a string of lights
        cairo_save(cr);
        cairo_translate(cr, cx, 338);
        cairo_scale(cr, 0.5, 0.5);
        cairo_translate(cr, -kCake / 2.0, -318);
        // The cake is drawn full size in its own coordinates and halved by the context, with its
        // base point landing at y 338. top is in those same coordinates, so the strawberry has to
        // be placed before the restore.
        const double top = RoundCake(cr, kCake / 2.0, 318,
                                     {{150, 80, Hex(0xFFF4DC), Hex(0xC8A8F0)},
                                      {112, 66, Hex(0xFFF4DC), Hex(0xC8A8F0)},
                                      {76, 56, Hex(0xFFF4DC), Hex(0xC8A8F0)}},
                                     Hex(0xFFFFFF), 12);
        Strawberry(cr, kCake / 2.0, top - 26, 24);
        cairo_restore(cr);
        for (int i = 0; i < 11; ++i) {
            // The lights follow one and a half sine waves, 16 px up and down round y 112, and
            // start and end at that height.
            const double t = i / 10.0, x = 70 + t * (w - 140), y = 112 + 16 * std::sin(t * kPi * 3);
            cairo_new_path(cr);
            cairo_arc(cr, x, y + 8, 7, 0, 2 * kPi);
            Fill(cr, Hex(i % 2 ? 0xFFE07A : 0xFFB0C8), 2.5);
            cairo_new_path(cr);
            // The halo is twice the bulb's radius and goes over it, so it softens the bulb as well
            // as the glass around.
            cairo_arc(cr, x, y + 8, 14, 0, 2 * kPi);
            SetColour(cr, Hex(0xFFF2B0), 0.35);
            cairo_fill(cr);
        }
    }
}

// Has to be called on each new picture before drawing. Round caps give the sprinkles and stalks
// their soft ends, and round joins keep sharp corners from spiking.
void Prepare(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

}  // namespace

void MakeCookbook(const Output& out) {
    nlohmann::ordered_json table;
    table["about"] =
        "The cookbook's art (see docs/design/home-art.md). Cakes by RecipeType member at the recipe's "
        "ImagePath (a recipe's name is its RecipeType member), ingredient icons by IngredientType member "
        "in one folder, the oven's states with its baking frames, the collections' badges, the shop "
        "window and the decorations of each of its steps (same size, drawn over the window).";
    // Every picture here is drawn on this thread: the locked cake's question mark uses the shared font.
    auto save = [&](Image& img, const std::string& path) {
        home::SaveIndexed(out, img, path);
        return path;
    };
    // ordered_json keeps the order of insertion, so the table follows the order of the lists
    // above.
    nlohmann::ordered_json cakes;
    for (const Cake& c : Cakes()) {
        Image img(kCake, kCake);
        Prepare(img.cr());
        c.draw(img.cr());
        cakes[c.type] = save(img, std::string("Images/CookBookCakes/") + c.type);
    }
    table["cakeSize"] = {kCake, kCake};
    table["cakes"] = cakes;
    nlohmann::ordered_json ingredients;
    for (const IngredientIcon& i : Ingredients()) {
        Image img(kIngredient, kIngredient);
        Prepare(img.cr());
        i.draw(img.cr());
        ingredients[i.type] = save(img, std::string("Images/CookBookIngredients/") + i.type);
    }
    table["ingredients"] = ingredients;

    const std::string oven = "Sprites/Cookbook/Oven/";
    nlohmann::ordered_json ovenTable;
    // Draws and saves one oven picture, and returns its path for the table.
    auto ovenPicture = [&](OvenState s, int frame, const std::string& name) {
        Image img(kOvenW, kOvenH);
        Prepare(img.cr());
        Oven(img.cr(), s, frame);
        return save(img, oven + name);
    };
    ovenTable["empty"] = ovenPicture(OvenState::Empty, 0, "oven_empty");
    ovenTable["done"] = ovenPicture(OvenState::Done, 0, "oven_done");
    nlohmann::ordered_json baking = nlohmann::ordered_json::array();
    // Four frames make one full turn of the glow and the heat lines. At the 6 frames a second
    // recorded below, a loop takes two thirds of a second.
    for (int f = 0; f < 4; ++f) baking.push_back(ovenPicture(OvenState::Baking, f, "oven_baking_" + std::to_string(f)));
    ovenTable["baking"] = baking;
    ovenTable["bakingFps"] = 6;
    table["oven"] = ovenTable;

    {
        Image img(kCake, kCake);
        Prepare(img.cr());
        LockedCake(img.cr());
        table["lockedCake"] = save(img, "Sprites/Cookbook/cake_locked");
    }
    nlohmann::ordered_json collections;
    for (const Collection& c : Collections()) {
        const std::string base = std::string("Sprites/Cookbook/Collections/") + c.type;
        Image img(kBadge, kBadge);
        Prepare(img.cr());
        Rosette(img.cr(), Hex(c.colour));
        c.emblem(img.cr());
        const std::string badge = save(img, base);
        // The order matters here: the coloured badge is already saved, the same picture is then
        // greyed, and the padlock comes after that so that it keeps its own colours.
        Greyed(img);
        Padlock(img.cr(), kBadge / 2.0 + 56, kBadge / 2.0 + 40, 40);
        collections[c.type] = {{"badge", badge}, {"locked", save(img, base + "_locked")}};
    }
    table["collections"] = collections;
    {
        Image img(kBadge, kBadge);
        Prepare(img.cr());
        ExclusiveReward(img.cr());
        table["exclusiveReward"] = save(img, "Sprites/Cookbook/exclusive_reward");
    }
    nlohmann::ordered_json window;
    for (bool locked : {true, false}) {
        Image img(kWindowW, kWindowH);
        Prepare(img.cr());
        ShopWindow(img.cr(), locked);
        // The same word serves as table key and file name, so they have to change together.
        window[locked ? "locked" : "window"] = save(img, std::string("Sprites/Cookbook/ShopWindow/") + (locked ? "locked" : "window"));
    }
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    // Counted from 1, as ShopStep expects, and the file names carry the same number.
    for (int step = 1; step <= 3; ++step) {
        Image img(kWindowW, kWindowH);
        Prepare(img.cr());
        ShopStep(img.cr(), step);
        steps.push_back(save(img, "Sprites/Cookbook/ShopWindow/step_" + std::to_string(step)));
    }
    window["steps"] = steps;
    table["shopWindow"] = window;
    // Written last, once all the pictures have been saved and their paths collected.
    home::WriteTable(out.resources / "Sprites/Cookbook/Cookbook.json", table);
}

}  // namespace art::cookbook
