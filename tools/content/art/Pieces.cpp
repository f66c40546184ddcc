// The special pieces' sprites: detachable gems, stones and lava, the ingredients (rolling berries and
// chocolate, nuts in three crack looks) under their glass, the pearl's shell, the path-end holes' snow and
// gummy parts and what they throw, the boss with his clips' poses, his stands and health bar, flowers and
// the dragonfly. 200 px per world unit, like the marbles; every sprite is centred on its ball.
#include "Kit.h"

namespace art {

namespace {

constexpr int kSize = 128;
// The centre of the square sprites in both directions, 64; the shapes on them are given as offsets
// from it.
constexpr double kC = kSize / 2.0;

// Fills and outlines the path the caller has just built, and leaves no path behind. cx, cy and r
// place only the gradient, never the shape: its highlight sits up and to the left, and its darkest
// tone falls at distance r. Callers that scale to get an ellipse restore the matrix first, since
// the 3 px outline would otherwise be stretched too.
void Shaded(cairo_t* cr, double cx, double cy, double r, Rgb body) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    AddStop(p, 0, Lighter(body, 0.45));
    AddStop(p, 0.6, body);
    AddStop(p, 1, Darker(body, 0.35));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Darker(body, 0.55), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Gem(cairo_t* cr) {
    const Rgb body = Hex(0x38d6f0);
    cairo_new_path(cr);
    cairo_move_to(cr, kC - 34, kC - 10);
    cairo_line_to(cr, kC - 18, kC - 32);
    cairo_line_to(cr, kC + 18, kC - 32);
    cairo_line_to(cr, kC + 34, kC - 10);
    cairo_line_to(cr, kC, kC + 36);
    cairo_close_path(cr);
    // The stroke inside clears the outline, so the facet lines below start from an empty path.
    Shaded(cr, kC, kC, 40, body);
    // Facets.
    SetColour(cr, Lighter(body, 0.7), 0.8);
    cairo_set_line_width(cr, 2);
    // One line joins the two side corners, and one runs from each top corner through a point on
    // that line to the lower tip. All of them end on the outline's corners, so a change to the
    // outline has to be repeated here.
    cairo_move_to(cr, kC - 34, kC - 10);
    cairo_line_to(cr, kC + 34, kC - 10);
    cairo_move_to(cr, kC - 18, kC - 32);
    cairo_line_to(cr, kC - 8, kC - 10);
    cairo_line_to(cr, kC, kC + 36);
    cairo_line_to(cr, kC + 8, kC - 10);
    cairo_line_to(cr, kC + 18, kC - 32);
    cairo_stroke(cr);
    GlossEllipse(cr, kC - 8, kC - 18, 14, 0.9);
}

void Stone(cairo_t* cr) {
    Rng rng(41);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * kPi * i / 9;
        // The nine corners lie 40 degrees apart at 29 to 39 px from the centre, and y is flattened
        // by 0.9, which gives an uneven lump instead of a circle.
        const double r = 34 + rng.Uniform(-5, 5);
        const double x = kC + r * std::cos(a), y = kC + r * 0.9 * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    Shaded(cr, kC, kC, 38, Hex(0x8d8a86));
    SetColour(cr, Hex(0x5e5a56), 0.8);
    cairo_set_line_width(cr, 2.5);
    // A single curved crack; the outline is already used up by Shaded, so only this curve is
    // stroked.
    cairo_move_to(cr, kC - 14, kC - 8);
    cairo_curve_to(cr, kC - 4, kC - 2, kC + 2, kC + 8, kC + 14, kC + 10);
    cairo_stroke(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, kC + rng.Uniform(-22, 22), kC + rng.Uniform(-20, 20), rng.Uniform(2, 4), 0, 2 * kPi);
        SetColour(cr, Hex(0x6f6b67), 0.7);
        cairo_fill(cr);
    }
}

void Lava(cairo_t* cr) {
    cairo_arc(cr, kC, kC, 36, 0, 2 * kPi);
    Shaded(cr, kC, kC, 36, Hex(0x5a2318));
    Rng rng(7);
    // Glowing cracks of molten rock.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        const double a = rng.Uniform(0, 2 * kPi);
        cairo_move_to(cr, kC + 6 * std::cos(a), kC + 6 * std::sin(a));
        // The crack runs from 6 to 32 px out, which stays inside the ball's radius of 36. The
        // control points swing 0.4 rad to one side and 0.3 rad to the other, so the crack bends
        // like an S.
        cairo_curve_to(cr, kC + 18 * std::cos(a + 0.4), kC + 18 * std::sin(a + 0.4), kC + 24 * std::cos(a - 0.3),
                       kC + 24 * std::sin(a - 0.3), kC + 32 * std::cos(a), kC + 32 * std::sin(a));
        SetColour(cr, Hex(0xff8a1e), 0.55);
        cairo_set_line_width(cr, 9);
        // The wide translucent orange goes down first and keeps the path, so that the narrow
        // yellow line lies along its middle and the orange shows as a glow on both sides.
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xffe066));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
}

