// The garden's furniture: the house front, the terrace, the lawn and what stands on it.
#include "Home.h"

namespace art::home {

namespace {

// A point on a cubic Bezier curve.
Vec Bez(Vec a, Vec b, Vec c, Vec d, double t) {
    // The four terms are the Bernstein weights of a cubic, and they sum to 1. At t = 0 the result
    // is exactly a and at t = 1 exactly d; b and c only pull the curve. At t = 0.5 the weights are
    // 1/8, 3/8, 3/8 and 1/8. Equal steps of t are not equal distances along the curve.
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// ---- garden_pathway -------------------------------------------------------------------------------

const Vec kPathOrigin{-1.85, -3.6};

// Draws the path from the gate to the terrace edge below the door. The four looks share one curve:
// band() strokes it as a ribbon, and Bez() finds points on the same curve for stones, bricks and
// pebbles. Both must use the same a, b, c and d, or the stones drift off the ribbon.
void Pathway(cairo_t* cr, const Style& s) {
    // The end points come from the shared gate, fence, door and terrace constants. Subtracting
    // kPathOrigin makes them local, because GardenSlots places the piece at that origin. b lies
    // 1.5 straight above a and c lies 1.5 straight below d, so the path leaves the gate and
    // reaches the terrace at a right angle. d is declared before c because c is computed from it.
    const Vec a{kGateX - kPathOrigin.x, kFenceY - 0.1 - kPathOrigin.y}, b{a.x, a.y + 1.5},
        d{kDoorX - kPathOrigin.x, kTerraceFront + 0.2 - kPathOrigin.y}, c{d.x, d.y - 1.5};
    // Strokes the whole curve once with the given width. Two calls with shrinking widths give the
    // track an edge: 0.92 and then 0.8 leave 0.06 of the first colour showing on either side.
    auto band = [&](double width, Rgb colour, double alpha) {
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
        Stroke(cr, colour, width, alpha);
    };
    // The seed depends on the version alone, so one look gets the same scatter whenever it is
    // drawn. The numbers are taken in sequence: adding or removing a Uniform() call moves
    // everything drawn after it in that version.
    Rng rng(101 + s.version);
    const int steps = 26;
    switch (s.version) {
        case 0:  // a muddy track with puddles and a few broken stones
            band(0.92, Hex(0x8C6E4E), 1.0);
            band(0.8, Hex(0xA68560), 1.0);
            // i runs 2, 5, 8 and so on to 23, which gives eight stones between about 8% and 88% of
            // the curve. The step is odd, so i % 2 flips from one stone to the next and the two
            // greys alternate.
            for (int i = 2; i < steps; i += 3) {
                Vec p = Bez(a, b, c, d, double(i) / steps);
                // This is how ellipses are made throughout: translate and scale, add a unit
                // circle, then restore before painting. Cairo does not keep the path in the saved
                // state, so the squashed circle survives the restore, while a stroke made
                // afterwards uses an unsquashed pen. Painting before the restore would give an
                // outline of uneven width.
                cairo_save(cr);
                cairo_translate(cr, p.x + rng.Uniform(-0.2, 0.2), p.y);
                cairo_scale(cr, rng.Uniform(0.1, 0.2), rng.Uniform(0.05, 0.09));
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                if (i % 2)
                    Ink(cr, Hex(0x9FA8A6), kLine * 0.6);
                else
                    Ink(cr, Hex(0xA39A8C), kLine * 0.6);
            }
            // i takes 4, 11, 18 and 25, so there are four of these. They have a fixed size, no
            // outline and an opacity of 0.75, which lets the mud show through. Drawn after the
            // stones, they cover a stone where the two meet.
            for (int i = 4; i < steps; i += 7) {
                Vec p = Bez(a, b, c, d, double(i) / steps);
                cairo_save(cr);
                cairo_translate(cr, p.x + 0.15, p.y + 0.05);
                cairo_scale(cr, 0.22, 0.08);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                SetColour(cr, Hex(0x8FA3A8), 0.75);
                cairo_fill(cr);
            }
            break;
        case 1:  // grey flagstones
            band(0.9, Hex(0xB8B0A0), 0.55);
            // The bound is inclusive, so the 27 rows cover both ends of the curve, with one stone
            // to the left and one to the right in each row.
            for (int i = 0; i <= steps; ++i) {
                Vec p = Bez(a, b, c, d, double(i) / steps);
                for (int k = -1; k <= 1; k += 2) {
                    // w and h are half sizes, as the rectangle below runs from -w to w. Stones sit
                    // 0.19 off the centre line and reach 0.18 to 0.26 inwards, so the two of a row
                    // roughly meet in the middle.
                    const double w = rng.Uniform(0.18, 0.26), h = rng.Uniform(0.09, 0.13);
                    cairo_save(cr);
                    cairo_translate(cr, p.x + k * 0.19 + rng.Uniform(-0.03, 0.03), p.y);
                    RoundedRect(cr, -w, -h, 2 * w, 2 * h, 0.05);
                    cairo_restore(cr);
                    Ink(cr, Mix(Hex(0xC9C2B4), Hex(0xDAD4C8), rng.Uniform(0, 1)), kLine * 0.7);
                }
            }
            break;
        case 2:  // red bricks laid across the path
            band(0.96, Hex(0xB8654A), 1.0);
            // Twice as many steps as in the other looks, because the bricks are shallow: 53 rows
            // from end to end.
            for (int i = 0; i <= steps * 2; ++i) {
                Vec p = Bez(a, b, c, d, double(i) / (steps * 2));
                // Bricks repeat every 0.2, so moving odd and even rows by 0.1 in opposite
                // directions puts the joints of one row over the middle of the bricks in the next.
                const double off = (i % 2) ? 0.1 : -0.1;
                for (int k = -2; k <= 2; ++k) {
                    const double x = p.x + k * 0.2 + off;
                    // Cuts the row to the width of the path. With off = 0.1 the five offsets are
                    // -0.3, -0.1, 0.1, 0.3 and 0.5, and the last is dropped; with off = -0.1 the
                    // first is dropped. Four bricks remain, reaching 0.39 from the centre, inside
                    // the band's half width of 0.48.
                    if (std::abs(x - p.x) > 0.42) continue;
                    RoundedRect(cr, x - 0.09, p.y - 0.045, 0.18, 0.09, 0.015);
                    Ink(cr, Mix(Hex(0xE07E5E), Hex(0xD06A50), (i + k) % 3 / 2.0), kLine * 0.5);
                }
            }
            break;
        default:  // pastel stepping stones on fine pebbles
            band(0.94, Hex(0xEADFD6), 1.0);
            // Pebbles are strewn by a random t rather than stepped along the curve, and pushed up
            // to 0.4 sideways, which keeps them within the band's half width of 0.47 wherever the
            // path runs upright.
            for (int i = 0; i < 140; ++i) {
                Vec p = Bez(a, b, c, d, rng.Uniform(0, 1));
                cairo_arc(cr, p.x + rng.Uniform(-0.4, 0.4), p.y + rng.Uniform(-0.05, 0.05),
                          rng.Uniform(0.015, 0.03), 0, 2 * kPi);
                SetColour(cr, Hex(i % 3 == 0 ? 0xD8C8F0 : i % 3 == 1 ? 0xF6CBD8 : 0xFFFFFF), 0.9);
                cairo_fill(cr);
            }
            // Laid after the pebbles so that the stones cover them. i is odd throughout, 1 to 25,
            // which makes thirteen stones.
            for (int i = 1; i < steps; i += 2) {
                Vec p = Bez(a, b, c, d, double(i) / steps);
                cairo_save(cr);
                cairo_translate(cr, p.x, p.y);
                cairo_scale(cr, 0.26, 0.13);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                // For odd i the remainder is either 1 or 3, so testing for 1 alternates the two
                // paints: i = 1 gives paint, 3 gives paint2, 5 gives paint again. A test on i % 2
                // would give a single colour here.
                Ink(cr, i % 4 == 1 ? s.paint : s.paint2, kLine * 0.7);
            }
            break;
    }
}

// ---- garden_cafedoor --------------------------------------------------------------------------------

void CafeDoor(cairo_t* cr, const Style& s) {
    // The door is drawn around x = 0 with y = 0 at the foot of the wall and y growing upwards.
    // Layers go from back to front: step, frame, leaf, fittings and, on a worn door, the damage.
    // CafeDoorOpen draws this picture first and paints over its middle, so a change of outline
    // here has to be made there too.
    const double w = kDoorWidth, h = kDoorHeight;
    // Step and frame.
    RoundedRect(cr, -w / 2 - 0.12, -0.06, w + 0.24, 0.12, 0.03);
    Ink(cr, s.worn ? Hex(0x9C968C) : s.stone);
    cairo_new_path(cr);
    // Half the width of the frame, which stands 0.1 proud of the door on each side. It doubles as
    // the radius of the arch, and the arch centre is set one radius below h + 0.08, so round and
    // square frames reach the same height.
    const double frameR = w / 2 + 0.1;
    cairo_move_to(cr, -frameR, 0.04);
    if (s.version == 1 || s.version == 3) {
        cairo_line_to(cr, -frameR, h + 0.08 - frameR);
        // Going from pi down to 0 passes through pi/2, which points up here, so the arc bulges
        // upwards. cairo_arc with the same angles would go round the lower side. The line above
        // ends exactly where the arc starts, so no stray segment joins them.
        cairo_arc_negative(cr, 0, h + 0.08 - frameR, frameR, kPi, 0);
    } else {
        cairo_line_to(cr, -frameR, h + 0.08);
        cairo_line_to(cr, frameR, h + 0.08);
    }
    cairo_line_to(cr, w / 2 + 0.1, 0.04);
    cairo_close_path(cr);
    Ink(cr, s.worn ? Hex(0x8A7764) : s.woodDark);
    // The door leaf (two for the fresh look).
    auto leafPath = [&](double x0, double x1) {
        // Only builds the outline between x0 and x1; the caller fills it. The two looks with an
        // arch use a single leaf of full width, so the radius, half the leaf width, makes one arch
        // across the whole doorway.
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 0.06);
        if (s.version == 1 || s.version == 3) {
            cairo_line_to(cr, x0, h - (x1 - x0) / 2);
            cairo_arc_negative(cr, (x0 + x1) / 2, h - (x1 - x0) / 2, (x1 - x0) / 2, kPi, 0);
        } else {
            cairo_line_to(cr, x0, h);
            cairo_line_to(cr, x1, h);
        }
        cairo_line_to(cr, x1, 0.06);
        cairo_close_path(cr);
    };
    // Wear comes before the version in this choice, so a worn door takes the drab colour whatever
    // its version. CafeDoorOpen repeats the same expression for the leaf that has swung in, and
    // the two must stay equal or the door changes colour as it opens.
    const Rgb leaf = s.worn ? Hex(0x8E8A78) : s.version == 1 ? s.wood : s.paint;
    if (s.version == 2) {
        // The leaves stop at -0.01 and 0.01, which leaves a dark seam 0.02 wide where the frame
        // shows through.
        leafPath(-w / 2, -0.01);
        InkGradient(cr, 0, Darker(leaf, 0.1), h, leaf);
        leafPath(0.01, w / 2);
        InkGradient(cr, 0, Darker(leaf, 0.1), h, leaf);
        // A quarter of the width to either side is the middle of each leaf, so one body draws both
        // windows.
        for (double x : {-w / 4, w / 4}) {
            RoundedRect(cr, x - 0.15, 0.42, 0.3, 0.5, 0.04);
            Ink(cr, s.glass);
            // The bars cross at the centre of the pane: it spans 0.42 to 0.92 in height, so the
            // cross bar lies at 0.67. Both lines are collected in one path and stroked together.
            cairo_move_to(cr, x, 0.43);
            cairo_line_to(cr, x, 0.91);
            cairo_move_to(cr, x - 0.14, 0.67);
            cairo_line_to(cr, x + 0.14, 0.67);
            Stroke(cr, s.paint2, 0.025);
            // The knob goes towards the seam on both leaves: to the right of the pane on the left
            // leaf and to the left of it on the right leaf.
            cairo_arc(cr, x + (x < 0 ? 0.17 : -0.17), 0.38, 0.025, 0, 2 * kPi);
            Ink(cr, s.metal, kLine * 0.5);
        }
    } else {
        leafPath(-w / 2, w / 2);
        InkGradient(cr, 0, Darker(leaf, 0.12), h, leaf);
        PlankLines(cr, -w / 2, 0.06, w / 2, h - 0.1, 1, InkOf(leaf), 0.0);
        // Seams at a quarter, half and three quarters divide the leaf into four equal boards. They
        // stop short of the bottom and of the top.
        for (double x : {-w / 4, 0.0, w / 4}) {
            cairo_move_to(cr, x, 0.08);
            cairo_line_to(cr, x, h - 0.12);
        }
        Stroke(cr, InkOf(leaf), kLine * 0.45, 0.5);
        if (s.version == 1) {
            cairo_arc(cr, 0, h - 0.3, 0.18, 0, 2 * kPi);
            Ink(cr, s.glass);
            // The bar spans the round window exactly: its centre is h - 0.3 and its radius 0.18,
            // so it runs from h - 0.48 to h - 0.12.
            cairo_move_to(cr, 0, h - 0.48);
            cairo_line_to(cr, 0, h - 0.12);
            Stroke(cr, s.woodDark, 0.02);
            // A little hanging sign with a cup on it.
            cairo_move_to(cr, -0.12, 0.78);
            cairo_line_to(cr, 0, 0.86);
            cairo_line_to(cr, 0.12, 0.78);
            Stroke(cr, s.metal, 0.012);
            // The board's upper edge is at 0.6 + 0.18 = 0.78, the height at which both ends of the
            // cord above finish. Move one and the other has to follow.
            RoundedRect(cr, -0.16, 0.6, 0.32, 0.18, 0.04);
            Ink(cr, s.paint);
            RoundedRect(cr, -0.05, 0.64, 0.08, 0.08, 0.02);
            Ink(cr, s.paint2, kLine * 0.5);
        } else if (s.version == 3) {
            cairo_arc(cr, 0, h - 0.32, 0.17, 0, 2 * kPi);
            Ink(cr, s.glass);
            Heart(cr, 0, 0.55, 0.2);
            Ink(cr, s.accent, kLine * 0.6);
        }
        // The knob is on the right, which puts the hinge on the left. CafeDoorOpen relies on this
        // when it draws the opened leaf along the left side.
        cairo_arc(cr, w / 2 - 0.12, 0.5, 0.035, 0, 2 * kPi);
        Ink(cr, s.worn ? Hex(0x6E5F52) : s.metal, kLine * 0.5);
    }
    // Damage is laid over the finished door. The seeds are fixed numbers, so the marks stay in
    // place from one drawing to the next. The two boards are a little wider than the doorway and
    // get tilts of opposite sign.
    if (s.worn) {
        Stains(cr, -w / 2, 0.06, w / 2, h, 6, 21);
        Cracks(cr, -w / 2, 0.06, w / 2, h, 3, 22);
        BoardPatch(cr, 0, 0.62, w + 0.1, 0.1, 0.35, Hex(0xA48C6C));
        BoardPatch(cr, 0, 0.36, w + 0.08, 0.09, -0.28, Hex(0x9A8264));
        Cobweb(cr, -w / 2 - 0.08, h - 0.06, 0.22, 1, -1);
    }
}

// The door standing open: the dark room beyond the doorway and the leaf swung in beside its hinge.
void CafeDoorOpen(cairo_t* cr, const Style& s) {
    // Draws the closed door first, so the step and the frame are identical in both states. The
    // dark opening painted next has the same outline as a full-width leaf and covers it together
    // with the window, sign or heart on it.
    CafeDoor(cr, s);
    const double w = kDoorWidth, h = kDoorHeight;
    const bool arched = s.version == 1 || s.version == 3;
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, 0.06);
    // Same arch as the leaf in CafeDoor: radius w / 2 with the centre one radius below h. A
    // different radius here would leave slivers of the closed door showing round the opening.
    if (arched) {
        cairo_line_to(cr, -w / 2, h - w / 2);
        cairo_arc_negative(cr, 0, h - w / 2, w / 2, kPi, 0);
    } else {
        cairo_line_to(cr, -w / 2, h);
        cairo_line_to(cr, w / 2, h);
    }
    cairo_line_to(cr, w / 2, 0.06);
    cairo_close_path(cr);
    InkGradient(cr, 0.06, Hex(0x6B4C38), h, Hex(0x2E2019));
    const Rgb leaf = s.worn ? Hex(0x8E8A78) : s.version == 1 ? s.wood : s.paint;
    // Height at which the straight left side of the doorway ends. Under an arch that is where the
    // curve begins, at h - w / 2, so the hinge edge of the leaf does not poke out through the
    // arch.
    const double top = arched ? h - w / 2 : h;
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, 0.06);
    // The open leaf is seen almost edge on: a strip 0.16 wide whose far edge is shorter, 0.06
    // higher at the bottom and 0.04 lower at the top. That slant is what makes it read as turned
    // into the room.
    cairo_line_to(cr, -w / 2 + 0.16, 0.12);
    cairo_line_to(cr, -w / 2 + 0.16, top - 0.04);
    cairo_line_to(cr, -w / 2, top);
    cairo_close_path(cr);
    InkGradient(cr, 0.06, Darker(leaf, 0.3), top, Darker(leaf, 0.1));
}