void Strawberry(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kC, kC + 34);
    // Two mirrored curves: down the left side from the tip to the dent at the top, then back along
    // the right side to the tip.
    cairo_curve_to(cr, kC - 40, kC + 6, kC - 34, kC - 26, kC, kC - 20);
    cairo_curve_to(cr, kC + 34, kC - 26, kC + 40, kC + 6, kC, kC + 34);
    Shaded(cr, kC, kC, 36, Hex(0xe8303a));
    Rng rng(5);
    for (int i = 0; i < 14; ++i) {
        const double x = kC + rng.Uniform(-22, 22), y = kC + rng.Uniform(-12, 22);
        // Drops seeds that would fall outside the narrowing lower part. At 20 px below the centre
        // the limit is 26 - 12 = 14 px to each side, while at 12 px above it is 33.2, which lets
        // the whole range of 22 through. So 14 is the upper limit of seeds, not their exact
        // number.
        if (std::abs(x - kC) > 26 - (y - kC) * 0.6) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 1.6);
        cairo_arc(cr, 0, 0, 1.8, 0, 2 * kPi);
        // The path keeps its stretched form after the restore, because cairo transforms points
        // when they are added. The seed stays 1.8 px by 2.88 px in half-size.
        cairo_restore(cr);
        SetColour(cr, Hex(0xffe27a));
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kC, kC - 22);
        // Fans the five leaves around straight up: i = 2 points up, and i = 0 and i = 4 lean 1.1
        // rad to either side.
        cairo_rotate(cr, -kPi / 2 + (i - 2) * 0.55);
        cairo_scale(cr, 16, 6);
        // Centre and radius are both 0.6, so the ellipse starts at the pivot and grows outwards.
        // After the scale by 16 the leaf is 19.2 px long, and turning it swings it around its
        // root.
        cairo_arc(cr, 0.6, 0, 0.6, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, Hex(0x3aa845));
        cairo_fill(cr);
    }
}

void Chocolate(cairo_t* cr) {
    RoundedRect(cr, kC - 30, kC - 24, 60, 48, 7);
    Shaded(cr, kC, kC, 38, Hex(0x6b3b1f));
    SetColour(cr, Hex(0x4a2612), 0.9);
    cairo_set_line_width(cr, 2.5);
    for (int i = 1; i < 3; ++i) {
        // The grooves fall at 10 px left and right of the centre, and with the level one below
        // they split the 60 by 48 bar into six equal pieces. They stop 2 px short of the edge to
        // leave the outline clear.
        cairo_move_to(cr, kC - 30 + 20 * i, kC - 22);
        cairo_line_to(cr, kC - 30 + 20 * i, kC + 22);
    }
    cairo_move_to(cr, kC - 28, kC);
    cairo_line_to(cr, kC + 28, kC);
    cairo_stroke(cr);
    GlossEllipse(cr, kC - 10, kC - 12, 12, 0.5);
}