// ---- garden_mess ------------------------------------------------------------------------------------

void GardenMess(cairo_t* cr, const Style& s) {
    // The shadow is painted before the switch, so the four versions share it and stand on top of
    // it. GardenSlots gives the piece an outline ellipse with the same centre and slightly smaller
    // radii; the two should move together.
    FloorShadow(cr, 0, 0.16, 0.62, 0.2);
    switch (s.version) {
        case 0: {  // bags, a tyre, a broken crate and a bucket
            Cylinder(cr, 0.38, 0.02, 0.22, 0.07, 0.14, Hex(0x4E4A48));
            cairo_save(cr);
            // Centre of the cylinder's top face: its base 0.02 plus the radius 0.07 plus the
            // height 0.14 gives 0.23. The dark ellipse placed there turns a solid drum into a
            // tyre.
            cairo_translate(cr, 0.38, 0.23);
            cairo_scale(cr, 0.1, 0.035);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColour(cr, Hex(0x2E2A28));
            cairo_fill(cr);
            // Each entry holds the middle, the base line, the half width and the colour of one
            // bag. The bags are drawn in list order, so the later ones lie in front.
            for (auto [x, y, r, c] :
                 {std::tuple{-0.35, 0.05, 0.24, 0x5C6660}, std::tuple{-0.08, 0.12, 0.2, 0x4A5450},
                  std::tuple{-0.5, 0.1, 0.16, 0x66706A}}) {
                cairo_new_path(cr);
                cairo_move_to(cr, x - r, y);
                cairo_curve_to(cr, x - r * 1.1, y + r * 1.3, x + r * 1.1, y + r * 1.3, x + r, y);
                cairo_close_path(cr);
                Ink(cr, Hex(c));
                // The tie starts just below the crown and sticks out above it. A cubic whose two
                // handles are 1.3 r above its ends peaks at 0.75 * 1.3 r = 0.975 r. For the first
                // bag, with y = 0.05 and r = 0.24, the crown is at 0.284 and the tie runs from
                // 0.278 to 0.319.
                cairo_move_to(cr, x - 0.03, y + r * 0.95);
                cairo_line_to(cr, x + 0.03, y + r * 1.12);
                Stroke(cr, Hex(0x3A403C), 0.025);
            }
            cairo_save(cr);
            // The crate is drawn at the local origin after the shift, so the rotation turns it
            // about its own foot instead of swinging it round the centre of the whole heap.
            cairo_translate(cr, 0.1, 0.05);
            cairo_rotate(cr, 0.2);
            Box(cr, 0, 0, 0.34, 0.16, 0.22, Hex(0x9A8468));
            cairo_restore(cr);
            BoardPatch(cr, 0.2, 0.33, 0.36, 0.06, -0.5, Hex(0xA08A70));
            Cylinder(cr, 0.6, 0.12, 0.08, 0.03, 0.14, Hex(0x8A7A6E));
            Cracks(cr, -0.5, 0.1, 0.4, 0.4, 2, 33);
            break;
        }
        case 1: {  // a little flower cart
            // Centre height and radius are both 0.12, so the wheels touch the ground at 0. They
            // come before the cart body, which then hides their upper parts.
            for (double x : {-0.34, 0.34}) {
                cairo_arc(cr, x, 0.12, 0.12, 0, 2 * kPi);
                Ink(cr, s.woodDark);
                cairo_arc(cr, x, 0.12, 0.03, 0, 2 * kPi);
                Ink(cr, s.metal, kLine * 0.5);
            }
            Box(cr, 0, 0.12, 0.86, 0.24, 0.22, s.wood);
            cairo_move_to(cr, 0.43, 0.3);
            cairo_line_to(cr, 0.66, 0.5);
            Stroke(cr, s.woodDark, 0.04);
            for (int i = 0; i < 3; ++i) {
                // The three pots stand at -0.26, 0 and 0.26, and the middle one gets its own
                // colours. A plant starts at 0.56, the pot's base of 0.42 plus its height of 0.14,
                // so a taller pot needs a higher plant.
                Pot(cr, -0.26 + i * 0.26, 0.42, 0.18, 0.14, i == 1 ? s.paint2 : Hex(0xD98A5E));
                Plant(cr, -0.26 + i * 0.26, 0.56, 0.22, s.leaf, i == 1 ? s.accent : s.flower, true, 40 + i);
            }
            break;
        }
        case 2: {  // a birdbath among stones
            for (int i = 0; i < 5; ++i) {
                // Five stones 0.25 apart; the odd ones are raised by 0.05, which breaks up the
                // straight row.
                const double x = -0.5 + i * 0.25, y = 0.02 + (i % 2) * 0.05;
                cairo_save(cr);
                cairo_translate(cr, x, y + 0.05);
                cairo_scale(cr, 0.11, 0.07);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                Ink(cr, s.stone, kLine * 0.6);
            }
            Pot(cr, 0, 0.06, 0.2, 0.4, s.stone);
            Cylinder(cr, 0, 0.42, 0.32, 0.1, 0.07, s.stone);
            cairo_save(cr);
            // The water lies on the top face of the basin: 0.42 + 0.1 + 0.07 = 0.59. Its radii,
            // 0.26 and 0.075, are smaller than the basin's 0.32 and 0.1, so a stone rim stays
            // visible.
            cairo_translate(cr, 0, 0.59);
            cairo_scale(cr, 0.26, 0.075);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            Ink(cr, Hex(0xA8E4F4), kLine * 0.5);
            Plant(cr, -0.42, 0.05, 0.3, s.leaf, s.flower, true, 51);
            Plant(cr, 0.45, 0.05, 0.26, s.leaf, s.accent, true, 52);
            break;
        }
        default: {  // gnomes and toadstools
            auto gnome = [&](double x, double size, Rgb hat) {
                // Heights are multiplied by size, except for the base at 0.04, so figures of
                // different size stand on one line. The order makes the figure: the hat is painted
                // after the head and covers its top, and the beard is painted last so that it lies
                // over the body and the lower face.
                Cushion(cr, x, 0.04, 0.22 * size, 0.24 * size, Hex(0x7FA8E8));
                cairo_arc(cr, x, 0.34 * size, 0.08 * size, 0, 2 * kPi);
                Ink(cr, Hex(0xFFD7BE));
                cairo_new_path(cr);
                cairo_move_to(cr, x - 0.1 * size, 0.38 * size);
                cairo_line_to(cr, x + 0.02 * size, 0.7 * size);
                cairo_line_to(cr, x + 0.1 * size, 0.38 * size);
                cairo_close_path(cr);
                Ink(cr, hat);
                cairo_new_path(cr);
                cairo_move_to(cr, x - 0.08 * size, 0.32 * size);
                cairo_curve_to(cr, x - 0.06 * size, 0.12 * size, x + 0.06 * size, 0.12 * size,
                               x + 0.08 * size, 0.32 * size);
                Ink(cr, Hex(0xFFFFFF));
            };
            auto toadstool = [&](double x, double size) {
                // The stem is painted first and runs a little way into the cap, which hides its
                // end. The cap is the upper half of a disc, since angles 0 to pi lie above the
                // centre here, and closing the path gives it a flat underside.
                Post(cr, x, 0.02, 0.07 * size, 0.16 * size, Hex(0xFFF6E8));
                cairo_new_path(cr);
                cairo_arc(cr, x, 0.16 * size, 0.14 * size, 0, kPi);
                cairo_close_path(cr);
                Ink(cr, s.fabric);
                for (double dx : {-0.06, 0.0, 0.06}) {
                    // The middle dot sits 0.05 * size higher than its neighbours to follow the
                    // curve of the cap. Comparing dx with 0 is exact here, because the value comes
                    // straight from the list and not from a calculation.
                    cairo_arc(cr, x + dx * size, 0.2 * size + (dx == 0 ? 0.05 * size : 0), 0.02 * size, 0,
                              2 * kPi);
                    SetColour(cr, {1, 1, 1});
                    cairo_fill(cr);
                }
            };
            // Later figures cover earlier ones where they overlap, so this list also sets who
            // stands in front.
            toadstool(-0.48, 1.0);
            gnome(-0.2, 1.1, s.fabric);
            gnome(0.16, 0.9, s.paint2);
            toadstool(0.42, 1.3);
            toadstool(0.6, 0.8);
            break;
        }
    }
}

// ---- garden_mailbox ---------------------------------------------------------------------------------