void Blackberry(cairo_t* cr) {
    Rng rng(9);
    // The rings have 4, 8 and 12 beads at radii 0, 11 and 22. Each ring is turned by a further 0.4
    // rad so that the beads do not line up in spokes, and the outer rings are painted over the
    // inner ones.
    for (int ring = 0; ring < 3; ++ring)
        for (int i = 0; i < 4 + ring * 4; ++i) {
            const double a = 2 * kPi * i / (4 + ring * 4) + ring * 0.4;
            const double r = ring * 11.0;
            cairo_arc(cr, kC + r * std::cos(a), kC + 2 + r * std::sin(a) * 1.1, 8.5, 0, 2 * kPi);
            // Shading bead by bead gives each its own highlight and dark outline, which is what
            // separates them.
            Shaded(cr, kC + r * std::cos(a), kC + r * std::sin(a), 9, Mix(Hex(0x3a1a4a), Hex(0x5a2a6e), rng.Uniform()));
        }
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kC, kC - 30);
        // Three leaves, made like the strawberry's: the middle one points up and the others lean
        // 0.7 rad to each side.
        cairo_rotate(cr, -kPi / 2 + (i - 1) * 0.7);
        cairo_scale(cr, 12, 5);
        cairo_arc(cr, 0.6, 0, 0.6, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, Hex(0x3aa845));
        cairo_fill(cr);
    }
}