void Mailbox(cairo_t* cr, const Style& s) {
    // Painted before the rotation below, so the shadow stays flat on the ground while a worn
    // mailbox leans.
    FloorShadow(cr, 0, 0.06, 0.18, 0.06);
    cairo_save(cr);
    // Turns about the origin, which is the foot of the post, so the foot stays put and the rest
    // swings to the right. At the top of the post, 0.72 up, the shift is about 0.09. The rotation
    // lasts until the restore at the end, so box, flag, cracks and stains lean together.
    if (s.worn) cairo_rotate(cr, -0.12);
    Post(cr, 0, 0, 0.08, 0.72, s.worn ? Hex(0x7E6A58) : s.woodDark);
    const Rgb body = Pick(s, Hex(0x8E7A6A), s.paint2, s.wood, s.paint2);
    if (s.version == 2) {  // a birdhouse with a roof
        Box(cr, 0, 0.62, 0.36, 0.1, 0.26, body, 0.02);
        cairo_new_path(cr);
        // The eaves reach 0.24 to each side while the box is 0.18 to each side, giving an overhang
        // of 0.06. The roof starts at 0.94, a little below the back of the box top, and so covers
        // it.
        cairo_move_to(cr, -0.24, 0.94);
        cairo_line_to(cr, 0, 1.12);
        cairo_line_to(cr, 0.24, 0.94);
        cairo_close_path(cr);
        Ink(cr, s.paint);
        cairo_arc(cr, 0, 0.76, 0.05, 0, 2 * kPi);
        Ink(cr, s.woodDark, kLine * 0.6);
        Flower(cr, 0.15, 0.68, 0.05, s.flower, s.accent);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, -0.2, 0.62);
        cairo_line_to(cr, -0.2, 0.82);
        // The top is half a circle of radius 0.2 about 0.82, so its crown is at 1.02. The gradient
        // below ends at that same height; a change of radius has to be carried over to it.
        cairo_arc_negative(cr, 0, 0.82, 0.2, kPi, 0);
        cairo_line_to(cr, 0.2, 0.62);
        cairo_close_path(cr);
        InkGradient(cr, 0.62, Darker(body, 0.15), 1.02, Lighter(body, 0.1));
        cairo_arc(cr, 0, 0.82, 0.12, 0, 2 * kPi);
        SetColour(cr, Darker(body, 0.25), 0.4);
        cairo_fill(cr);
        // The flag.
        cairo_move_to(cr, 0.2, 0.72);
        // A short arm leads out from the side and the pole rises from it. When worn, the pole ends
        // at 0.8 instead of 0.98 and the flag drops from 0.9 to 0.74, so the two values must be
        // changed as a pair.
        cairo_line_to(cr, 0.26, 0.72);
        cairo_line_to(cr, 0.26, s.worn ? 0.8 : 0.98);
        Stroke(cr, s.worn ? Hex(0x6E5A4C) : s.metal, 0.02);
        if (s.version == 3) {
            Heart(cr, 0.3, 0.96, 0.1);
            Ink(cr, s.fabric, kLine * 0.5);
        } else {
            RoundedRect(cr, 0.26, s.worn ? 0.74 : 0.9, 0.1, 0.07, 0.01);
            Ink(cr, s.worn ? Hex(0x8A6A54) : s.accent, kLine * 0.5);
        }
        if (s.worn) {
            Cracks(cr, -0.2, 0.62, 0.2, 1.0, 2, 44);
            Stains(cr, -0.2, 0.62, 0.2, 1.0, 4, 45);
            cairo_save(cr);
            cairo_translate(cr, -0.2, 0.78);
            cairo_rotate(cr, 0.9);
            RoundedRect(cr, -0.02, -0.14, 0.04, 0.28, 0.01);
            Ink(cr, Hex(0x7E6E60));
            cairo_restore(cr);
        } else if (s.version == 3) {
            Flower(cr, -0.06, 0.72, 0.05, s.accent, Hex(0xFFFFFF));
            Flower(cr, 0.07, 0.78, 0.045, Hex(0xFFFFFF), s.accent);
        }
    }
    cairo_restore(cr);
}

// ---- garden_tende -----------------------------------------------------------------------------------

constexpr double kTendeLeft = -6.25, kTendeRight = -1.95;
// The middle and half the width of the awning, used for its position and its size. From -6.25 to
// -1.95 they come to -4.1 and 2.15.
constexpr double kTendeX = (kTendeLeft + kTendeRight) / 2, kTendeHalf = (kTendeRight - kTendeLeft) / 2;

// The cloth is a trapezoid: 2 * hw wide at the wall and 0.1 wider on each side at the front, so
// that it seems to come towards the viewer. It is built up as arms, base colour, stripes, shade,
// outline, valance and then trim or damage, and later layers rely on covering the earlier ones.
void Tende(cairo_t* cr, const Style& s) {
    const double top = 1.42, front = 1.1, hw = kTendeHalf;
    Rgb a = Pick(s, Hex(0xB8AE9A), s.fabric, s.paint, s.fabric);
    Rgb b = Pick(s, Hex(0xD6CEBC), Hex(0xFFF6E6), Hex(0xFFFFFF), s.paint2);
    // Arms from the wall to the front edge.
    for (double x : {-hw + 0.1, 0.0, hw - 0.1}) {
        // Painted before the cloth, which then hides the arms down to its front edge.
        cairo_move_to(cr, x, top - 0.05);
        cairo_line_to(cr, x, front - 0.05);
        Stroke(cr, s.worn ? Hex(0x7A6A5E) : s.metal, 0.025);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -hw, top);
    cairo_line_to(cr, hw, top);
    cairo_line_to(cr, hw + 0.1, front);
    cairo_line_to(cr, -hw - 0.1, front);
    cairo_close_path(cr);
    SetColour(cr, a);
    // Keeps the outline after filling, so that the same trapezoid can serve as the clip just below
    // without being built again.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    const int stripes = 16;
    // Only the even sixteenths are painted, eight stripes in colour b; the gaps between them show
    // the base colour a.
    for (int i = 0; i < stripes; i += 2) {
        // The same fractions are applied to the wall edge and to the wider front edge, so the
        // stripes fan out with the cloth. One stripe is 4.3 / 16 = 0.269 wide at the wall and 4.5
        // / 16 = 0.281 at the front.
        const double t0 = double(i) / stripes, t1 = double(i + 1) / stripes;
        cairo_new_path(cr);
        cairo_move_to(cr, -hw + 2 * hw * t0, top);
        cairo_line_to(cr, -hw + 2 * hw * t1, top);
        cairo_line_to(cr, -hw - 0.1 + (2 * hw + 0.2) * t1, front);
        cairo_line_to(cr, -hw - 0.1 + (2 * hw + 0.2) * t0, front);
        cairo_close_path(cr);
        SetColour(cr, b);
        cairo_fill(cr);
    }
    // Shade towards the wall.
    cairo_rectangle(cr, -hw - 0.2, front, 2 * hw + 0.4, top - front);
    // The darkness runs from 0.25 at the wall to nothing at the front edge. The rectangle is wider
    // than the cloth, and the clip that is still in force trims it to the slanted sides.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, front);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.15, 0.05, 0.25);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.15, 0.05, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // The outline is built again because the fills above have used up the path. It is stroked
    // after the restore: under the clip, the outer half of the line would be cut off.
    cairo_new_path(cr);
    cairo_move_to(cr, -hw, top);
    cairo_line_to(cr, hw, top);
    cairo_line_to(cr, hw + 0.1, front);
    cairo_line_to(cr, -hw - 0.1, front);
    cairo_close_path(cr);
    Stroke(cr, InkOf(a), kLine);
    // The valance: scallops or a straight flap.
    const int scallops = 18;
    // The front edge measures 2 * hw + 0.2 = 4.5, so the 18 pieces are 0.25 wide each. Their
    // number is independent of the 16 stripe divisions, so the colours of the two do not line up.
    const double sw = (2 * hw + 0.2) / scallops;
    for (int i = 0; i < scallops; ++i) {
        const double x0 = -hw - 0.1 + i * sw;
        // Fixed positions instead of random ones, so the gaps stay where they are. Piece 4 covers
        // -1.25 to -1.0; pieces 11 and 12 are neighbours and make one wide gap from 0.5 to 1.0.
        if (s.worn && (i == 4 || i == 11 || i == 12)) continue;  // torn away
        cairo_new_path(cr);
        cairo_move_to(cr, x0, front);
        if (s.version == 1 || s.worn) {
            cairo_line_to(cr, x0, front - 0.12);
            cairo_line_to(cr, x0 + sw, front - 0.12);
        } else {
            cairo_arc_negative(cr, x0 + sw / 2, front - 0.04, sw / 2, kPi, 0);
        }
        cairo_line_to(cr, x0 + sw, front);
        cairo_close_path(cr);
        Ink(cr, i % 2 ? b : a, kLine * 0.7);
    }
    if (s.version == 3) {
        cairo_move_to(cr, -hw - 0.1, front + 0.01);
        cairo_line_to(cr, hw + 0.1, front + 0.01);
        Stroke(cr, s.accent, 0.03);
    }
    if (s.worn) {
        Stains(cr, -hw, front, hw, top, 12, 55);
        // Holes in the cloth, given as centre points in the local coordinates of the awning. The
        // same five-cornered shape is used for the three of them. No clip is active here any more,
        // so a new point has to lie well inside the trapezoid.
        for (auto [x, y] : {std::pair{-1.2, 1.1}, std::pair{0.7, 1.0}, std::pair{1.6, 1.2}}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 0.12, y);
            cairo_line_to(cr, x - 0.03, y + 0.07);
            cairo_line_to(cr, x + 0.1, y + 0.02);
            cairo_line_to(cr, x + 0.05, y - 0.08);
            cairo_line_to(cr, x - 0.08, y - 0.06);
            cairo_close_path(cr);
            Ink(cr, Hex(0x6E6050), kLine * 0.5);
        }
    }
}

// ---- garden_windows ---------------------------------------------------------------------------------

const double kWindowXs[] = {-4.7, -0.95, 2.0, 5.25};

// Draws one window around x = 0; GardenSlots calls it with index 0 to 3. The index goes only into
// random seeds, so the windows share their shape and colours and differ in cracks and in where the
// box flowers sit.
void Window(cairo_t* cr, const Style& s, int index) {
    const double w = 0.78, y0 = 0.42, y1 = 1.2;
    const bool arched = s.version == 3;
    // Builds the outline of the glass and leaves the painting to the caller. It is used three
    // times: enlarged for the frame, at its real size for the glass, and as the clip for what lies
    // on the glass. Keeping it in one place keeps those layers aligned.
    auto pane = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -w / 2, y0);
        if (arched) {
            cairo_line_to(cr, -w / 2, y1 - w / 2);
            cairo_arc_negative(cr, 0, y1 - w / 2, w / 2, kPi, 0);
        } else {
            cairo_line_to(cr, -w / 2, y1);
            cairo_line_to(cr, w / 2, y1);
        }
        cairo_line_to(cr, w / 2, y0);
        cairo_close_path(cr);
    };
    // Frame.
    const Rgb frame = Pick(s, Hex(0x948572), s.wood, Hex(0xFFFFFF), s.paint);
    cairo_save(cr);
    // Scaling happens about the middle of the window, at height 0.81, by moving it to the origin
    // and back. Without the two moves the frame would slide upwards. The half width grows from
    // 0.39 to 0.46 and the upper edge from 1.2 to about 1.25. The larger path outlives the
    // restore.
    cairo_translate(cr, 0, (y0 + y1) / 2);
    cairo_scale(cr, 1.18, 1.12);
    cairo_translate(cr, 0, -(y0 + y1) / 2);
    pane();
    cairo_restore(cr);
    Ink(cr, frame);
    pane();
    // The gradient runs diagonally from the upper left to the lower right corner, from light to
    // dark.
    cairo_pattern_t* g = cairo_pattern_create_linear(-w / 2, y1, w / 2, y0);
    AddStop(g, 0, Lighter(s.glass, 0.4));
    AddStop(g, 0.5, s.glass);
    AddStop(g, 1, Darker(s.glass, 0.25));
    cairo_set_source(cr, g);
    // Preserves the path so that the following stroke outlines the same pane.
    cairo_fill_preserve(cr);
    // Drops the reference that came with creating the pattern. The context holds its own for as
    // long as the pattern is its source, so this is valid even though the source has not been
    // replaced yet.
    cairo_pattern_destroy(g);
    Stroke(cr, InkOf(frame), kLine);
    // Reflection streaks.
    cairo_save(cr);
    pane();
    // From here to the matching restore, the streaks, curtains and cracks are confined to the
    // glass. The bars, sill and shutters come after the restore because they reach beyond the
    // pane.
    cairo_clip(cr);
    for (double off : {-0.12, 0.02}) {
        cairo_move_to(cr, off - 0.1, y0 + 0.05);
        cairo_line_to(cr, off + 0.2, y1 - 0.05);
    }
    Stroke(cr, {1, 1, 1}, 0.05, 0.35);
    if (s.version == 3) {  // lace curtains
        // k mirrors one curtain into a left and a right one.
        for (int k = -1; k <= 1; k += 2) {
            cairo_new_path(cr);
            // The pane is arched in this version, so the corner at y1 lies outside the glass. The
            // clip trims the curtain to the curve.
            cairo_move_to(cr, k * w / 2, y1);
            cairo_curve_to(cr, k * 0.1, y1 - 0.1, k * 0.22, y0 + 0.3, k * 0.3, y0);
            cairo_line_to(cr, k * w / 2, y0);
            cairo_close_path(cr);
            SetColour(cr, {1, 1, 1}, 0.75);
            cairo_fill(cr);
        }
    }
    // The index is added to the seed so that the windows do not show identical cracks.
    if (s.worn) Cracks(cr, -w / 2, y0, w / 2, y1, 3, 60 + index);
    cairo_restore(cr);
    // Mullions.
    cairo_move_to(cr, 0, y0);
    // The cross bar lies 0.05 above the middle, which makes the lower panes taller than the upper
    // ones.
    cairo_line_to(cr, 0, y1);
    cairo_move_to(cr, -w / 2, (y0 + y1) / 2 + 0.05);
    cairo_line_to(cr, w / 2, (y0 + y1) / 2 + 0.05);
    Stroke(cr, frame, 0.035);
    // Sill.
    RoundedRect(cr, -w / 2 - 0.1, y0 - 0.09, w + 0.2, 0.07, 0.02);
    Ink(cr, s.worn ? Hex(0xA39A8C) : s.stone);
    // Shutters or a flower box.
    if (s.version == 1 || s.version == 2 || s.worn) {
        const Rgb sh = s.worn ? Hex(0x8C8A7A) : s.version == 1 ? s.paint2 : s.paint;
        for (int k = -1; k <= 1; k += 2) {
            cairo_save(cr);
            // Only the right shutter of a worn window has come loose. It turns by -0.35 about a
            // point low on its own middle line, so the upper end swings outwards. The save and
            // restore inside the loop keep the turn away from the left shutter.
            if (s.worn && k == 1) {
                cairo_translate(cr, w / 2 + 0.2, y0 + 0.1);
                cairo_rotate(cr, -0.35);
                cairo_translate(cr, -(w / 2 + 0.2), -(y0 + 0.1));
            }
            // The shutter's centre is 0.59 from the middle and its half width 0.13, so its inner
            // edge is at 0.46, right at the edge of the enlarged frame. A change to the width or
            // to the frame scale opens a gap or an overlap.
            RoundedRect(cr, k * (w / 2 + 0.2) - 0.13, y0 - 0.02, 0.26, y1 - y0 + 0.04, 0.02);
            Ink(cr, sh);
            PlankLines(cr, k * (w / 2 + 0.2) - 0.12, y0, k * (w / 2 + 0.2) + 0.12, y1, 7, InkOf(sh), 0.5);
            cairo_restore(cr);
        }
    }
    if (!s.worn) {
        RoundedRect(cr, -w / 2 - 0.04, y0 - 0.3, w + 0.08, 0.2, 0.03);
        Ink(cr, s.version == 2 ? s.wood : s.woodDark);
        Rng rng(70 + index);
        for (int i = 0; i < 5; ++i) {
            // Spreads five plants evenly, 0.08 in from either end of the glass width: from -0.31
            // to 0.31 in steps of 0.155. The divisor 4 is the number of plants minus one.
            const double x = -w / 2 + 0.08 + i * (w - 0.16) / 4;
            // This seed does not contain the window index, so the greenery repeats from window to
            // window; just the flowers in front of it are shifted by the generator seeded above.
            Plant(cr, x, y0 - 0.12, 0.16, s.leaf, s.flower, false, 71 + i);
            Flower(cr, x + rng.Uniform(-0.03, 0.03), y0 - 0.02, 0.055, i % 2 ? s.flower : s.accent,
                   Hex(0xFFF2A8));
        }
    }
}

// ---- garden_planks ----------------------------------------------------------------------------------

void Planks(cairo_t* cr, const Style& s) {
    // The versions are four different objects for the same place on the wall. GardenSlots gives
    // them one common extent, 1.0 wide and from 0.1 to 1.25 high, so a new drawing should fit that
    // box.
    switch (s.version) {
        case 0: {  // a hole in the wall, planks nailed over it
            cairo_new_path(cr);
            cairo_move_to(cr, -0.4, 0.2);
            cairo_line_to(cr, -0.45, 0.55);
            cairo_line_to(cr, -0.3, 0.98);
            cairo_line_to(cr, 0.05, 1.08);
            cairo_line_to(cr, 0.38, 0.95);
            cairo_line_to(cr, 0.46, 0.5);
            cairo_line_to(cr, 0.3, 0.16);
            cairo_close_path(cr);
            Ink(cr, Hex(0x2E2420));
            // Heights and tilts of the three boards. The tilt changes sign from one to the next.
            for (auto [y, a] : {std::pair{0.34, 0.08}, std::pair{0.58, -0.1}, std::pair{0.84, 0.14}})
                BoardPatch(cr, 0, y, 1.0, 0.14, a, Hex(0xA08A6C));
            Cobweb(cr, 0.42, 1.0, 0.2, -1, -1);
            break;
        }
        case 1: {  // a trellis with climbing roses
            RoundedRect(cr, -0.45, 0.1, 0.9, 1.05, 0.03);
            // A thin wash of the wood colour, at 0.25, lets the house wall show through behind the
            // lattice.
            SetColour(cr, s.wood, 0.25);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_rectangle(cr, -0.45, 0.1, 0.9, 1.05);
            cairo_clip(cr);
            // The panel is 1.05 high and the slats run 1.05 sideways, so they lie at 45 degrees.
            // The loop starts at -1.2, far outside the panel, because a slat that begins there
            // still crosses the upper left part. The clip cuts off what sticks out.
            for (double k = -1.2; k <= 1.2; k += 0.22) {
                cairo_move_to(cr, k, 0.1);
                cairo_line_to(cr, k + 1.05, 1.15);
                cairo_move_to(cr, k + 1.05, 0.1);
                cairo_line_to(cr, k, 1.15);
            }
            // Has to happen before the restore, while the clip is still active; afterwards the
            // slats would be drawn out to their full length.
            Stroke(cr, s.wood, 0.035);
            cairo_restore(cr);
            // One generator feeds both loops, so changing the number of leaves also moves the
            // roses. The leaves come first and the blossoms lie on top.
            Rng rng(80);
            for (int i = 0; i < 14; ++i) {
                const double x = rng.Uniform(-0.4, 0.4), y = rng.Uniform(0.18, 1.1);
                Plant(cr, x, y - 0.06, 0.14, s.leaf, s.flower, false, 81 + i);
            }
            for (int i = 0; i < 9; ++i)
                Flower(cr, rng.Uniform(-0.38, 0.38), rng.Uniform(0.25, 1.08), 0.06, s.flower, s.accent);
            break;
        }
        case 2: {  // a painted panel: sun over hills
            RoundedRect(cr, -0.45, 0.15, 0.9, 0.95, 0.06);
            Ink(cr, s.paint2);
            RoundedRect(cr, -0.39, 0.21, 0.78, 0.83, 0.04);
            Ink(cr, Hex(0xCFF3FF), kLine * 0.6);
            cairo_arc(cr, 0.15, 0.8, 0.14, 0, 2 * kPi);
            Ink(cr, s.accent, kLine * 0.6);
            cairo_new_path(cr);
            // The hills start and end at the sides and the bottom of the inner picture, 0.39 and
            // 0.21, so they fill it flush. Resizing that inner rectangle means moving these points
            // as well.
            cairo_move_to(cr, -0.39, 0.21);
            cairo_curve_to(cr, -0.3, 0.62, 0.0, 0.5, 0.1, 0.4);
            cairo_curve_to(cr, 0.2, 0.32, 0.3, 0.55, 0.39, 0.5);
            cairo_line_to(cr, 0.39, 0.21);
            cairo_close_path(cr);
            Ink(cr, s.paint, kLine * 0.6);
            for (int i = 0; i < 4; ++i)
                Flower(cr, -0.3 + i * 0.2, 0.3 + (i % 2) * 0.06, 0.04, s.flower, s.accent);
            break;
        }
        default: {  // a little wall fountain
            cairo_new_path(cr);
            cairo_move_to(cr, -0.32, 0.5);
            cairo_line_to(cr, -0.32, 0.95);
            cairo_arc_negative(cr, 0, 0.95, 0.32, kPi, 0);
            cairo_line_to(cr, 0.32, 0.5);
            cairo_close_path(cr);
            Ink(cr, s.stone);
            cairo_arc(cr, 0, 0.92, 0.1, 0, 2 * kPi);
            Ink(cr, s.accent, kLine * 0.6);
            // The jet is painted after the back plate and before the basin. It ends at 0.42, below
            // the basin's rim at 0.45, so the basin and the water surface hide its lower end.
            cairo_move_to(cr, 0, 0.84);
            cairo_curve_to(cr, 0.02, 0.7, -0.02, 0.55, 0, 0.42);
            Stroke(cr, Hex(0x9EDCF2), 0.05, 0.85);
            cairo_new_path(cr);
            cairo_move_to(cr, -0.42, 0.45);
            cairo_line_to(cr, 0.42, 0.45);
            cairo_line_to(cr, 0.34, 0.18);
            cairo_line_to(cr, -0.34, 0.18);
            cairo_close_path(cr);
            Ink(cr, s.paint);
            cairo_save(cr);
            cairo_translate(cr, 0, 0.43);
            cairo_scale(cr, 0.38, 0.05);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            Ink(cr, Hex(0xA8E4F4), kLine * 0.5);
            Plant(cr, -0.42, 0.18, 0.22, s.leaf, s.flower, true, 91);
            Plant(cr, 0.42, 0.18, 0.22, s.leaf, s.flower, true, 92);
            break;
        }
    }
}

// ---- garden_fence -----------------------------------------------------------------------------------