// A nut with `cracks` cracks (0 intact, 2 nearly open).
void Nut(cairo_t* cr, Rgb shell, bool walnut, int cracks) {
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    // The walnut comes out wider than tall, 36 by 33.12 px in half-size, and the other nut the
    // other way round.
    cairo_scale(cr, walnut ? 1.0 : 0.92, walnut ? 0.92 : 1.0);
    cairo_arc(cr, 0, 0, 36, 0, 2 * kPi);
    cairo_restore(cr);
    Shaded(cr, kC, kC, 36, shell);
    SetColour(cr, Darker(shell, 0.4), 0.8);
    cairo_set_line_width(cr, 2.5);
    // The walnut gets a wavy seam down the middle and a mirrored groove on each side, i being the
    // sign of x. The other nut gets one arc that marks its cap. The stroke after the branch draws
    // whichever path was built.
    if (walnut) {
        cairo_move_to(cr, kC, kC - 34);
        cairo_curve_to(cr, kC - 6, kC - 10, kC + 6, kC + 10, kC, kC + 34);
        for (int i = -1; i <= 1; i += 2) {
            cairo_move_to(cr, kC + 12 * i, kC - 26);
            cairo_curve_to(cr, kC + 22 * i, kC - 8, kC + 8 * i, kC + 8, kC + 18 * i, kC + 24);
        }
    } else {
        cairo_move_to(cr, kC - 22, kC - 22);
        cairo_curve_to(cr, kC - 8, kC - 30, kC + 8, kC - 30, kC + 22, kC - 22);
    }
    cairo_stroke(cr);
    GlossEllipse(cr, kC - 10, kC - 14, 13, 0.6);
    // Offsets from the centre, six points for each crack. There are two cracks in the table, so
    // the cracks argument must lie between 0 and 2.
    const double crack[2][6][2] = {{{-20, -6}, {-10, 2}, {-14, 10}, {-2, 16}, {-6, 26}, {4, 30}},
                                   {{24, -14}, {14, -4}, {20, 4}, {8, 10}, {14, 20}, {4, 24}}};
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Cracks are added in table order, so a nut with two still shows the first one in the same
    // place and the damage seems to grow from look to look.
    for (int c = 0; c < cracks; ++c) {
        cairo_move_to(cr, kC + crack[c][0][0], kC + crack[c][0][1]);
        for (int i = 1; i < 6; ++i) cairo_line_to(cr, kC + crack[c][i][0], kC + crack[c][i][1]);
        // The pale line is twice as wide as the dark one laid over it, so 1.25 px of it remains on
        // each side as the broken shell's light edge.
        SetColour(cr, Hex(0xfff2cc), 0.7);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0x2a160a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void Glass(cairo_t* cr) {
    cairo_arc(cr, kC, kC, 58, 0, 2 * kPi);
    // The gradient starts at radius 40, and its clear first stop also covers everything inside, so
    // what lies under the glass stays visible. The disc ends at 58, which is offset 0.9, so the
    // rim reaches an alpha of about 0.43 and not the last stop's 0.6.
    cairo_pattern_t* p = cairo_pattern_create_radial(kC, kC, 40, kC, kC, 60);
    AddStop(p, 0, Hex(0xffffff), 0.0);
    AddStop(p, 0.8, Hex(0xdff4ff), 0.25);
    AddStop(p, 1, Hex(0xffffff), 0.6);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    GlossEllipse(cr, kC, kC, 58, 0.8);
}

void PearlShell(cairo_t* cr) {
    cairo_arc(cr, kC, kC, 60, 0, 2 * kPi);
    // Unlike the glass, this is tinted all over: the alpha falls from 0.55 at the highlight to
    // 0.35 and rises to 0.7 at the rim. The highlight is off centre, up and to the left, in line
    // with Shaded.
    cairo_pattern_t* p = cairo_pattern_create_radial(kC - 15, kC - 18, 6, kC, kC, 60);
    AddStop(p, 0, Hex(0xffffff), 0.55);
    AddStop(p, 0.7, Hex(0xf2ecff), 0.35);
    AddStop(p, 1, Hex(0xcfc4e8), 0.7);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void SnowBall(cairo_t* cr) {
    cairo_arc(cr, kC, kC, 30, 0, 2 * kPi);
    Shaded(cr, kC, kC, 30, Hex(0xeef8ff));
    Rng rng(3);
    for (int i = 0; i < 7; ++i) {
        // Even a speck in the far corner of the range stays on the ball: 18 * 1.414 + 4 is about
        // 29.5, under the radius of 30.
        cairo_arc(cr, kC + rng.Uniform(-18, 18), kC + rng.Uniform(-18, 18), rng.Uniform(2, 4), 0, 2 * kPi);
        SetColour(cr, Hex(0xb8dcf5), 0.8);
        cairo_fill(cr);
    }
}

void GummyBlob(cairo_t* cr) {
    cairo_new_path(cr);
    for (int i = 0; i <= 12; ++i) {
        const double a = 2 * kPi * i / 12;
        // Even points lie 25 px out and odd ones 33, which makes six bumps. Point 12 repeats point
        // 0, so the number of steps has to stay even for the radii to meet there.
        const double r = 28 + (i % 2 ? 5 : -3);
        if (i == 0) cairo_move_to(cr, kC + r * std::cos(a), kC + r * std::sin(a));
        else cairo_line_to(cr, kC + r * std::cos(a), kC + r * std::sin(a));
    }
    cairo_close_path(cr);
    Shaded(cr, kC, kC, 32, Hex(0xf2a81d));
    GlossEllipse(cr, kC - 6, kC - 8, 14, 0.9);
}

// The snow over the hole's rim (up) and the snow in it (down); 256 x 128.
void HoleSnow(cairo_t* cr, bool up) {
    // Each half has its own seed, so the snow below is not a mirror image of the snow above.
    Rng rng(up ? 11 : 12);
    for (int i = 0; i < 16; ++i) {
        // With y pointing down, the angles from pi to 2 pi trace the upper half of the rim and
        // those from 0 to pi the lower half. Dividing by 15 for 16 puffs puts one on each end.
        const double a = up ? kPi + kPi * i / 15 : kPi * i / 15;
        cairo_arc(cr, 128 + 96 * std::cos(a), 64 + 44 * std::sin(a), rng.Uniform(12, 20), 0, 2 * kPi);
        // The gradient keeps radius 20 whatever size the puff got, so the smaller puffs end before
        // its darkest tone and look lighter at the edge.
        Shaded(cr, 128 + 96 * std::cos(a), 64 + 44 * std::sin(a), 20, Hex(0xf4fbff));
    }
}

void HoleGummy(cairo_t* cr, bool heap) {
    // The heap is one flat mound, 160 by 80 px, and leaves early; the drips along the rim belong
    // to the other picture only.
    if (heap) {
        cairo_save(cr);
        cairo_translate(cr, 128, 70);
        cairo_scale(cr, 80, 40);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Shaded(cr, 128, 70, 60, Hex(0xe89a14));
        GlossEllipse(cr, 110, 55, 28, 0.8);
        return;
    }
    for (int i = 0; i < 12; ++i) {
        const double a = kPi + kPi * i / 11;
        cairo_save(cr);
        cairo_translate(cr, 128 + 96 * std::cos(a), 64 + 44 * std::sin(a));
        cairo_scale(cr, 1, 1.6);
        // The centre is moved down by 4 before the stretch by 1.6, so a drop reaches from 9.6 px
        // above its point on the rim to 22.4 px below it and seems to hang.
        cairo_arc(cr, 0, 4, 10, 0, 2 * kPi);
        cairo_restore(cr);
        Shaded(cr, 128 + 96 * std::cos(a), 64 + 44 * std::sin(a), 14, Hex(0xf2a81d));
    }
}

// The boss: a round purple goblin-owl with a crown, in a pose. 256 x 256 (1.28 world units).
enum class Pose { Idle, Jump, Hit, Lose };
// Painted from back to front: feet, body, belly, arms, eyes, beak, crown and, for a hit, stars.
// Each part covers the ones before it, so the order matters. The poses share one centre and differ
// only in colours, offsets and the eyes. In the loops over s, -1 is the left side and 1 the right.
void Boss(cairo_t* cr, Pose pose) {
    const double cx = 128, cy = 140;
    const Rgb body = pose == Pose::Hit ? Hex(0xc25a8a) : Hex(0x7a4bc2);
    // Feet.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        // In the jump the feet sit 8 px higher under the body.
        cairo_translate(cr, cx + 30 * s, cy + (pose == Pose::Jump ? 72 : 80));
        cairo_scale(cr, 22, 10);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Shaded(cr, cx + 30 * s, cy + 80, 22, Hex(0xf0a030));
    }
    // Body.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The jump stretches the body to 71.76 by 84.24 px in half-size, narrower and taller than the
    // round 78 of the other poses.
    cairo_scale(cr, pose == Pose::Jump ? 0.92 : 1.0, pose == Pose::Jump ? 1.08 : 1.0);
    cairo_arc(cr, 0, 0, 78, 0, 2 * kPi);
    cairo_restore(cr);
    Shaded(cr, cx, cy, 80, body);
    // Belly.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 28);
    cairo_scale(cr, 46, 40);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, Lighter(body, 0.55));
    cairo_fill(cr);
    // Arms.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + 74 * s, cy + (pose == Pose::Jump ? -26 : 10));
        // Multiplying by s turns the two arms in opposite directions, so they stay mirror images.
        cairo_rotate(cr, s * (pose == Pose::Jump ? -0.9 : 0.5));
        cairo_scale(cr, 14, 30);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, Darker(body, 0.15));
        cairo_fill(cr);
    }
    // Eyes.
    for (int s = -1; s <= 1; s += 2) {
        const double ex = cx + 28 * s, ey = cy - 22;
        cairo_arc(cr, ex, ey, 22, 0, 2 * kPi);
        SetColour(cr, Hex(0xffffff));
        cairo_fill_preserve(cr);
        SetColour(cr, Darker(body, 0.6));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Hit and Lose share the crossed-out eyes. The round line cap set here is not undone, so
        // in these poses it also applies to the brows and the later strokes.
        if (pose == Pose::Hit || pose == Pose::Lose) {
            cairo_set_line_width(cr, 5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, ex - 10, ey - 10);
            cairo_line_to(cr, ex + 10, ey + 10);
            cairo_move_to(cr, ex + 10, ey - 10);
            cairo_line_to(cr, ex - 10, ey + 10);
            SetColour(cr, Hex(0x2a1438));
            cairo_stroke(cr);
        } else {
            // The pupils sit 3 px outwards and 4 px down, and the glint is a further 3 px
            // outwards. The sign s keeps both eyes symmetrical.
            cairo_arc(cr, ex + 3 * s, ey + 4, 10, 0, 2 * kPi);
            SetColour(cr, Hex(0x2a1438));
            cairo_fill(cr);
            cairo_arc(cr, ex + 6 * s, ey, 3.5, 0, 2 * kPi);
            SetColour(cr, Hex(0xffffff));
            cairo_fill(cr);
        }
        // Brows.
        cairo_move_to(cr, ex - 18, ey - 28 + (s > 0 ? 6 : 0));
        cairo_line_to(cr, ex + 18, ey - 28 + (s > 0 ? 0 : 6));
        SetColour(cr, Hex(0x2a1438));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    // Beak or mouth.
    cairo_move_to(cr, cx - 12, cy + 2);
    cairo_line_to(cr, cx + 12, cy + 2);
    // A hit pulls the beak's tip down by 8 px, as if it were opened.
    cairo_line_to(cr, cx, cy + (pose == Pose::Hit ? 26 : 18));
    cairo_close_path(cr);
    Shaded(cr, cx, cy + 10, 16, Hex(0xf0a030));
    // Crown.
    cairo_move_to(cr, cx - 34, cy - 66);
    cairo_line_to(cr, cx - 40, cy - 104);
    cairo_line_to(cr, cx - 18, cy - 84);
    cairo_line_to(cr, cx, cy - 112);
    cairo_line_to(cr, cx + 18, cy - 84);
    cairo_line_to(cr, cx + 40, cy - 104);
    cairo_line_to(cr, cx + 34, cy - 66);
    cairo_close_path(cr);
    Shaded(cr, cx, cy - 86, 40, Hex(0xffcf3a));
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, cx + 20 * i, cy - 74, 5, 0, 2 * kPi);
        SetColour(cr, i == 0 ? Hex(0xe8303a) : Hex(0x38d6f0));
        cairo_fill(cr);
    }
    if (pose == Pose::Hit)
        for (int i = 0; i < 5; ++i) {
            // The stars stand 30 px apart from x 68 to 188 and alternate between y 20 and 34,
            // which keeps them on the picture above and around the crown.
            Star(cr, cx - 60 + 30 * i, cy - 120 + (i % 2) * 14, 10, 4, 5);
            SetColour(cr, Hex(0xfff07a));
            cairo_fill(cr);
        }
}