void FenceRun(cairo_t* cr, const Style& s, double x0, double x1, uint64_t seed) {
    // Draws the fence between x0 and x1 in local coordinates. GardenSlots calls it for the runs
    // left and right of the gate with different seeds, so worn runs lose different boards.
    Rng rng(seed);
    const double h = 0.72;
    if (s.version == 2) {  // rustic logs
        // The small tolerance keeps the last post. Adding 1.1 repeatedly collects rounding errors,
        // and without it a post due exactly at x1 could be lost.
        for (double x = x0; x <= x1 + 1e-6; x += 1.1) {
            Cylinder(cr, x, -0.04, 0.07, 0.03, h + 0.05, s.woodDark);
        }
        // The rails are painted over the posts and stick out 0.05 beyond both ends of the run.
        for (double y : {0.2, 0.48}) {
            RoundedRect(cr, x0 - 0.05, y, x1 - x0 + 0.1, 0.1, 0.05);
            InkGradient(cr, y, Darker(s.wood, 0.2), y + 0.1, Lighter(s.wood, 0.1));
        }
        // Ends here for the logs, so the boards and the wear further down are not applied to
        // version 2.
        return;
    }
    const Rgb board = s.worn ? Hex(0xA8A090) : s.version == 1 ? Hex(0xFFFBF2) : s.paint;
    for (double y : {0.18, 0.5}) {
        RoundedRect(cr, x0, y, x1 - x0, 0.07, 0.02);
        Ink(cr, Darker(board, 0.1));
    }
    int i = 0;
    // Boards are 0.13 wide and repeat every 0.2, leaving gaps of 0.07. i is advanced in the loop
    // header and therefore also counts the boards that are skipped, which ties colours and hearts
    // to the position along the fence.
    for (double x = x0 + 0.08; x <= x1 - 0.05; x += 0.2, ++i) {
        // A missing board uses one random number and a standing one two more, for tilt and height.
        // A fence that is not worn takes none at all. Another Uniform() call here would change
        // which boards are gone.
        if (s.worn && rng.Uniform(0, 1) < 0.18) continue;  // missing boards
        const double tilt = s.worn ? rng.Uniform(-0.12, 0.12) : 0.0;
        const double top = h - (s.worn ? rng.Uniform(0, 0.2) : 0.0);
        cairo_save(cr);
        cairo_translate(cr, x, 0);
        // The origin has been moved to the foot of the board, so the board tilts from the ground
        // instead of about its middle.
        cairo_rotate(cr, tilt);
        cairo_new_path(cr);
        cairo_move_to(cr, -0.065, -0.02);
        cairo_line_to(cr, -0.065, top - 0.07);
        // The tip is 0.07 above the shoulders and uses the shortened height, so a worn board is
        // still pointed.
        cairo_line_to(cr, 0, top);
        cairo_line_to(cr, 0.065, top - 0.07);
        cairo_line_to(cr, 0.065, -0.02);
        cairo_close_path(cr);
        const Rgb c = s.version == 3 ? (i % 2 ? s.paint : s.paint2) : board;
        InkGradient(cr, 0, Darker(c, 0.12), top, c, kLine * 0.8);
        // Hearts are cut into one board in three while the colours alternate in twos, so they fall
        // on both colours in turn. The heart uses a darker shade of the board it sits on.
        if (s.version == 3 && i % 3 == 0) {
            Heart(cr, 0, top - 0.2, 0.07);
            SetColour(cr, Darker(c, 0.3));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    if (s.worn) {
        Stains(cr, x0, 0, x1, h, 18, seed + 1);
        Plant(cr, x0 + (x1 - x0) * 0.3, -0.02, 0.3, s.leaf, s.flower, false, seed + 2);
        Plant(cr, x0 + (x1 - x0) * 0.7, -0.02, 0.24, s.leaf, s.flower, false, seed + 3);
    }
}

// ---- garden_weeds -----------------------------------------------------------------------------------

const Vec kWeedSpots[] = {{-5.3, -4.35}, {-3.4, -3.4}, {-4.7, -2.95}, {0.0, -3.05}, {1.5, -4.25}, {3.2, -1.5},
                          {4.3, -4.05},  {5.95, -3.5}, {-0.3, -1.2},  {2.5, -2.6},  {-2.4, -4.4}};
// Position of the single piece that holds the weeds. The spots above are garden coordinates and
// are turned into local ones by subtracting this point, so moving it leaves the weeds where they
// are on the lawn.
const Vec kWeedsOrigin{0, -3.2};

// Walks through the list of spots and draws one clump at each, all in one flat piece. The crop
// that GardenSlots sets for this slot is centred near the first spot, so that entry of the list
// also decides what the crop shows.
void Weeds(cairo_t* cr, const Style& s) {
    int i = 0;
    for (Vec spot : kWeedSpots) {
        const double x = spot.x - kWeedsOrigin.x, y = spot.y - kWeedsOrigin.y;
        // A new generator for each spot keeps the clumps independent: a change to one of them does
        // not reshuffle the others. Inserting a spot in the middle of the list shifts the seeds of
        // those behind it.
        Rng rng(200 + i);
        switch (s.version) {
            case 0:  // ragged tufts and dandelions
                for (int k = 0; k < 3; ++k) {
                    const double dx = rng.Uniform(-0.15, 0.15), dy = rng.Uniform(-0.05, 0.05);
                    for (int b = -2; b <= 2; ++b) {
                        cairo_move_to(cr, x + dx, y + dy);
                        // Five blades rise from one point and fan out from -0.08 to 0.08, with
                        // random heights.
                        cairo_line_to(cr, x + dx + b * 0.04, y + dy + rng.Uniform(0.1, 0.2));
                    }
                    Stroke(cr, Hex(k % 2 ? 0x8A8A48 : 0x7A7E40), 0.02);
                }
                // Six of the eleven spots, those with an even i, also get a flower.
                if (i % 2 == 0) {
                    cairo_move_to(cr, x + 0.05, y);
                    cairo_line_to(cr, x + 0.06, y + 0.22);
                    Stroke(cr, Hex(0x6E7A3E), 0.015);
                    cairo_arc(cr, x + 0.06, y + 0.24, 0.04, 0, 2 * kPi);
                    // i is even here, so i % 4 is 0 or 2: spots 0, 4 and 8 get the pale head and
                    // spots 2, 6 and 10 the yellow one.
                    SetColour(cr, Hex(i % 4 ? 0xE8D06A : 0xF2F0E6));
                    cairo_fill(cr);
                }
                break;
            case 1:  // tulip clumps
                for (int k = 0; k < 4; ++k) {
                    const double dx = -0.12 + k * 0.08, h = rng.Uniform(0.16, 0.24);
                    cairo_move_to(cr, x + dx, y);
                    cairo_line_to(cr, x + dx, y + h);
                    Stroke(cr, s.leaf, 0.018);
                    cairo_new_path(cr);
                    // A blossom is a cup with a notched rim. The outer corners are 0.06 above the
                    // stem's end and the middle dips to 0.035, which leaves two points.
                    cairo_move_to(cr, x + dx - 0.035, y + h + 0.06);
                    cairo_line_to(cr, x + dx - 0.035, y + h);
                    cairo_curve_to(cr, x + dx - 0.03, y + h - 0.04, x + dx + 0.03, y + h - 0.04,
                                   x + dx + 0.035, y + h);
                    cairo_line_to(cr, x + dx + 0.035, y + h + 0.06);
                    cairo_line_to(cr, x + dx, y + h + 0.035);
                    cairo_close_path(cr);
                    Ink(cr, k % 2 ? s.flower : s.accent, kLine * 0.4);
                }
                break;
            case 2:  // clover and daisies
                for (int k = 0; k < 5; ++k) {
                    const double dx = rng.Uniform(-0.16, 0.16), dy = rng.Uniform(-0.04, 0.06);
                    for (int l = 0; l < 3; ++l) {
                        // The three leaflets stand at 90, 210 and 330 degrees. They are collected
                        // in one path and inked together.
                        const double a = kPi / 2 + l * 2 * kPi / 3;
                        cairo_arc(cr, x + dx + 0.025 * std::cos(a), y + dy + 0.02 * std::sin(a), 0.022, 0,
                                  2 * kPi);
                        cairo_close_path(cr);
                    }
                    Ink(cr, s.leaf, kLine * 0.3);
                }
                Flower(cr, x - 0.05, y + 0.1, 0.045, Hex(0xFFFFFF), s.accent);
                Flower(cr, x + 0.1, y + 0.06, 0.04, Hex(0xFFFFFF), s.accent);
                break;
            default:  // a toadstool ring of lilac blossom
                for (int k = 0; k < 6; ++k) {
                    // Six blossoms, 60 degrees apart, on an ellipse 0.14 wide and 0.06 high, so
                    // that the ring seems to lie on the ground. The toadstool is painted after
                    // them and stands in front.
                    const double a = k * kPi / 3;
                    Flower(cr, x + 0.14 * std::cos(a), y + 0.06 * std::sin(a) + 0.04, 0.035,
                           k % 2 ? s.flower : s.paint, Hex(0xFFF2A8));
                }
                Post(cr, x, y, 0.035, 0.08, Hex(0xFFF6E8));
                cairo_new_path(cr);
                cairo_arc(cr, x, y + 0.08, 0.07, 0, kPi);
                cairo_close_path(cr);
                Ink(cr, s.fabric, kLine * 0.5);
                break;
        }
        // Reached for every spot because the switch is left by break alone. A continue inside it
        // would skip this line and give two spots the same seed.
        ++i;
    }
}

// ---- garden_terracefloor ----------------------------------------------------------------------------

void TerraceFloor(cairo_t* cr, const Style& s) {
    // Local y = 0 is the front edge, as the piece is placed at kTerraceFront. depth leads from
    // there to the house wall at 0 and 0.02 past it, which closes the seam between floor and wall.
    const double hw = (kTerraceRight - kTerraceLeft) / 2, depth = -kTerraceFront + 0.02;
    const Rgb base = Pick(s, Hex(0xB4AC9E), s.wood, Hex(0xE08A62), s.paint);
    // The front edge (a low step).
    RoundedRect(cr, -hw - 0.02, -0.08, 2 * hw + 0.04, 0.1, 0.02);
    Ink(cr, Darker(base, 0.2));
    cairo_rectangle(cr, -hw, 0, 2 * hw, depth);
    SetColour(cr, base);
    cairo_fill(cr);
    cairo_save(cr);
    // The rectangle is added again because the fill above used it up. The patterns below start
    // outside the floor or run over its end, and this clip trims them.
    cairo_rectangle(cr, -hw, 0, 2 * hw, depth);
    cairo_clip(cr);
    switch (s.version) {
        case 0:  // cracked concrete slabs
            for (double y = 0; y < depth; y += 0.6)
                for (double x = -hw; x < hw; x += 0.75) {
                    cairo_rectangle(cr, x + 0.02, y + 0.02, 0.71, 0.56);
                    // Picks one of two greys from the parity of the position. For negative sums
                    // the remainder is -1, which still counts as true, so slabs left of the middle
                    // get both colours as well.
                    SetColour(cr, Hex(((int(x * 4) + int(y * 5)) % 2) ? 0xBCB4A6 : 0xAAA294));
                    cairo_fill_preserve(cr);
                    Stroke(cr, Hex(0x8E8678), kLine * 0.5);
                }
            Cracks(cr, -hw, 0, hw, depth, 9, 120);
            Stains(cr, -hw, 0, hw, depth, 14, 121);
            break;
        case 1:  // decking
            for (double y = 0; y < depth; y += 0.16) {
                cairo_move_to(cr, -hw, y);
                cairo_line_to(cr, hw, y);
            }
            Stroke(cr, s.woodDark, kLine * 0.6, 0.6);
            // row is a double because the loop header can declare one type only, hence the
            // conversion before %. Joints in successive rows are moved by 0, 0.45 and 0.9, thirds
            // of the 1.35 board length, so that they meet again every third row.
            for (double y = 0, row = 0; y < depth; y += 0.16, ++row)
                for (double x = -hw + (int(row) % 3) * 0.45; x < hw; x += 1.35) {
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x, y + 0.16);
                }
            Stroke(cr, s.woodDark, kLine * 0.5, 0.5);
            break;
        case 2:  // terracotta tiles
            // Odd rows start 0.2 further left, half a tile, which staggers the joints; the clip
            // removes the part outside. A tile fills 0.36 by 0.26 of a 0.4 by 0.3 cell, and the
            // base colour shows in between as grout.
            for (double y = 0, row = 0; y < depth; y += 0.3, ++row)
                for (double x = -hw - (int(row) % 2) * 0.2; x < hw; x += 0.4) {
                    RoundedRect(cr, x + 0.02, y + 0.02, 0.36, 0.26, 0.03);
                    SetColour(cr, Mix(Hex(0xE69470), Hex(0xD57F5C), (int(x * 5 + row) % 3) / 2.0));
                    cairo_fill(cr);
                }
            break;
        default:  // a cream and pink checkerboard
            for (double y = 0, row = 0; y < depth; y += 0.32, ++row)
                for (double x = -hw, col = 0; x < hw; x += 0.4, ++col) {
                    cairo_rectangle(cr, x, y, 0.4, 0.32);
                    // Row plus column is even on one set of squares and odd on the other, which
                    // gives the checkerboard. Both counters start at 0, so the sum is not
                    // negative.
                    SetColour(cr, (int(row + col) % 2) ? Hex(0xFFF6EA) : s.paint);
                    cairo_fill(cr);
                }
            break;
    }
    // A shadow under the house wall.
    EdgeShade(cr, -hw, hw, depth, depth - 0.4, 0.22);
    cairo_restore(cr);
    // Stroked after the restore so that the outer half of the line is not clipped away.
    cairo_rectangle(cr, -hw, 0, 2 * hw, depth);
    Stroke(cr, InkOf(base), kLine);
}

// ---- garden_tables and garden_chairs ---------------------------------------------------------------

const double kTableXs[] = {-5.5, -3.85};
// Common y of the two tables. GardenSlots also places the chairs relative to it, so table and
// chairs move together.
constexpr double kTableY = -1.6;

// Draws a round table with its foot near y = 0. The index only varies the cracks of a worn one. A
// worn table is finished early and has neither cloth nor anything standing on it.
void TerraceTable(cairo_t* cr, const Style& s, int index) {
    const double rx = 0.32, ry = 0.17, h = 0.6;
    FloorShadow(cr, 0, ry, rx * 1.1, ry * 1.1);
    const Rgb top = Pick(s, Hex(0xA08C74), s.wood, Hex(0xFFFFFF), s.paint);
    if (s.worn) {
        Post(cr, -0.18, 0.12, 0.05, h - 0.05, Hex(0x7E6A58));
        Post(cr, 0.2, 0.1, 0.05, h - 0.18, Hex(0x7E6A58));
        Box(cr, 0.2, 0.06, 0.12, 0.06, 0.1, Hex(0xB06A4E), 0.01);  // a brick props the short leg
        cairo_save(cr);
        // Tilts the top about its own middle, at height h + ry = 0.77, so the right side sinks
        // above the short leg: about 0.02 at the rim, 0.32 away. The cracks are drawn inside the
        // same rotation and follow it.
        cairo_translate(cr, 0, h + ry);
        cairo_rotate(cr, -0.06);
        cairo_translate(cr, 0, -(h + ry));
        Cylinder(cr, 0, h, rx, ry, 0.05, top);
        Cracks(cr, -rx, h, rx, h + 2 * ry, 3, 130 + index);
        cairo_restore(cr);
        return;
    }
    // Leg and foot come before the top, which covers the upper end of the leg.
    Post(cr, 0, ry - 0.02, 0.06, h, s.version == 2 ? s.metal : s.woodDark);
    cairo_save(cr);
    cairo_translate(cr, 0, ry + 0.01);
    cairo_scale(cr, 0.16, 0.05);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Ink(cr, s.version == 2 ? s.metal : s.woodDark);
    Cylinder(cr, 0, h, rx, ry, 0.05, top);
    if (s.version == 1) {  // a checked cloth
        cairo_save(cr);
        // The middle of the table's top face is its base h plus the radius ry plus the thickness
        // 0.05, 0.82 in all. The cloth is centred there with 78% of the radii, so a ring of wood
        // remains round it. The things on the table use offsets from h and must be raised with it.
        cairo_translate(cr, 0, h + ry + 0.05);
        cairo_scale(cr, rx * 0.78, ry * 0.78);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Ink(cr, s.fabric2, kLine * 0.5);
        Cylinder(cr, 0.05, h + 0.2, 0.04, 0.02, 0.08, s.fabric);
        Flower(cr, 0.05, h + 0.36, 0.04, s.flower, s.accent);
    } else if (s.version == 2) {  // a mosaic top and a lemonade jug
        for (int k = 0; k < 7; ++k) {
            const double a = k * 2 * kPi / 7;
            // The mosaic pieces lie on an ellipse twice as wide as high, close to the proportions
            // of the table top, so the ring looks flat on it.
            cairo_arc(cr, 0.18 * std::cos(a), h + ry + 0.05 + 0.09 * std::sin(a), 0.03, 0, 2 * kPi);
            SetColour(cr, k % 2 ? s.paint : s.accent);
            cairo_fill(cr);
        }
        Cylinder(cr, -0.05, h + 0.2, 0.05, 0.025, 0.12, Hex(0xFFF3A0));
    } else {  // a lace cloth and a cake stand
        cairo_save(cr);
        cairo_translate(cr, 0, h + ry + 0.04);
        cairo_scale(cr, rx * 1.02, ry * 1.05);
        // In the scaled space the rim is a unit circle, and the 14 small circles are strung along
        // it. They are filled in one go after the restore, so places where they overlap are not
        // blended twice at 0.9.
        for (int k = 0; k < 14; ++k) {
            const double a = k * 2 * kPi / 14;
            cairo_arc(cr, std::cos(a), std::sin(a), 0.12, 0, 2 * kPi);
            cairo_close_path(cr);
        }
        cairo_restore(cr);
        SetColour(cr, {1, 1, 1}, 0.9);
        cairo_fill(cr);
        // Stacked upwards: the stand at h + 0.2, the plate at h + 0.3 and the cake as half a disc
        // at h + 0.37. Each covers the end of the one below.
        Post(cr, 0, h + 0.2, 0.025, 0.1, s.metal);
        Cylinder(cr, 0, h + 0.3, 0.12, 0.04, 0.01, s.metal);
        cairo_new_path(cr);
        cairo_arc(cr, 0, h + 0.37, 0.07, 0, kPi);
        cairo_close_path(cr);
        Ink(cr, s.fabric, kLine * 0.5);
    }
}

// ---- garden_cozychairs ------------------------------------------------------------------------------

const Vec kCozySpots[] = {{0.45, -2.45}, {1.65, -2.3}};

// Draws one seat facing the viewer. The index seeds the stains in version 0 and chooses the colour
// of the bean bag; versions 1 and 2 look the same for both seats.
void CozyChair(cairo_t* cr, const Style& s, int index) {
    FloorShadow(cr, 0, 0.2, 0.42, 0.14);
    switch (s.version) {
        case 0: {  // a sagging armchair with a spring poking out
            const Rgb c = Hex(0x9C8A78);
            Box(cr, 0, 0.02, 0.7, 0.3, 0.32, c, 0.08);
            RoundedRect(cr, -0.3, 0.34, 0.6, 0.42, 0.12);
            Ink(cr, Darker(c, 0.05));
            // The arms are painted after the seat and the back, so that they stand in front of
            // both.
            Box(cr, -0.33, 0.02, 0.14, 0.3, 0.44, Darker(c, 0.08), 0.06);
            Box(cr, 0.33, 0.02, 0.14, 0.3, 0.44, Darker(c, 0.08), 0.06);
            Stains(cr, -0.35, 0.02, 0.35, 0.76, 6, 140 + index);
            cairo_move_to(cr, 0.1, 0.34);
            // The points swing between 0.05 and 0.15 and climb by 0.04 a step, from 0.38 to 0.5,
            // which gives the zigzag of a spring.
            for (int k = 0; k < 4; ++k) cairo_line_to(cr, 0.1 + (k % 2 ? 0.05 : -0.05), 0.38 + k * 0.04);
            Stroke(cr, Hex(0x8A8A8A), 0.015);
            BoardPatch(cr, -0.1, 0.55, 0.2, 0.12, 0.2, Hex(0xB8A48A));
            break;
        }
        case 1: {  // wicker with a red cushion
            cairo_new_path(cr);
            cairo_move_to(cr, -0.36, 0.05);
            cairo_curve_to(cr, -0.44, 0.5, -0.3, 0.85, 0, 0.86);
            cairo_curve_to(cr, 0.3, 0.85, 0.44, 0.5, 0.36, 0.05);
            cairo_close_path(cr);
            Ink(cr, s.wood);
            cairo_save(cr);
            // The chair's outline is built a second time, now as a clip for the weave. The two
            // copies have to stay identical, or the lines would run past the chair or stop short
            // of its edge.
            cairo_new_path(cr);
            cairo_move_to(cr, -0.36, 0.05);
            cairo_curve_to(cr, -0.44, 0.5, -0.3, 0.85, 0, 0.86);
            cairo_curve_to(cr, 0.3, 0.85, 0.44, 0.5, 0.36, 0.05);
            cairo_close_path(cr);
            cairo_clip(cr);
            // The lines are wider than the chair and rely on the clip to end at its sides.
            for (double y = 0.05; y < 0.9; y += 0.06) {
                cairo_move_to(cr, -0.5, y);
                cairo_line_to(cr, 0.5, y);
            }
            Stroke(cr, s.woodDark, 0.012, 0.6);
            cairo_restore(cr);
            Cushion(cr, 0, 0.22, 0.56, 0.18, s.fabric);
            Cushion(cr, 0, 0.42, 0.44, 0.28, s.fabric2);
            break;
        }
        case 2: {  // a striped deck chair
            Post(cr, -0.28, 0.02, 0.04, 0.5, s.wood);
            Post(cr, 0.28, 0.02, 0.04, 0.5, s.wood);
            cairo_new_path(cr);
            cairo_move_to(cr, -0.28, 0.2);
            cairo_curve_to(cr, -0.26, 0.6, -0.28, 0.85, -0.24, 0.95);
            cairo_line_to(cr, 0.24, 0.95);
            cairo_curve_to(cr, 0.28, 0.85, 0.26, 0.6, 0.28, 0.2);
            cairo_close_path(cr);
            SetColour(cr, s.paint);
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip_preserve(cr);
            Stripes(cr, -0.3, 0.1, 0.3, 1.0, 0.08, Hex(0xFFFFFF));
            cairo_restore(cr);
            Stroke(cr, InkOf(s.paint), kLine);
            RoundedRect(cr, -0.32, 0.9, 0.64, 0.06, 0.02);
            Ink(cr, s.wood);
            break;
        }
        default: {  // a plump bean bag
            cairo_new_path(cr);
            cairo_move_to(cr, -0.4, 0.08);
            cairo_curve_to(cr, -0.5, 0.45, -0.25, 0.7, 0.02, 0.68);
            cairo_curve_to(cr, 0.3, 0.66, 0.48, 0.4, 0.4, 0.08);
            cairo_curve_to(cr, 0.2, 0.0, -0.2, 0.0, -0.4, 0.08);
            cairo_close_path(cr);
            // Seat 0 takes the fabric colour and seat 1 the second paint. The same test is
            // repeated for the fold below.
            InkGradient(cr, 0, Darker(index ? s.paint2 : s.fabric, 0.1), 0.7,
                        Lighter(index ? s.paint2 : s.fabric, 0.15));
            cairo_new_path(cr);
            cairo_move_to(cr, -0.25, 0.4);
            cairo_curve_to(cr, -0.1, 0.3, 0.12, 0.3, 0.26, 0.42);
            Stroke(cr, Darker(index ? s.paint2 : s.fabric, 0.25), 0.02, 0.6);
            cairo_arc(cr, -0.12, 0.55, 0.07, 0, 2 * kPi);
            SetColour(cr, {1, 1, 1}, 0.35);
            cairo_fill(cr);
            break;
        }
    }
}

// ---- garden_lawn ------------------------------------------------------------------------------------

constexpr double kLawnBottom = kFenceY - 0.05, kLawnTop = 0.05;
// The lawn is placed by its lower edge, so in Lawn() y runs from 0 at the fence to h at the house.
const Vec kLawnOrigin{0, kLawnBottom};

// Paints the ground from one side of the map to the other. The order matters: base, dirt or mowing
// stripes, tufts, blossoms, cracks and the shade by the house, each over what came before.
void Lawn(cairo_t* cr, const Style& s) {
    const double x0 = kMapLeft, x1 = kMapRight, h = kLawnTop - kLawnBottom;
    const Rgb base = Pick(s, Hex(0xB9B37A), Hex(0x8FD46E), Hex(0x9ADB82), Hex(0xA8DE8E));
    cairo_rectangle(cr, x0, 0, x1 - x0, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Lighter(base, 0.06));
    AddStop(p, 1, Darker(base, 0.06));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // One generator serves the dirt, the tufts and the blossoms in turn. Changing the number of
    // dirt patches on a worn lawn therefore also moves the grass.
    Rng rng(300 + s.version);
    if (s.worn) {  // bare dirt patches
        for (int i = 0; i < 22; ++i) {
            cairo_save(cr);
            // The centre of a patch stays 0.2 away from the upper and lower edge, though a large
            // patch may still reach them.
            cairo_translate(cr, rng.Uniform(x0, x1), rng.Uniform(0.2, h - 0.2));
            cairo_scale(cr, rng.Uniform(0.25, 0.6), rng.Uniform(0.1, 0.22));
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColour(cr, Hex(0xB89A70), 0.55);
            cairo_fill(cr);
        }
    }
    if (s.version == 1) {  // mowing stripes
        // Stripes 0.6 wide with gaps of the same width. They are collected in one path and filled
        // once with a faint white, so the base gradient stays visible.
        for (double x = x0; x < x1; x += 1.2) {
            cairo_rectangle(cr, x, 0, 0.6, h);
        }
        SetColour(cr, {1, 1, 1}, 0.08);
        cairo_fill(cr);
    }
    // Grass tufts.
    const Rgb blade = s.worn ? Hex(0x98914E) : Darker(base, 0.18);
    // Every tuft is a small open V of two strokes. One in three is lighter than the ground and the
    // others are darker, so the lawn does not look flat.
    for (int i = 0; i < 520; ++i) {
        const double x = rng.Uniform(x0, x1), y = rng.Uniform(0.05, h - 0.05);
        cairo_move_to(cr, x - 0.03, y + 0.05);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + 0.03, y + 0.055);
        Stroke(cr, i % 3 ? blade : Lighter(base, 0.25), 0.012, 0.8);
    }
    if (s.version >= 2) {  // blossom dots
        for (int i = 0; i < 260; ++i) {
            const double x = rng.Uniform(x0, x1), y = rng.Uniform(0.05, h - 0.05);
            cairo_arc(cr, x, y, rng.Uniform(0.012, 0.022), 0, 2 * kPi);
            // In version 2 one dot in four is yellow and the others are white; otherwise pink,
            // lilac and white take turns.
            const uint32_t c = s.version == 2 ? (i % 4 ? 0xFFFFFF : 0xFFE15A)
                                              : (i % 3 == 0   ? 0xF7B6D0
                                                 : i % 3 == 1 ? 0xD8C2FF
                                                              : 0xFFFFFF);
            SetColour(cr, Hex(c), 0.9);
            cairo_fill(cr);
        }
    }
    if (s.worn) Cracks(cr, x0, 0, x1, h, 14, 310);
    // Shade along the house and along the fence.
    cairo_rectangle(cr, x0, h - 0.35, x1 - x0, 0.35);
    // Local y = h is the edge at the house. The shade is strongest there, at 0.25, and is gone
    // 0.35 further down.
    cairo_pattern_t* q = cairo_pattern_create_linear(0, h, 0, h - 0.35);
    cairo_pattern_add_color_stop_rgba(q, 0, 0.2, 0.25, 0.1, 0.25);
    cairo_pattern_add_color_stop_rgba(q, 1, 0.2, 0.25, 0.1, 0);
    cairo_set_source(cr, q);
    cairo_fill(cr);
    cairo_pattern_destroy(q);
}

// ---- garden_flowers ---------------------------------------------------------------------------------

struct Bed {
    // Left and right end of a bed in garden coordinates. GardenSlots turns them into a centre and
    // a width.
    double x0, x1;
};
// For the first bed, -1.8 to -0.3 gives a width of 1.5 centred at -1.05. The gaps between the beds
// keep the doorway and the sheltered parts of the wall free of flowers.
const Bed kBeds[] = {{-1.8, -0.3}, {1.05, 2.95}, {4.15, 6.25}};
// With its front at -0.38 and a depth of 0.32, a bed ends at -0.06, just short of the house wall
// at 0.
constexpr double kBedDepth = 0.32, kBedFront = -0.38;

// Draws one bed of width w about x = 0: first the box, then the soil on its top, then a row of
// plants whose kind depends on the version. The seed differs from bed to bed, so neighbouring beds
// do not repeat.
void FlowerBed(cairo_t* cr, const Style& s, double w, uint64_t seed) {
    const Rgb border = Pick(s, Hex(0x9A9284), s.woodDark, Hex(0xFFFFFF), s.stone);
    Box(cr, 0, 0, w, kBedDepth, 0.1, border, 0.03);
    // The soil is a little smaller than the top of the box and leaves a rim of the border colour:
    // 0.04 at the sides, and 0.03 in front and behind.
    cairo_rectangle(cr, -w / 2 + 0.04, 0.13, w - 0.08, kBedDepth - 0.06);
    SetColour(cr, s.worn ? Hex(0x8E7458) : Hex(0x7A5A40));
    cairo_fill(cr);
    Rng rng(seed);
    // The number of plants follows the width and is rounded down: a bed 1.5 wide gets 10 and one
    // 1.9 wide gets 13.
    const int n = int(w / 0.14);
    for (int i = 0; i < n; ++i) {
        // Spreads the plants evenly, 0.1 in from either end, with the last one exactly at the far
        // side; for w = 1.5 the step is 1.3 / 9 = 0.144. The max() avoids a division by zero when
        // there is a single plant. y alternates between 0.16 and 0.26, which makes two staggered
        // rows.
        const double x = -w / 2 + 0.1 + (w - 0.2) * i / std::max(1, n - 1), y = 0.16 + (i % 2) * 0.1;
        switch (s.version) {
            case 0:  // dry stalks
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + rng.Uniform(-0.06, 0.06), y + rng.Uniform(0.12, 0.28));
                Stroke(cr, Hex(0x8A7A52), 0.018);
                if (i % 3 == 0) {
                    cairo_arc(cr, x + 0.02, y + 0.2, 0.03, 0, 2 * kPi);
                    SetColour(cr, Hex(0x7A6448));
                    cairo_fill(cr);
                }
                break;
            case 1: {  // tulips
                const double h = rng.Uniform(0.18, 0.28);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + h);
                Stroke(cr, s.leaf, 0.02);
                Plant(cr, x, y, 0.12, s.leaf, s.flower, false, seed + i);
                cairo_new_path(cr);
                // The same notched cup as the tulips in Weeds(), somewhat larger. h was drawn once
                // for stem and blossom, so the blossom sits on the end of the stem.
                cairo_move_to(cr, x - 0.045, y + h + 0.07);
                cairo_line_to(cr, x - 0.045, y + h);
                cairo_curve_to(cr, x - 0.04, y + h - 0.05, x + 0.04, y + h - 0.05, x + 0.045, y + h);
                cairo_line_to(cr, x + 0.045, y + h + 0.07);
                cairo_line_to(cr, x, y + h + 0.04);
                cairo_close_path(cr);
                Ink(cr, i % 3 ? s.flower : s.accent, kLine * 0.5);
                break;
            }
            case 2: {  // sunny daisies
                const double h = rng.Uniform(0.2, 0.34);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + h);
                Stroke(cr, s.leaf, 0.02);
                Plant(cr, x, y, 0.12, s.leaf, s.flower, false, seed + i);
                Flower(cr, x, y + h, 0.07, i % 2 ? s.flower : Hex(0xFFFFFF),
                       i % 2 ? Hex(0xB8743A) : s.accent);
                break;
            }
            default: {  // lavender spikes and roses
                // Odd positions, the rear row, get lavender and even ones a rose.
                if (i % 2) {
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x, y + 0.32);
                    Stroke(cr, s.leaf, 0.016);
                    for (int k = 0; k < 5; ++k) {
                        // Five dots climb from 0.16 to 0.32 above the soil, the last at the tip of
                        // the stem, and sway 0.015 to either side.
                        cairo_arc(cr, x + (k % 2 ? 0.015 : -0.015), y + 0.16 + k * 0.04, 0.022, 0, 2 * kPi);
                        SetColour(cr, s.flower);
                        cairo_fill(cr);
                    }
                } else {
                    Plant(cr, x, y, 0.15, s.leaf, s.flower, false, seed + i);
                    cairo_arc(cr, x, y + 0.14, 0.055, 0, 2 * kPi);
                    Ink(cr, s.fabric, kLine * 0.5);
                    // An open arc of 4 radians, not a full circle, hints at the folded petals.
                    cairo_arc(cr, x, y + 0.14, 0.025, 0.5, 4.5);
                    Stroke(cr, Darker(s.fabric, 0.3), 0.01);
                }
                break;
            }
        }
    }
    // Keeps the cracks to the lowest 0.1, the front face of the border, so they do not run over
    // the soil.
    if (s.worn) Cracks(cr, -w / 2, 0, w / 2, 0.1, 2, seed + 7);
}

// ---- garden_bell ------------------------------------------------------------------------------------