// A stand: a round stone pedestal, 256 x 128.
void BossStand(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 128, 74);
    cairo_scale(cr, 110, 40);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Shaded(cr, 128, 74, 110, Hex(0x8f7fb0));
    cairo_save(cr);
    // The lighter top is a smaller ellipse set 12 px higher. Both ellipses start at y 34 at the
    // back, but in front the top ends at 90 and the base at 114, so 24 px of the side shows and
    // gives the stand its height.
    cairo_translate(cr, 128, 62);
    cairo_scale(cr, 96, 28);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, Hex(0xb9acd6));
    cairo_fill(cr);
}

void Bar(cairo_t* cr, bool fill) {
    // Both pictures use the same rectangle, so the fill lies exactly over the back. The 2 px
    // margin leaves room for the outer half of the 3 px outline.
    RoundedRect(cr, 2, 2, 176, 24, 12);
    if (fill) {
        // Runs from the bar's top edge to its bottom edge, so the whole range of the colours is
        // visible.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 26);
        AddStop(p, 0, Hex(0x9cf06a));
        AddStop(p, 1, Hex(0x3aa845));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        SetColour(cr, Hex(0x2a1438), 0.8);
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xffffff), 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void Flower(cairo_t* cr, Rgb petal) {
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kC, kC);
        cairo_rotate(cr, 2 * kPi * i / 6);
        cairo_scale(cr, 30, 15);
        // The circle touches the origin, so each petal begins at the flower's centre and reaches
        // 60 px out, just inside the picture's 64.
        cairo_arc(cr, 1, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        // Each petal is shaded before the next is built, so its outline stays visible where the
        // next one overlaps it.
        Shaded(cr, kC, kC, 40, petal);
    }
    // Comes last to hide the point where the petals meet.
    cairo_arc(cr, kC, kC, 14, 0, 2 * kPi);
    Shaded(cr, kC, kC, 14, Hex(0xffcf3a));
}