void Bell(cairo_t* cr, const Style& s) {
    // Bracket from the wall.
    cairo_move_to(cr, -0.12, 1.08);
    // The bracket at 1.08 is common to the four versions, and what follows hangs from it.
    cairo_line_to(cr, 0.12, 1.08);
    Stroke(cr, s.worn ? Hex(0x6E5A4C) : s.woodDark, 0.035);
    // Version 2 hangs chimes and returns, so the bell, the wear and the bow below do not apply to
    // it.
    if (s.version == 2) {  // wind chimes
        cairo_save(cr);
        cairo_translate(cr, 0, 1.04);
        cairo_scale(cr, 0.14, 0.03);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Ink(cr, s.wood, kLine * 0.5);
        for (int k = 0; k < 5; ++k) {
            // (k * 7) % 3 gives 0, 1, 2, 0, 1, so the tubes are 0.16, 0.22, 0.28, 0.16 and 0.22
            // long. They hang from a common top at 1.0, hence the rectangle starts at 1.0 - len.
            const double x = -0.1 + k * 0.05, len = 0.16 + 0.06 * ((k * 7) % 3);
            RoundedRect(cr, x - 0.012, 1.0 - len, 0.024, len, 0.01);
            Ink(cr, k % 2 ? s.metal : s.paint, kLine * 0.4);
        }
        return;
    }
    cairo_save(cr);
    if (s.worn) {
        // Turns the bell by 0.3 about a point just under the bracket, so it hangs askew but stays
        // attached. The restore after the bell ends this turn before the rope or the bow is drawn.
        cairo_translate(cr, 0, 1.05);
        cairo_rotate(cr, 0.3);
        cairo_translate(cr, 0, -1.05);
    }
    const Rgb b = s.worn ? Hex(0x8E6C52) : s.version == 3 ? s.accent : Hex(0xE2B65A);
    cairo_move_to(cr, 0, 1.08);
    cairo_line_to(cr, 0, 1.0);
    Stroke(cr, b, 0.02);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.12, 0.78);
    // The outline goes from the rim at 0.78 up to the crown at 1.0 and down again as a mirror
    // image. The gradient uses the same two heights.
    cairo_curve_to(cr, -0.1, 0.86, -0.1, 1.0, 0, 1.0);
    cairo_curve_to(cr, 0.1, 1.0, 0.1, 0.86, 0.12, 0.78);
    cairo_close_path(cr);
    InkGradient(cr, 0.78, Darker(b, 0.15), 1.0, Lighter(b, 0.25));
    // The clapper spans 0.73 to 0.79, so it peeps out under the rim. The rope of version 1 starts
    // at 0.74 and thus appears to be tied to it.
    cairo_arc(cr, 0, 0.76, 0.03, 0, 2 * kPi);
    Ink(cr, Darker(b, 0.2), kLine * 0.5);
    if (s.worn) {
        Stains(cr, -0.12, 0.78, 0.12, 1.0, 4, 160);
        Cracks(cr, -0.1, 0.8, 0.1, 0.98, 1, 161);
    }
    cairo_restore(cr);
    if (s.version == 1) {  // a rope pull
        cairo_move_to(cr, 0, 0.74);
        cairo_line_to(cr, 0, 0.5);
        Stroke(cr, Hex(0xE8D6B0), 0.015);
        cairo_arc(cr, 0, 0.49, 0.025, 0, 2 * kPi);
        Ink(cr, s.fabric, kLine * 0.4);
    } else if (s.version == 3) {  // a bow
        // Two mirrored triangles that meet in the knot at 1.02.
        for (int k = -1; k <= 1; k += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 1.02);
            cairo_line_to(cr, k * 0.09, 1.07);
            cairo_line_to(cr, k * 0.09, 0.97);
            cairo_close_path(cr);
            Ink(cr, s.fabric, kLine * 0.4);
        }
        Heart(cr, 0, 0.66, 0.08);
        Ink(cr, s.fabric, kLine * 0.4);
    }
}

// ---- garden_gate ------------------------------------------------------------------------------------

void Gate(cairo_t* cr, const Style& s) {
    // The posts stand at -hw and hw, and hw is also the radius of the arch. The arch therefore
    // ends on the posts, whose height, 0.95, is the height of its centre.
    const double hw = kGateWidth / 2;
    const Rgb post = Pick(s, Hex(0x8E8070), Hex(0xFFFBF2), s.woodDark, s.metal);
    for (int k = -1; k <= 1; k += 2) Box(cr, k * hw, -0.04, 0.14, 0.1, 0.95, post, 0.02);
    // Leaves swung open against the fence line.
    const Rgb leaf = Pick(s, Hex(0xA39A8A), Hex(0xFFFBF2), s.wood, s.paint);
    for (int k = -1; k <= 1; k += 2) {
        // A worn gate has lost its right leaf: it is drawn on the ground, turned by about 77
        // degrees, and the continue skips the upright version. The left one is still drawn in the
        // normal way.
        if (s.worn && k == 1) {  // fallen down
            cairo_save(cr);
            cairo_translate(cr, hw - 0.2, 0.02);
            cairo_rotate(cr, -1.35);
            RoundedRect(cr, 0, -0.2, 0.6, 0.24, 0.02);
            Ink(cr, leaf);
            PlankLines(cr, 0, -0.2, 0.6, 0.04, 4, InkOf(leaf));
            cairo_restore(cr);
            continue;
        }
        cairo_save(cr);
        cairo_translate(cr, k * hw, 0);
        // The leaf is drawn to the left of its hinge and narrowed to 45%, so 0.62 becomes 0.28,
        // which makes it look turned away. The sign of k mirrors the left leaf, so both reach from
        // their post into the opening.
        cairo_scale(cr, k * 0.45, 1);
        for (int b = 0; b < 4; ++b) {
            RoundedRect(cr, -0.6 + b * 0.15, 0.06, 0.11, 0.62, 0.02);
            Ink(cr, leaf, kLine * 0.7);
        }
        RoundedRect(cr, -0.62, 0.2, 0.62, 0.06, 0.01);
        Ink(cr, Darker(leaf, 0.1), kLine * 0.7);
        RoundedRect(cr, -0.62, 0.52, 0.62, 0.06, 0.01);
        Ink(cr, Darker(leaf, 0.1), kLine * 0.7);
        cairo_restore(cr);
    }
    // The arch.
    if (!s.worn) {
        // Clears the path first, because Cairo joins an arc to an existing current point with a
        // straight line.
        cairo_new_path(cr);
        cairo_arc_negative(cr, 0, 0.95, hw, kPi, 0);
        // The arch is stroked twice: 0.1 wide in the ink colour, then 0.07 wide in the post
        // colour. The difference leaves an outline of 0.015 on each side. Both arcs must stay the
        // same.
        Stroke(cr, InkOf(post), 0.1);
        cairo_new_path(cr);
        cairo_arc_negative(cr, 0, 0.95, hw, kPi, 0);
        Stroke(cr, post, 0.07);
        if (s.version == 1 || s.version == 3) {
            for (int i = 0; i <= 8; ++i) {
                // Nine points from the left foot over the top to the right foot, 22.5 degrees
                // apart. Leaves grow at each of them and flowers at the even ones, five in all.
                const double a = kPi - kPi * i / 8;
                Plant(cr, hw * std::cos(a), 0.92 + hw * std::sin(a), 0.12, s.leaf, s.flower, false, 170 + i);
                if (i % 2 == 0)
                    Flower(cr, hw * std::cos(a), 0.95 + hw * std::sin(a), 0.055, s.flower, s.accent);
            }
        } else {
            RoundedRect(cr, -0.28, 1.38, 0.56, 0.18, 0.03);
            Ink(cr, s.wood);
            Flower(cr, 0, 1.47, 0.05, s.flower, s.accent);
        }
    } else {
        BoardPatch(cr, -hw, 0.85, 0.3, 0.08, 0.6, Hex(0x9A8468));
        Plant(cr, -hw - 0.1, 0.0, 0.28, s.leaf, s.flower, false, 177);
    }
}

// ---- garden_sheephouse ------------------------------------------------------------------------------

void SheepHouse(cairo_t* cr, const Style& s) {
    // Width, depth and wall height of the hut; the roof, gable, cracks and stains are derived from
    // them. The fittings by the door use fixed numbers and have to be moved by hand if these
    // change.
    const double w = 1.0, d = 0.5, h = 0.58;
    FloorShadow(cr, 0, d / 2, w * 0.65, d * 0.6);
    // The barrel is a complete drawing of its own and returns, so nothing of the hut below is
    // applied to it, the wear included.
    if (s.version == 3) {  // a barrel kennel
        cairo_save(cr);
        cairo_translate(cr, 0, 0.42);
        // Flattens the circle slightly to 0.45 by 0.43. With its centre at 0.42 it just touches
        // the ground.
        cairo_scale(cr, 1.0, 0.95);
        cairo_arc(cr, 0, 0, 0.45, 0, 2 * kPi);
        cairo_restore(cr);
        Ink(cr, s.paint2);
        for (double x : {-0.3, 0.0, 0.3}) {
            cairo_move_to(cr, x, 0.0);
            cairo_line_to(cr, x, 0.85);
        }
        cairo_save(cr);
        cairo_translate(cr, 0, 0.42);
        cairo_arc(cr, 0, 0, 0.44, 0, 2 * kPi);
        cairo_clip(cr);
        cairo_restore(cr);
        Stroke(cr, Darker(s.paint2, 0.2), 0.015, 0.4);
        cairo_arc(cr, 0, 0.36, 0.24, 0, 2 * kPi);
        Ink(cr, Hex(0x3E2C2C));
        RoundedRect(cr, -0.46, 0.06, 0.92, 0.05, 0.02);
        Ink(cr, s.metal);
        Heart(cr, 0, 0.72, 0.14);
        Ink(cr, s.fabric, kLine * 0.6);
        return;
    }
    const Rgb wall = s.worn ? Hex(0x9A8A78) : s.version == 1 ? s.paint2 : s.paint;
    const Rgb roof = s.worn ? Hex(0x7A6E64) : s.version == 1 ? Hex(0xFFF6E6) : s.wood;
    Box(cr, 0, 0, w, d, h, wall, 0.02);
    PlankLines(cr, -w / 2, 0, w / 2, h, 5, InkOf(wall), 0.35);
    // Gable.
    cairo_new_path(cr);
    // Continues the front wall upwards as a triangle, from the wall's top edge to a point 0.36
    // higher, in the wall colour.
    cairo_move_to(cr, -w / 2, h);
    cairo_line_to(cr, 0, h + 0.36);
    cairo_line_to(cr, w / 2, h);
    cairo_close_path(cr);
    Ink(cr, wall);
    // Roof slopes.
    for (int k = -1; k <= 1; k += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h + 0.42);
        // Each slope is a parallelogram: its front edge runs from the ridge to the eaves, and its
        // rear edge is the same line raised by 0.9 of the depth, 0.45. The eaves stand 0.1 outside
        // the wall, and the ridge is 0.06 above the gable.
        cairo_line_to(cr, k * (w / 2 + 0.1), h - 0.04);
        cairo_line_to(cr, k * (w / 2 + 0.1), h - 0.04 + d * 0.9);
        cairo_line_to(cr, 0, h + 0.42 + d * 0.9);
        cairo_close_path(cr);
        // The right slope is a little darker, which separates the two halves of the roof.
        Ink(cr, k < 0 ? roof : Darker(roof, 0.08));
    }
    // Door hole.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.18, 0.02);
    cairo_line_to(cr, -0.18, 0.3);
    cairo_arc_negative(cr, 0, 0.3, 0.18, kPi, 0);
    cairo_line_to(cr, 0.18, 0.02);
    cairo_close_path(cr);
    Ink(cr, Hex(0x3A2C28));
    if (s.worn) {
        BoardPatch(cr, 0.3, 0.35, 0.3, 0.08, 0.4, Hex(0xA89276));
        Cracks(cr, -w / 2, 0, w / 2, h, 4, 180);
        Stains(cr, -w / 2, 0, w / 2, h, 6, 181);
        // A hole in the roof.
        cairo_arc(cr, -0.2, h + 0.32, 0.08, 0, 2 * kPi);
        Ink(cr, Hex(0x3A2C28), kLine * 0.5);
    } else if (s.version == 1) {  // a bone sign
        RoundedRect(cr, -0.14, h + 0.08, 0.28, 0.1, 0.05);
        Ink(cr, Hex(0xFFFBF2), kLine * 0.6);
        for (int k = -1; k <= 1; k += 2)
            for (int j = -1; j <= 1; j += 2) {
                // Four knobs, two at either end of the bar. The bar runs from h + 0.08 to h +
                // 0.18, so h + 0.13 is its middle and the knobs sit 0.03 above and below it.
                cairo_arc(cr, k * 0.14, h + 0.13 + j * 0.03, 0.03, 0, 2 * kPi);
                Ink(cr, Hex(0xFFFBF2), kLine * 0.5);
            }
    } else {  // a flower box
        RoundedRect(cr, 0.22, 0.3, 0.24, 0.1, 0.02);
        Ink(cr, s.wood);
        Plant(cr, 0.34, 0.38, 0.12, s.leaf, s.flower, true, 185);
    }
}

// ---- garden_rails -----------------------------------------------------------------------------------

constexpr double kRailLeft = kTerraceLeft, kRailRight = -3.15;

// Draws the railing along the front of the terrace around its middle: the bars first, then the end
// posts, then the handrail, which covers the upper ends of the bars.
void Rails(cairo_t* cr, const Style& s) {
    const double hw = (kRailRight - kRailLeft) / 2, h = 0.48;
    const Rgb c = Pick(s, Hex(0xA39A8A), Hex(0xFFFBF2), s.wood, s.paint);
    Rng rng(190);
    int i = 0;
    for (double x = -hw + 0.05; x <= hw - 0.04; x += 0.16, ++i) {
        // Three bars are missing from fixed places on a worn railing, 5 and 6 as one wider gap. i
        // is advanced in the loop header, so the skipped ones are counted too. The skip comes
        // before the random tilt and therefore uses no number.
        if (s.worn && (i == 5 || i == 6 || i == 13)) continue;
        if (s.version == 3) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, 0.02);
            cairo_curve_to(cr, x + 0.06, 0.15, x - 0.06, 0.3, x, h - 0.04);
            // The curved bar is stroked twice along the same line, 0.05 in ink and 0.03 in its own
            // colour, leaving an outline of 0.01. The two curves have to be edited together.
            Stroke(cr, InkOf(c), 0.05);
            cairo_new_path(cr);
            cairo_move_to(cr, x, 0.02);
            cairo_curve_to(cr, x + 0.06, 0.15, x - 0.06, 0.3, x, h - 0.04);
            Stroke(cr, c, 0.03);
        } else {
            cairo_save(cr);
            if (s.worn) {
                // Turns the bar about its foot at x by moving that point to the origin and back;
                // turning about the middle of the railing would lift the outer bars off the floor.
                cairo_translate(cr, x, 0);
                cairo_rotate(cr, rng.Uniform(-0.15, 0.15));
                cairo_translate(cr, -x, 0);
            }
            RoundedRect(cr, x - 0.035, 0.0, 0.07, h - 0.04, 0.025);
            Ink(cr, c, kLine * 0.7);
            cairo_restore(cr);
        }
    }
    for (int k = -1; k <= 1; k += 2) Box(cr, k * hw, -0.02, 0.1, 0.08, h + 0.06, Darker(c, 0.06), 0.02);
    if (s.worn) {
        // A worn handrail is in two pieces, each 0.9 of half the width. The left one is still in
        // place.
        RoundedRect(cr, -hw, h - 0.06, hw * 0.9, 0.07, 0.02);
        Ink(cr, Darker(c, 0.08));
        cairo_save(cr);
        // The right piece is hinged at the middle of the railing and slopes down by 0.25 radians
        // towards its free end.
        cairo_translate(cr, 0.0, h - 0.06);
        cairo_rotate(cr, -0.25);
        RoundedRect(cr, 0, 0, hw * 0.9, 0.07, 0.02);
        Ink(cr, Darker(c, 0.08));
        cairo_restore(cr);
    } else {
        RoundedRect(cr, -hw, h - 0.07, 2 * hw, 0.08, 0.03);
        Ink(cr, s.version == 1 ? s.wood : Darker(c, 0.08));
        if (s.version == 2)
            for (int k = 0; k < 4; ++k) {
                // Spreads four boxes evenly with the outer ones 0.4 from the ends; the divisor is
                // the number of boxes minus one.
                const double x = -hw + 0.4 + k * (2 * hw - 0.8) / 3;
                Box(cr, x, h, 0.34, 0.08, 0.1, s.paint, 0.02);
                Plant(cr, x, h + 0.1, 0.14, s.leaf, s.flower, true, 195 + k);
            }
    }
}

}  // namespace

// Builds the list of the garden's slots. Each entry has a number, a name and a function that
// returns the pieces to place. A piece is given by a position in the garden, an extent relative to
// it and a drawing function that works in those relative coordinates, which is why position and
// drawing must share their origin constants.
std::vector<SlotSpec> GardenSlots() {
    std::vector<SlotSpec> slots;
    // The functions stored in the slots outlive this call, so those that use this helper capture
    // it by value with [=]. A capture by reference would dangle once the list has been returned.
    auto flat = [](Vec pos, double l, double b, double r, double t, auto draw, int order) {
        return Flat(pos, l, b, r, t, draw, order);
    };
    // The extent is measured from kPathOrigin, the point Pathway() subtracts from its end points.
    // The last argument is the order among flat pieces: lawn 0, path 1, terrace 2, weeds 4.
    slots.push_back({1, "garden_pathway", [=](int) {
                         return std::vector<PieceSpec>{
                             flat(kPathOrigin, -1.35, -1.65, 1.35, 1.65, Pathway, 1)};
                     }});
    slots.push_back(
        {2, "garden_cafedoor", [](int) {
             auto p = Mounted({kDoorX, 0}, kDoorWidth + 0.3, -0.1, 1.6, CafeDoor);
             // It opens for whoever walks through the doorway.
             const double half = kDoorWidth / 2;
             // Pairs the open picture with the area that belongs to the doorway: a rectangle as
             // wide as the door, reaching 0.45 to both sides of the wall line at y = 0.
             p.reaction = {Reaction::Door, CafeDoorOpen, {{-half, -0.45}, {half, -0.45}, {half, 0.45}, {-half, 0.45}}};
             return std::vector<PieceSpec>{p};
         }});
    slots.push_back({3, "garden_mess", [](int) {
                         auto p = Standing({2.8, -3.55}, 1.3, 0.32, 0.7, GardenMess);
                         // An ellipse near the ground replaces the outline, matching the round
                         // heap and the shadow in GardenMess() and not the height of the drawing.
                         p.outlines = {EllipseOutline(0, 0.16, 0.58, 0.18)};
                         return std::vector<PieceSpec>{p};
                     }});
    slots.push_back({4, "garden_mailbox", [](int) {
                         auto p = Standing({0.2, -4.6}, 0.3, 0.12, 1.1, Mailbox);
                         return std::vector<PieceSpec>{p};
                     }});
    slots.push_back({5, "garden_tende", [](int) {
                         // The cloth is 0.1 wider on each side at its front edge than at the wall,
                         // hence the extra 0.2 in the width.
                         auto p = Mounted({kTendeX, 0}, 2 * kTendeHalf + 0.2, 0.6, 1.45, Tende);
                         // Puts the awning in the overhead layer; the other wall pieces here keep
                         // the layer that Mounted() gives them.
                         p.layer = Layer::Overhead;
                         return std::vector<PieceSpec>{p};
                     }});
    slots.push_back({6, "garden_windows", [](int) {
                         std::vector<PieceSpec> v;
                         // The count has to match kWindowXs. i is captured by value because the
                         // drawing function is kept after the loop has ended.
                         for (int i = 0; i < 4; ++i)
                             v.push_back(Mounted({kWindowXs[i], 0}, 1.4, 0.05, 1.35,
                                                 [i](cairo_t* cr, const Style& s) { Window(cr, s, i); }));
                         return v;
                     }});
    slots.push_back({7, "garden_planks", [](int) {
                         return std::vector<PieceSpec>{Mounted({3.6, 0}, 1.0, 0.1, 1.25, Planks)};
                     }});
    slots.push_back({8, "garden_fence", [](int) {
                         std::vector<PieceSpec> v;
                         // Two runs with the gate between them. Each stops 0.08 before the gate's
                         // edge, which leaves room for the post.
                         const double runs[2][2] = {{kMapLeft, kGateX - kGateWidth / 2 - 0.08},
                                                    {kGateX + kGateWidth / 2 + 0.08, kMapRight}};
                         for (int r = 0; r < 2; ++r) {
                             // A run is placed by its centre, and FenceRun() receives -hw to hw,
                             // so the boards land back on x0 to x1.
                             const double x0 = runs[r][0], x1 = runs[r][1], cx = (x0 + x1) / 2,
                                          hw = (x1 - x0) / 2;
                             PieceSpec p = Standing(
                                 {cx, kFenceY}, 2 * hw, 0.08, 0.75,
                                 [hw, r](cairo_t* cr, const Style& s) { FenceRun(cr, s, -hw, hw, 150 + r); });
                             // The outline is a thin strip along the foot of the fence.
                             p.outlines = {Rect(-hw, -0.05, hw, 0.08)};
                             p.ppu = kGroundPpu;
                             v.push_back(p);
                         }
                         return v;
                     }});
    slots.push_back({9, "garden_weeds", [=](int) {
                         return std::vector<PieceSpec>{
                             flat(kWeedsOrigin, kMapLeft - 0.3, -1.4, kMapRight + 0.3, 2.4, Weeds, 4)};
                     }});
    slots.push_back({10, "garden_terracefloor", [=](int) {
                         const double hw = (kTerraceRight - kTerraceLeft) / 2;
                         // The terrace is placed by the middle of its front edge, the origin that
                         // TerraceFloor() draws from.
                         return std::vector<PieceSpec>{
                             flat({(kTerraceLeft + kTerraceRight) / 2, kTerraceFront}, -hw - 0.1, -0.15,
                                  hw + 0.1, -kTerraceFront + 0.1, TerraceFloor, 2)};
                     }});
    slots.push_back({11, "garden_tables", [](int) {
                         std::vector<PieceSpec> v;
                         for (int i = 0; i < 2; ++i) {
                             auto p = Standing({kTableXs[i], kTableY}, 0.66, 0.34, 0.72,
                                               [i](cairo_t* cr, const Style& s) { TerraceTable(cr, s, i); });
                             // Centred at 0.17, the same height as the shadow in TerraceTable(),
                             // and slightly smaller than the table top.
                             p.outlines = {EllipseOutline(0, 0.17, 0.3, 0.15)};
                             v.push_back(p);
                         }
                         return v;
                     }});
    slots.push_back({12, "garden_chairs", [](int) {
                         // Two chairs behind each table, facing the garden.
                         std::vector<PieceSpec> v;
                         // k puts one chair on each side of the table's middle, 0.32 away, and
                         // 0.38 further back towards the house. For the first table that is x =
                         // -5.82 and -5.18 at y = -1.22.
                         for (int i = 0; i < 2; ++i)
                             for (int k = -1; k <= 1; k += 2)
                                 v.push_back(Standing({kTableXs[i] + k * 0.32, kTableY + 0.38}, 0.36, 0.2,
                                                      0.95, [k, i](cairo_t* cr, const Style& s) {
                                                          FrontChair(cr, s, true, 210 + i * 2 + k);
                                                      }));
                         return v;
                     }});
    slots.push_back({13, "garden_cozychairs", [](int) {
                         std::vector<PieceSpec> v;
                         for (int i = 0; i < 2; ++i) {
                             auto p = Standing(kCozySpots[i], 0.78, 0.34, 0.9,
                                               [i](cairo_t* cr, const Style& s) { CozyChair(cr, s, i); });
                             v.push_back(p);
                         }
                         return v;
                     }});
    slots.push_back({14,
                     "garden_lawn",
                     [=](int) {
                         // The lawn is a little taller than its drawn area, by 0.02 at both edges.
                         return std::vector<PieceSpec>{flat(kLawnOrigin, kMapLeft, -0.02, kMapRight,
                                                            kLawnTop - kLawnBottom + 0.02, Lawn, 0)};
                     },
                     {-1.0, 1.6, 1.0, 3.6}});
    slots.push_back({15, "garden_flowers", [](int) {
                         std::vector<PieceSpec> v;
                         int i = 0;
                         // i is counted next to the range loop just to give the beds the seeds
                         // 220, 230 and 240. Width and seed are captured by value for the drawing,
                         // which happens later.
                         for (Bed b : kBeds) {
                             const double w = b.x1 - b.x0;
                             auto p = Standing(
                                 {(b.x0 + b.x1) / 2, kBedFront}, w, kBedDepth, 0.45,
                                 [w, i](cairo_t* cr, const Style& s) { FlowerBed(cr, s, w, 220 + 10 * i); });
                             v.push_back(p);
                             ++i;
                         }
                         return v;
                     }});
    slots.push_back({16, "garden_bell", [](int) {
                         return std::vector<PieceSpec>{
                             Mounted({kDoorX + kDoorWidth / 2 + 0.22, 0}, 0.4, 0.4, 1.15, Bell)};
                     }});
    slots.push_back(
        {17, "garden_gate", [](int) {
             // The gate stands on the fence line at the same x that Pathway() starts from, so the
             // path leads through it.
             auto p = Standing({kGateX, kFenceY}, kGateWidth + 0.2, 0.1, 1.5, Gate, 0.5);
             const double hw = kGateWidth / 2;
             // Two small rectangles round the posts instead of one across the full width. The
             // opening between them has no outline, which keeps the way through the gate free.
             p.outlines = {Rect(-hw - 0.08, -0.05, -hw + 0.08, 0.1), Rect(hw - 0.08, -0.05, hw + 0.08, 0.1)};
             return std::vector<PieceSpec>{p};
         }});
    slots.push_back({18, "garden_sheephouse", [](int) {
                         return std::vector<PieceSpec>{Standing({5.0, -2.85}, 1.05, 0.5, 1.05, SheepHouse)};
                     }});
    slots.push_back(
        {19, "garden_rails", [](int) {
             const double hw = (kRailRight - kRailLeft) / 2;
             // The railing stands on the front edge of the terrace and covers the part from its
             // left end to kRailRight; the rest of the edge stays open.
             auto p = Standing({(kRailLeft + kRailRight) / 2, kTerraceFront}, 2 * hw, 0.08, 0.62, Rails);
             p.outlines = {Rect(-hw, -0.04, hw, 0.08)};
             return std::vector<PieceSpec>{p};
         }});
    // The crops refer to slots by name, so this has to come after the slots have been added, and a
    // renamed slot must be renamed here too. The numbers are in the local coordinates of the
    // piece.
    SetCrop(slots, "garden_tende", -1.2, 0.5, 1.2, 1.5);
    SetCrop(slots, "garden_fence", -0.9, -0.15, 0.9, 0.85);
    // Frames the first weed spot: (-5.3, -4.35) less kWeedsOrigin is (-5.3, -1.15), which lies
    // inside this box. If that spot moves, the crop has to move with it.
    SetCrop(slots, "garden_weeds", -5.62, -1.28, -4.98, -0.72);
    SetCrop(slots, "garden_rails", -0.8, -0.1, 0.8, 0.7);
    return slots;
}

}  // namespace art::home