void Dragonfly(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2)
        for (int w = 0; w < 2; ++w) {
            cairo_save(cr);
            cairo_translate(cr, kC, kC - 8 + w * 14);
            cairo_rotate(cr, s * (0.25 + w * 0.3));
            cairo_scale(cr, 38, 10);
            // The centre moves one radius to the side s, so the wing's inner end lies on the
            // body's axis and turns around it. The second pair starts 14 px lower and tilts more,
            // 0.55 rad against 0.25.
            cairo_arc(cr, s * 1.0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColour(cr, Hex(0xc8f0ff), 0.6);
            cairo_fill_preserve(cr);
            SetColour(cr, Hex(0x4a8ab8), 0.8);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    // Body and head follow the wings so that they cover the wing roots.
    RoundedRect(cr, kC - 5, kC - 18, 10, 54, 5);
    Shaded(cr, kC, kC, 20, Hex(0x2aa6a0));
    cairo_arc(cr, kC, kC - 22, 9, 0, 2 * kPi);
    Shaded(cr, kC, kC - 22, 9, Hex(0x1f7f7a));
}

void Firefly(cairo_t* cr) {
    cairo_arc(cr, kC, kC, 40, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(kC, kC, 4, kC, kC, 40);
    // The last stop's alpha is 0 at the disc's own radius, so the halo melts into whatever is
    // behind it. Wings and body are painted over it afterwards.
    AddStop(p, 0, Hex(0xfffbd0), 1.0);
    AddStop(p, 0.35, Hex(0xffe45a), 0.7);
    AddStop(p, 1, Hex(0xffc21a), 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, kC + 9 * s, kC - 8);
        cairo_rotate(cr, s * 0.5);
        cairo_scale(cr, 10, 5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColour(cr, Hex(0xffffff), 0.7);
        cairo_fill(cr);
    }
    cairo_arc(cr, kC, kC + 2, 6, 0, 2 * kPi);
    SetColour(cr, Hex(0x5a4a1a));
    cairo_fill(cr);
}

void SwapOverlay(cairo_t* cr) {
    for (int i = 0; i < 2; ++i) {
        // Adding i turns the arc by half a circle: one runs from 0.1 pi to 0.8 pi, the other from
        // 1.1 pi to 1.8 pi. The two gaps are 54 degrees each, a little less once the round caps
        // are added.
        cairo_arc(cr, kC, kC, 48, kPi * (0.1 + i), kPi * (0.8 + i));
        SetColour(cr, Hex(0xffffff), 0.85);
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

}  // namespace

void MakePieces(const Output& out, nlohmann::ordered_json& table) {
    const std::string dir = "Sprites/Pieces/";
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    // Hands back the result of Save instead of storing it, because some entries are single sprites
    // and others are lists. draw is called before the return, so the lambdas below may capture
    // loop variables by reference.
    auto make = [&](const std::string& name, int w, int h, const std::function<void(cairo_t*)>& draw) {
        Image img(w, h);
        draw(img.cr());
        return out.Save(img, dir + name);
    };
    sprites["gem"] = make("gem", kSize, kSize, Gem);
    sprites["stone"] = make("stone", kSize, kSize, Stone);
    sprites["lava"] = make("lava", kSize, kSize, Lava);
    sprites["strawberry"] = make("strawberry", kSize, kSize, Strawberry);
    sprites["chocolate"] = make("chocolate", kSize, kSize, Chocolate);
    sprites["blackberry"] = make("blackberry", kSize, kSize, Blackberry);
    sprites["glass"] = make("glass", kSize, kSize, Glass);
    // Crack looks by hits left: entry 0 one hit left (two cracks), entry 2 intact.
    for (const char* nut : {"hazelnut", "walnut"}) {
        const bool walnut = std::string(nut) == "walnut";
        const Rgb shell = walnut ? Hex(0xb48a5a) : Hex(0xa8642e);
        // The order of the loop sets the list's index, which is left - 1. For left = 2 the file
        // ends in _2, the entry is number 1 and the nut has 3 - 2 = 1 crack. The first push_back
        // turns the empty entry into an array.
        for (int left = 1; left <= 3; ++left)
            sprites[nut].push_back(make(std::string(nut) + "_" + std::to_string(left), kSize, kSize,
                                        [&](cairo_t* cr) { Nut(cr, shell, walnut, 3 - left); }));
    }
    sprites["pearlShell"] = make("pearl_shell", kSize, kSize, PearlShell);
    sprites["snowBall"] = make("snow_ball", kSize, kSize, SnowBall);
    sprites["gummyBlob"] = make("gummy_blob", kSize, kSize, GummyBlob);
    sprites["holeSnowUp"] = make("hole_snow_up", 256, kSize, [](cairo_t* cr) { HoleSnow(cr, true); });
    sprites["holeSnowDown"] = make("hole_snow_down", 256, kSize, [](cairo_t* cr) { HoleSnow(cr, false); });
    sprites["holeGummyUp"] = make("hole_gummy_up", 256, kSize, [](cairo_t* cr) { HoleGummy(cr, false); });
    sprites["gummyHeap"] = make("gummy_heap", 256, kSize, [](cairo_t* cr) { HoleGummy(cr, true); });
    sprites["bossIdle"] = make("boss_idle", 256, 256, [](cairo_t* cr) { Boss(cr, Pose::Idle); });
    sprites["bossJump"] = make("boss_jump", 256, 256, [](cairo_t* cr) { Boss(cr, Pose::Jump); });
    sprites["bossHit"] = make("boss_hit", 256, 256, [](cairo_t* cr) { Boss(cr, Pose::Hit); });
    sprites["bossLose"] = make("boss_lose", 256, 256, [](cairo_t* cr) { Boss(cr, Pose::Lose); });
    sprites["bossStand"] = make("boss_stand", 256, kSize, BossStand);
    sprites["bossBarBack"] = make("boss_bar_back", 180, 28, [](cairo_t* cr) { Bar(cr, false); });
    sprites["bossBarFill"] = make("boss_bar_fill", 180, 28, [](cairo_t* cr) { Bar(cr, true); });
    const Rgb petals[] = {Hex(0xff7ab8), Hex(0x9c7aff), Hex(0xff9f43)};
    // List index, file suffix and petal colour all share i; a further colour needs the loop's
    // limit raised as well.
    for (int i = 0; i < 3; ++i)
        sprites["flowers"].push_back(
            make("flower_" + std::to_string(i), kSize, kSize, [&](cairo_t* cr) { Flower(cr, petals[i]); }));
    sprites["dragonfly"] = make("dragonfly", kSize, kSize, Dragonfly);
    sprites["firefly"] = make("firefly", kSize, kSize, Firefly);
    sprites["swap"] = make("swap", kSize, kSize, SwapOverlay);
    table["about"] = "The special pieces' sprites by name (lists: crack looks by hits left, flower pictures). "
                     "200 px per world unit, centred on the ball. See tools/content/art/README.md.";
    table["sprites"] = sprites;
}

}  // namespace art
