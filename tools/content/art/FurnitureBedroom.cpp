// The bedroom's furniture, behind the low wall and the stile of steps from the bakery.
#include "Home.h"

namespace art::home {

namespace {

// Draws the bedroom furniture with cairo and hands it over as a list of slots. BedroomSlots is the
// sole entry point. It pairs an id and a name with a callback that builds the pieces, and a piece
// carries a position and a pointer to one of the drawing functions here. Those functions keep no
// state between calls: the Style passed in picks colours, shape variants and wear. They work in
// coordinates local to the piece, with y standing for height and for depth into the room at once,
// so later strokes must be the nearer ones.
constexpr double kRoomLeft = kPartitionLeft, kRoomRight = kHouseRight;
// Centre and half width of the room. The floor and the wallpaper both take their origin from
// kRoomX and run from -kRoomHalf to kRoomHalf, so changing a room edge moves and resizes the two
// together.
constexpr double kRoomX = (kRoomLeft + kRoomRight) / 2, kRoomHalf = (kRoomRight - kRoomLeft) / 2;
// The floor's front edge, and the origin of the floor drawing: a point at local y 1.9 in
// BedroomFloor lies at 1.95 in the room.
constexpr double kFloorBottom = 0.05;

// ---- bedroom_stairs: steps up from the bakery, over the low wall and down again ---------------------

constexpr double kStairsX = (kPartitionLeft + kPartitionRight) / 2;

// Draws seven steps from left to right as a front face plus a top face, then posts, then the rail
// in two strokes over the posts. The origin is the middle of the front edge at floor level.
void Stairs(cairo_t* cr, const Style& s) {
    // The depth of the steps is the distance between the two stair constants, which the slot also
    // uses to size its picture, so the drawing and its bounds change together.
    const double d = kStairsTop - kStairsBottom, rise = 0.13, tread = 0.2;
    const Rgb tread0 = Pick(s, Hex(0x9C8A74), s.wood, Hex(0xFFFFFF), s.paint);
    const Rgb riser = Pick(s, Hex(0x86745E), s.woodDark, s.paint, s.paint2);
    // Heights from the left: three up, the landing, three down.
    const int heights[] = {1, 2, 3, 4, 3, 2, 1};
    // Must equal the number of entries in heights, because the loops below index that array with
    // it.
    const int n = 7;
    // Centres the flight on x = 0: seven treads of 0.2 make 1.4, so the steps run from -0.7 to
    // 0.7.
    const double x0 = -n * tread / 2;
    for (int i = 0; i < n; ++i) {
        const double x = x0 + i * tread, h = heights[i] * rise;
        if (s.worn && i == 5) continue;  // a missing step
        // The front face stands on the floor and is as high as the step, so the landing, with 4 *
        // 0.13, is 0.52 high.
        cairo_rectangle(cr, x, 0, tread, h);
        Ink(cr, riser, kLine * 0.7);
        // The top face starts where the front face ends and goes up by the full depth, since depth
        // is drawn as height. The landing's top covers 0.52 to 0.52 + d.
        cairo_rectangle(cr, x, h, tread, d);
        Ink(cr, tread0, kLine * 0.7);
        if (s.version == 1 || s.version == 3) {  // a runner carpet up the middle
            // The carpet covers the middle half of the depth, from a quarter to three quarters. It
            // is filled without an outline, so the strips of neighbouring steps of equal height
            // would run into each other.
            cairo_rectangle(cr, x, h + d * 0.25, tread, d * 0.5);
            SetColour(cr, s.version == 1 ? s.fabric : s.fabric);
            cairo_fill(cr);
            if (s.version == 3) {
                cairo_move_to(cr, x, h + d * 0.25);
                cairo_line_to(cr, x, h + d * 0.75);
                Stroke(cr, s.accent, 0.02);
            }
        }
        if (s.worn) Stains(cr, x, h, x + tread, h + d, 2, 600 + i);
    }
    // A hand rail along the back of the steps, on a post at each step.
    const Rgb rail = s.worn ? Hex(0x7E6C5A) : s.version == 2 ? s.metal : s.woodDark;
    // Shared by the posts and both rail strokes; the rail's points sit at a post's foot plus
    // railH, so it meets the post tops. Its highest point is 0.52 + d - 0.06 + 0.42, or d + 0.88,
    // below the d + 1.2 the slot allows.
    const double railH = 0.42;
    for (int i = 0; i < n; ++i) {
        // A worn flight loses one post, but the rail still passes through the point above it
        // because the loops below don't skip.
        if (s.worn && i == 2) continue;
        const double x = x0 + (i + 0.5) * tread, h = heights[i] * rise;
        Post(cr, x, h + d - 0.06, 0.035, railH, rail);
    }
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + (i + 0.5) * tread, y = heights[i] * rise + d - 0.06 + railH;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    // The rail is stroked twice along the same points: first 0.055 wide in the ink tone, then 0.03
    // wide in its own colour. What stays visible of the first stroke is a 0.0125 edge on either
    // side. The path has to be built again because the first stroke uses it up.
    Stroke(cr, InkOf(rail), 0.055);
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double x = x0 + (i + 0.5) * tread, y = heights[i] * rise + d - 0.06 + railH;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    Stroke(cr, rail, 0.03);
    if (s.worn) Cracks(cr, x0, 0, -x0, 0.6, 4, 610);
}

// ---- bedroom_mess -----------------------------------------------------------------------------------

void BedroomMess(cairo_t* cr, const Style& s, int index) {
    FloorShadow(cr, 0, 0.12, 0.4, 0.13);
    switch (s.version) {
        case 0: {  // clothes, books and a box
            // The box front is 0.24 high and its top face reaches 0.14 further, to 0.38. The books
            // below start at 0.26, 0.31 and 0.36, so they lie on that top face.
            Box(cr, 0.15, 0.0, 0.32, 0.14, 0.24, Hex(0xC2A07A), 0.01);
            cairo_new_path(cr);
            cairo_move_to(cr, -0.38, 0.02);
            cairo_curve_to(cr, -0.4, 0.2, -0.2, 0.28, -0.05, 0.2);
            cairo_curve_to(cr, 0.0, 0.16, 0.02, 0.06, 0.0, 0.02);
            cairo_close_path(cr);
            Ink(cr, Hex(0x9A8EA8));
            cairo_new_path(cr);
            cairo_move_to(cr, -0.3, 0.16);
            cairo_curve_to(cr, -0.22, 0.3, -0.1, 0.3, -0.04, 0.22);
            Stroke(cr, Hex(0xA88A78), 0.05);
            for (int k = 0; k < 3; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 0.18, 0.26 + k * 0.05);
                // Turns the three books by -0.15, 0 and 0.15 radians about their own middle, as
                // the translate before it has put the origin there. The save and restore keep one
                // book's turn from adding to the next.
                cairo_rotate(cr, (k - 1) * 0.15);
                RoundedRect(cr, -0.12, 0, 0.24, 0.045, 0.01);
                Ink(cr, Hex(k == 1 ? 0x8A7A9A : 0x9A8A6E), kLine * 0.5);
                cairo_restore(cr);
            }
            Stains(cr, -0.4, 0, 0.35, 0.4, 4, 620 + index);
            break;
        }
        case 1: {  // a round woven rug and a basket
            cairo_save(cr);
            cairo_translate(cr, 0, 0.15);
            // Flattens unit circles into ellipses 0.84 wide and 0.28 high, the look of a round rug
            // lying on the floor. The rings are filled and not stroked, so the uneven scale can
            // stay on while painting.
            cairo_scale(cr, 0.42, 0.14);
            // Runs from the outer ring inwards, because the discs are full and a larger one drawn
            // later would hide the smaller ones. The colours alternate from fabric2 at radius 1 to
            // fabric in the centre.
            for (int r = 4; r >= 1; --r) {
                cairo_arc(cr, 0, 0, r / 4.0, 0, 2 * kPi);
                SetColour(cr, r % 2 ? s.fabric : s.fabric2);
                cairo_fill(cr);
            }
            cairo_restore(cr);
            Pot(cr, 0.2, 0.12, 0.24, 0.2, s.wood);
            Cushion(cr, 0.2, 0.26, 0.18, 0.1, s.fabric2);
            break;
        }
        case 2:  // a plant and a guitar
            Pot(cr, -0.2, 0.02, 0.22, 0.2, s.paint);
            // The plant starts at 0.22, which is the pot's foot at 0.02 plus its height of 0.2.
            // Move or resize the pot and this value has to follow.
            Plant(cr, -0.2, 0.22, 0.45, s.leaf, s.flower, false, 630 + index);
            cairo_save(cr);
            cairo_translate(cr, 0.2, 0.05);
            cairo_rotate(cr, -0.2);
            // The two circles of the body go into one path and are inked together. cairo_arc joins
            // the second to the first with a straight line, as a current point already exists.
            cairo_arc(cr, 0, 0.12, 0.12, 0, 2 * kPi);
            cairo_arc(cr, 0, 0.3, 0.09, 0, 2 * kPi);
            Ink(cr, s.wood);
            cairo_arc(cr, 0, 0.18, 0.035, 0, 2 * kPi);
            SetColour(cr, Hex(0x4A3A30));
            cairo_fill(cr);
            RoundedRect(cr, -0.02, 0.36, 0.04, 0.32, 0.01);
            Ink(cr, s.woodDark, kLine * 0.6);
            cairo_restore(cr);
            break;
        default: {  // a pile of plush toys
            // Paints a bear standing at x, y and scaled by sz: body, head, ears, then eyes. The
            // head comes after the body and covers its top, and the eyes come last so the head's
            // fill doesn't hide them.
            auto bear = [&](double x, double y, double sz, Rgb c) {
                cairo_arc(cr, x, y + 0.1 * sz, 0.12 * sz, 0, 2 * kPi);
                Ink(cr, c, kLine * 0.6);
                cairo_arc(cr, x, y + 0.3 * sz, 0.1 * sz, 0, 2 * kPi);
                Ink(cr, c, kLine * 0.6);
                for (int k = -1; k <= 1; k += 2) {
                    cairo_arc(cr, x + k * 0.08 * sz, y + 0.39 * sz, 0.035 * sz, 0, 2 * kPi);
                    Ink(cr, c, kLine * 0.5);
                }
                for (int k = -1; k <= 1; k += 2) {
                    cairo_arc(cr, x + k * 0.035 * sz, y + 0.32 * sz, 0.012 * sz, 0, 2 * kPi);
                    SetColour(cr, Hex(0x3A2A28));
                    cairo_fill(cr);
                }
            };
            bear(-0.18, 0.0, 1.0, s.paint);
            bear(0.16, 0.0, 1.2, Hex(0xE8C8A0));
            // The small bear goes last and 0.12 higher, so it sits on top of the other two, in the
            // gap between them.
            bear(0.0, 0.12, 0.8, s.paint2);
            break;
        }
    }
}

// ---- bedroom_floor ----------------------------------------------------------------------------------

void BedroomFloor(cairo_t* cr, const Style& s) {
    const double hw = kRoomHalf, h = kBackWallBase - kFloorBottom;
    const Rgb base = Pick(s, Hex(0xA49684), Hex(0xD8A070), Hex(0xD6DCE0), Hex(0xE4D2F2));
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    SetColour(cr, base);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    // Holds everything up to the final restore inside the floor rectangle. Dots, for example, have
    // their centres anywhere up to the edge and a radius of 0.015, so some would otherwise stick
    // out.
    cairo_clip(cr);
    // The seed depends on the version alone, so the carpet dots fall in the same places on each
    // run and the picture can be made again unchanged.
    Rng rng(640 + s.version);
    if (s.version == 3) {  // soft carpet
        for (int i = 0; i < 300; ++i) {
            cairo_arc(cr, rng.Uniform(-hw, hw), rng.Uniform(0, h), 0.015, 0, 2 * kPi);
            SetColour(cr, {1, 1, 1}, 0.25);
            cairo_fill(cr);
        }
    } else {
        Boards(cr, -hw, hw, h, s.version == 2 ? 0.26 : 0.2, base, Lighter(base, 0.12), Darker(base, 0.25),
               640 + s.version);
    }
    if (s.worn) {
        Stains(cr, -hw, 0, hw, h, 22, 650);
        Cracks(cr, -hw, 0, hw, h, 8, 651);
    } else {
        // A rug in front of the bed.
        const Rgb rug = s.version == 1 ? s.fabric : s.version == 2 ? Hex(0x9CC8E8) : s.paint;
        cairo_save(cr);
        cairo_translate(cr, 0.6, 1.9);
        // The scale is in force only while the ellipse is added to the path, and is undone before
        // Ink. cairo shapes the pen by the scale at the time of the stroke, so inking inside it
        // would leave the outline thick at the sides and thin at top and bottom.
        cairo_scale(cr, 1.2, 0.42);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Ink(cr, rug);
        cairo_save(cr);
        cairo_translate(cr, 0.6, 1.9);
        // A smaller ellipse about the same centre makes the rug's border line: 0.95 by 0.32 inside
        // 1.2 by 0.42.
        cairo_scale(cr, 0.95, 0.32);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        Stroke(cr, Lighter(rug, 0.5), 0.04);
        if (s.version == 3)
            for (int k = 0; k < 5; ++k) {
                Star(cr, 0.6 - 0.6 + k * 0.3, 1.9 + (k % 2 ? 0.08 : -0.08), 0.07, 0.03, 5);
                SetColour(cr, s.accent);
                cairo_fill(cr);
            }
    }
    // Covers the last 0.5 of the depth, next to the back wall.
    EdgeShade(cr, -hw, hw, h, h - 0.5, 0.25);
    cairo_restore(cr);
}

// ---- bedroom_desk, bedroom_chair, bedroom_workingstation --------------------------------------------

constexpr double kDeskX = 3.7, kDeskY = 3.6, kDeskW = 1.2, kDeskD = 0.46, kDeskH = 0.72;

// Draws legs, then drawers, then the top. The slab comes last because legs and drawer unit reach
// 0.68 while its front begins at 0.66, and because its top face has to cover the upper part of the
// back legs.
void Desk(cairo_t* cr, const Style& s) {
    const Rgb c = Pick(s, Hex(0x8E7C68), s.wood, Hex(0xFFFFFF), s.paint);
    FloorShadow(cr, 0, kDeskD / 2, kDeskW * 0.55, kDeskD * 0.5);
    for (int k = -1; k <= 1; k += 2) {
        cairo_save(cr);
        if (s.worn && k == 1) {
            // Moves the origin to the foot of the right leg at x = 0.54, turns, and moves back, so
            // the leg leans while its foot stays put. The top, 0.68 up, shifts about 0.07 to the
            // left. Turning without the two moves would swing the leg about the middle of the
            // desk.
            cairo_translate(cr, k * (kDeskW / 2 - 0.06), 0);
            cairo_rotate(cr, 0.1);
            cairo_translate(cr, -k * (kDeskW / 2 - 0.06), 0);
        }
        Post(cr, k * (kDeskW / 2 - 0.06), 0, 0.06, kDeskH - 0.04, Darker(c, 0.15));
        // The back leg starts at 80 percent of the depth, 0.368 up the picture, and is darker and
        // thinner than the front one to look further away.
        Post(cr, k * (kDeskW / 2 - 0.1), kDeskD * 0.8, 0.05, kDeskH - 0.04, Darker(c, 0.25));
        cairo_restore(cr);
    }
    // A drawer unit on the left.
    Box(cr, -kDeskW / 2 + 0.22, 0.02, 0.38, kDeskD * 0.8, kDeskH - 0.06, c, 0.02);
    for (int k = 0; k < 3; ++k) {
        // Drawer fronts are 0.16 high and set 0.2 apart, so they end at 0.24, 0.44 and 0.64, just
        // under the slab at 0.66. The knobs use the same step and sit 0.08 above a front's lower
        // edge, which is its middle.
        RoundedRect(cr, -kDeskW / 2 + 0.06, 0.08 + k * 0.2, 0.32, 0.16, 0.02);
        Ink(cr, Lighter(c, 0.05), kLine * 0.6);
        cairo_arc(cr, -kDeskW / 2 + 0.22, 0.16 + k * 0.2, 0.02, 0, 2 * kPi);
        Ink(cr, s.worn ? Hex(0x5E5044) : s.metal, kLine * 0.4);
    }
    Box(cr, 0, kDeskH - 0.06, kDeskW, kDeskD, 0.06, c, 0.02);
    if (s.worn) {
        Stains(cr, -kDeskW / 2, 0, kDeskW / 2, kDeskH + kDeskD, 8, 660);
        Cracks(cr, -kDeskW / 2, kDeskH, kDeskW / 2, kDeskH + kDeskD, 3, 661);
    }
}

// Draws legs, seat and backrest in that order, so the seat hides the leg tops and the backrest,
// being nearest, overlaps the seat. Version 2 swaps the two legs for a star foot and a column.
void DeskChair(cairo_t* cr, const Style& s) {
    // Seen from behind: the back towards us.
    const double w = 0.42;
    FloorShadow(cr, 0, 0.12, 0.24, 0.08);
    const Rgb frame = Pick(s, Hex(0x8A7A68), s.woodDark, s.metal, s.paint);
    const Rgb pad = Pick(s, Hex(0x9E8E7C), s.fabric, s.paint, s.paint2);
    if (s.version == 2) {  // a swivel chair
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, 0, 0.12);
            // Five feet spread from one hub. The middle one ends lowest at 0.04 and the outer ones
            // at 0.08, so the star seems to lie flat on the floor.
            cairo_line_to(cr, k * 0.1, 0.04 + std::abs(k) * 0.02);
        }
        Stroke(cr, InkOf(s.metal), 0.03);
        Post(cr, 0, 0.1, 0.05, 0.3, s.metal);
    } else {
        for (int k = -1; k <= 1; k += 2) Post(cr, k * (w / 2 - 0.04), 0.02, 0.04, 0.42, frame);
    }
    RoundedRect(cr, -w / 2, 0.38, w, 0.1, 0.03);
    Ink(cr, pad);
    cairo_save(cr);
    if (s.worn) {
        // A worn backrest tilts about the point 0.45 up, near the seat, so it stays attached
        // there. The slats, heart and cracks are drawn before the restore and tilt with it.
        cairo_translate(cr, 0, 0.45);
        cairo_rotate(cr, 0.1);
        cairo_translate(cr, 0, -0.45);
    }
    RoundedRect(cr, -w / 2 + 0.02, 0.46, w - 0.04, 0.46, s.version == 3 ? 0.18 : 0.06);
    Ink(cr, s.version == 1 ? frame : pad);
    if (s.version == 1) {
        // Three slats go into one path and are stroked together; they run from 0.5 to 0.86, inside
        // the backrest's 0.46 to 0.92.
        for (double x : {-0.1, 0.0, 0.1}) {
            cairo_move_to(cr, x, 0.5);
            cairo_line_to(cr, x, 0.86);
        }
        Stroke(cr, Lighter(frame, 0.2), 0.03);
    } else if (s.version == 3) {
        Heart(cr, 0, 0.7, 0.16);
        Ink(cr, s.fabric, kLine * 0.5);
    }
    if (s.worn) Cracks(cr, -w / 2, 0.46, w / 2, 0.92, 2, 670);
    cairo_restore(cr);
}

// Draws what lies on the desk, one set per version, as a separate piece with nearly the same
// origin as the desk. Heights are therefore counted from the floor and begin at the desk top.
void WorkingStation(cairo_t* cr, const Style& s) {
    // The desk's top face is drawn from 0.72 to 1.18, so 0.88 is a point 0.16 in from its front
    // edge. A value below kDeskH would put the things in front of the drawers.
    const double y = kDeskH + 0.16;  // on the desk top
    switch (s.version) {
        case 0: {  // an old typewriter and crumpled paper
            Box(cr, 0.1, y, 0.44, 0.2, 0.1, Hex(0x6E6660), 0.03);
            RoundedRect(cr, -0.08, y + 0.1, 0.36, 0.2, 0.02);
            Ink(cr, Hex(0x7A726A));
            RoundedRect(cr, 0.0, y + 0.26, 0.2, 0.16, 0.005);
            Ink(cr, Hex(0xE8E2D4), kLine * 0.5);
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, -0.4 + k * 0.12, y + 0.02 + (k % 2) * 0.05, 0.045, 0, 2 * kPi);
                Ink(cr, Hex(0xE2DCCC), kLine * 0.4);
            }
            Cobweb(cr, 0.32, y + 0.42, 0.14, -1, -1);
            break;
        }
        case 1: {  // a sewing machine and a fabric roll
            cairo_new_path(cr);
            // The outline is a column at the left with an arm reaching right, open below. The
            // needle post added afterwards ends at y + 0.22, exactly the underside of the arm.
            cairo_move_to(cr, -0.05, y);
            cairo_line_to(cr, -0.05, y + 0.3);
            cairo_line_to(cr, 0.3, y + 0.3);
            cairo_line_to(cr, 0.3, y + 0.22);
            cairo_line_to(cr, 0.05, y + 0.22);
            cairo_line_to(cr, 0.05, y);
            cairo_close_path(cr);
            Ink(cr, s.paint2);
            Post(cr, 0.24, y + 0.1, 0.04, 0.12, s.metal);
            // The base plate is drawn after the column and covers its foot, as it spans y - 0.02
            // to y + 0.04.
            RoundedRect(cr, -0.12, y - 0.02, 0.5, 0.06, 0.02);
            Ink(cr, s.woodDark);
            cairo_arc(cr, 0.0, y + 0.24, 0.035, 0, 2 * kPi);
            Ink(cr, s.accent, kLine * 0.4);
            Cylinder(cr, -0.38, y - 0.02, 0.1, 0.04, 0.12, s.fabric2);
            // The stripes span -0.48 to -0.28, the width of the roll with its centre at -0.38 and
            // radius of 0.1. They must be changed together.
            Stripes(cr, -0.48, y, -0.28, y + 0.12, 0.03, s.fabric, 0.6);
            break;
        }
        case 2: {  // a laptop and a desk lamp
            cairo_new_path(cr);
            // The lid widens from 0.30 at the hinge to 0.38 at the top, and the screen repeats the
            // shape inside it. The keyboard is drawn after both, hiding the lower edge of the lid.
            cairo_move_to(cr, -0.15, y + 0.02);
            cairo_line_to(cr, -0.19, y + 0.3);
            cairo_line_to(cr, 0.19, y + 0.3);
            cairo_line_to(cr, 0.15, y + 0.02);
            cairo_close_path(cr);
            Ink(cr, s.metal);
            cairo_new_path(cr);
            cairo_move_to(cr, -0.13, y + 0.05);
            cairo_line_to(cr, -0.16, y + 0.27);
            cairo_line_to(cr, 0.16, y + 0.27);
            cairo_line_to(cr, 0.13, y + 0.05);
            cairo_close_path(cr);
            SetColour(cr, Hex(0x9EDCF2));
            cairo_fill(cr);
            RoundedRect(cr, -0.22, y - 0.02, 0.44, 0.05, 0.02);
            Ink(cr, Lighter(s.metal, 0.15));
            cairo_move_to(cr, 0.4, y);
            cairo_line_to(cr, 0.34, y + 0.3);
            cairo_line_to(cr, 0.44, y + 0.42);
            Stroke(cr, s.paint, 0.03);
            cairo_new_path(cr);
            cairo_move_to(cr, 0.36, y + 0.44);
            cairo_line_to(cr, 0.52, y + 0.44);
            cairo_line_to(cr, 0.46, y + 0.34);
            cairo_close_path(cr);
            Ink(cr, s.paint);
            break;
        }
        default: {  // a drawing stand with a picture, and a pink lamp
            cairo_new_path(cr);
            cairo_move_to(cr, -0.3, y);
            cairo_line_to(cr, -0.1, y + 0.45);
            cairo_line_to(cr, 0.1, y);
            Stroke(cr, s.wood, 0.03);
            RoundedRect(cr, -0.26, y + 0.12, 0.32, 0.28, 0.01);
            Ink(cr, Hex(0xFFFFFF), kLine * 0.6);
            cairo_arc(cr, -0.1, y + 0.28, 0.06, 0, 2 * kPi);
            Ink(cr, s.fabric, kLine * 0.4);
            Heart(cr, -0.16, y + 0.2, 0.06);
            Ink(cr, s.paint2, kLine * 0.3);
            Cylinder(cr, 0.38, y, 0.06, 0.025, 0.16, s.paint2);
            cairo_new_path(cr);
            cairo_move_to(cr, 0.26, y + 0.16);
            cairo_line_to(cr, 0.5, y + 0.16);
            cairo_line_to(cr, 0.45, y + 0.32);
            cairo_line_to(cr, 0.31, y + 0.32);
            cairo_close_path(cr);
            Ink(cr, s.paint);
            break;
        }
    }
}

// ---- bedroom_wardrobe -------------------------------------------------------------------------------

void Wardrobe(cairo_t* cr, const Style& s) {
    const double w = 1.0, d = 0.42, h = 1.5;
    FloorShadow(cr, 0, d / 2, w * 0.6, d * 0.5);
    const Rgb c = Pick(s, Hex(0x8C7A66), s.wood, Hex(0xFFFFFF), s.paint2);
    for (int k = -1; k <= 1; k += 2) Post(cr, k * (w / 2 - 0.08), -0.02, 0.06, 0.1, Darker(c, 0.2));
    Box(cr, 0, 0.06, w, d, h, c, 0.03);
    if (s.version == 3) {  // a scalloped crown
        // Eight half circles of width 0.125 fill the 1.0 width, along the back edge of the top at
        // 1.98. The loop stops 0.01 early so that rounding can't add a ninth one past the right
        // side if the step is changed.
        for (double x = -w / 2; x < w / 2 - 0.01; x += 0.125) {
            cairo_arc(cr, x + 0.0625, h + d + 0.06, 0.0625, 0, kPi);
            Ink(cr, s.paint, kLine * 0.5);
        }
    }
    for (int k = -1; k <= 1; k += 2) {
        cairo_save(cr);
        if (s.worn && k == 1) {  // a door off its hinge
            // Turns the right door about its lower outer corner. Panel and handle are drawn before
            // the restore, so they tilt along with the door.
            cairo_translate(cr, w / 2, 0.1);
            cairo_rotate(cr, -0.12);
            cairo_translate(cr, -w / 2, -0.1);
        }
        // Both doors are 0.42 wide: the right one runs from 0.02 to 0.44, the left one from -0.44
        // to -0.02. That leaves a gap of 0.04 in the middle and 0.06 of the body at the sides.
        RoundedRect(cr, k > 0 ? 0.02 : -w / 2 + 0.06, 0.12, w / 2 - 0.08, h - 0.14, 0.03);
        Ink(cr, Lighter(c, 0.05), kLine * 0.7);
        RoundedRect(cr, k > 0 ? 0.08 : -w / 2 + 0.12, 0.22, w / 2 - 0.2, h - 0.36, 0.03);
        if (s.version == 2)
            Ink(cr, Hex(0xE8F8FF), kLine * 0.6);  // mirrored doors
        else
            Stroke(cr, Darker(c, 0.2), kLine * 0.5, 0.7);
        RoundedRect(cr, k * 0.05 - 0.012, h * 0.45, 0.024, 0.14, 0.01);
        Ink(cr, s.worn ? Hex(0x5E5044) : s.metal, kLine * 0.4);
        cairo_restore(cr);
    }
    if (s.worn) {
        Stains(cr, -w / 2, 0, w / 2, h, 10, 680);
        Cracks(cr, -w / 2, 0, w / 2, h, 4, 681);
        Cobweb(cr, -w / 2, h + d, 0.26, 1, -1);
    } else {
        Box(cr, -0.2, h + 0.12, 0.3, 0.16, 0.16, s.version == 1 ? s.fabric2 : s.paint, 0.02);
        Pot(cr, 0.25, h + 0.16, 0.14, 0.12, s.paint);
        // Stands at the pot's rim: the pot starts at h + 0.16 and is 0.12 high.
        Plant(cr, 0.25, h + 0.28, 0.2, s.leaf, s.flower, false, 685);
    }
}

// ---- bedroom_paravan --------------------------------------------------------------------------------

void Paravan(cairo_t* cr, const Style& s) {
    const double h = 1.35, pw = 0.24;
    const Rgb frame = Pick(s, Hex(0x8A7A68), s.woodDark, Hex(0xFFFFFF), s.accent);
    const Rgb cloth = Pick(s, Hex(0xB8AC98), s.fabric2, s.paint, s.paint);
    FloorShadow(cr, 0, 0.12, 0.4, 0.1);
    for (int i = 0; i < 3; ++i) {
        // The zigzag comes from lean, which lifts one edge of a panel by 0.1 as if it stood
        // further back. Panel 0 goes from 0 to 0.1, panel 1 from 0.1 to 0, panel 2 from 0 to 0.1.
        // Neighbours agree on the height of their shared edge, so the folds close without a gap.
        const double x = -1.5 * pw + i * pw, lean = (i % 2) ? 0.1 : 0.0;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0.02 + lean);
        cairo_line_to(cr, x, h + lean);
        cairo_line_to(cr, x + pw, h + (0.1 - lean));
        cairo_line_to(cr, x + pw, 0.02 + (0.1 - lean));
        cairo_close_path(cr);
        Ink(cr, frame, kLine * 0.8);
        cairo_new_path(cr);
        // The cloth repeats the frame's slant with the same lean terms, so its border stays even
        // along a folded panel.
        cairo_move_to(cr, x + 0.03, 0.1 + lean);
        cairo_line_to(cr, x + 0.03, h - 0.06 + lean);
        cairo_line_to(cr, x + pw - 0.03, h - 0.06 + (0.1 - lean));
        cairo_line_to(cr, x + pw - 0.03, 0.1 + (0.1 - lean));
        cairo_close_path(cr);
        Ink(cr, i % 2 ? Darker(cloth, 0.08) : cloth, kLine * 0.5);
        if (s.worn && i == 1) Cracks(cr, x, 0.1, x + pw, h, 3, 690);
        if (s.version == 1) Flower(cr, x + pw / 2, h * 0.6 + lean, 0.06, s.fabric, s.accent);
        if (s.version == 2) Plant(cr, x + pw / 2, 0.3 + lean, 0.2, s.leaf, s.flower, false, 691 + i);
        if (s.version == 3) {
            Star(cr, x + pw / 2, h * 0.7 + lean, 0.06, 0.025, 5);
            SetColour(cr, s.accent);
            cairo_fill(cr);
        }
    }
    if (s.worn) {
        cairo_new_path(cr);
        // The tear lies between x = -0.05 and 0.05, on the middle panel, which spans -0.12 to
        // 0.12. It is drawn after the loop so that no panel covers it.
        cairo_move_to(cr, -0.05, h * 0.5);
        cairo_line_to(cr, 0.05, h * 0.55);
        cairo_line_to(cr, 0.02, h * 0.4);
        cairo_close_path(cr);
        Ink(cr, Hex(0x5E5246), kLine * 0.4);
    }
}

// ---- bedroom_mirror ---------------------------------------------------------------------------------

void Mirror(cairo_t* cr, const Style& s) {
    const double w = 0.5, h = 1.35;
    const Rgb frame = Pick(s, Hex(0x8E7C68), s.wood, Hex(0xFFFFFF), s.accent);
    FloorShadow(cr, 0, 0.1, 0.28, 0.08);
    for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, k * 0.2, 0.0);
        cairo_line_to(cr, k * 0.12, 0.35);
    }
    Stroke(cr, Darker(frame, 0.2), 0.04);
    cairo_save(cr);
    // The oval stands between 0.3 and 1.35, so its centre is at 0.825 and its half height is
    // 0.525. The glass has the same centre and is 0.05 smaller all round, which is the width of
    // the frame.
    cairo_translate(cr, 0, 0.3 + (h - 0.3) / 2);
    cairo_scale(cr, w / 2, (h - 0.3) / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Ink(cr, frame);
    cairo_save(cr);
    cairo_translate(cr, 0, 0.3 + (h - 0.3) / 2);
    cairo_scale(cr, w / 2 - 0.05, (h - 0.3) / 2 - 0.05);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-w / 2, h, w / 2, 0.3);
    AddStop(g, 0, Hex(0xF2FBFF));
    AddStop(g, 1, Hex(0xA8C8D8));
    cairo_set_source(cr, g);
    // Keeps the oval in the path, so the Stroke below can outline the glass without building it
    // again.
    cairo_fill_preserve(cr);
    // Gives up this function's reference to the gradient. The context holds its own while the
    // gradient is the source, so destroying it here is correct and leaving it out would leak.
    cairo_pattern_destroy(g);
    Stroke(cr, InkOf(frame), kLine * 0.7);
    cairo_move_to(cr, -0.1, 0.55);
    cairo_line_to(cr, 0.06, 1.1);
    Stroke(cr, {1, 1, 1}, 0.04, 0.6);
    if (s.worn) {
        // The earlier stroke has used up the glass oval, so it is built once more, this time to
        // keep cracks and stains off the frame.
        cairo_save(cr);
        cairo_translate(cr, 0, 0.3 + (h - 0.3) / 2);
        cairo_scale(cr, w / 2 - 0.05, (h - 0.3) / 2 - 0.05);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_clip(cr);
        Cracks(cr, -w / 2, 0.3, w / 2, h, 6, 700);
        Stains(cr, -w / 2, 0.3, w / 2, h, 5, 701);
        cairo_reset_clip(cr);
    } else if (s.version == 3) {
        Heart(cr, 0, h + 0.02, 0.14);
        Ink(cr, s.fabric, kLine * 0.5);
    } else if (s.version == 1) {
        Flower(cr, 0.2, h - 0.1, 0.06, s.flower, s.accent);
    }
}

// ---- bedroom_readingcorner1: the armchair -----------------------------------------------------------

void Armchair(cairo_t* cr, const Style& s) {
    const double w = 0.74, d = 0.4;
    FloorShadow(cr, 0, d / 2, w * 0.6, d * 0.5);
    const Rgb c = Pick(s, Hex(0x9A887A), s.fabric, s.paint, s.paint2);
    for (int k = -1; k <= 1; k += 2)
        Post(cr, k * (w / 2 - 0.08), -0.02, 0.05, 0.1, s.worn ? Hex(0x6E5E50) : s.woodDark);
    // Back, wings, seat.
    RoundedRect(cr, -w / 2 + 0.06, 0.32, w - 0.12, 0.62, 0.16);
    // Shades the back from dark at its foot to light at the top; the two heights are those of the
    // rectangle above, 0.32 and 0.32 + 0.62.
    InkGradient(cr, 0.32, Darker(c, 0.12), 0.94, Lighter(c, 0.08));
    Box(cr, 0, 0.06, w - 0.1, d, 0.22, c, 0.06);
    Cushion(cr, 0, 0.26, w - 0.26, 0.16, Lighter(c, 0.1));
    for (int k = -1; k <= 1; k += 2) {
        RoundedRect(cr, k * (w / 2 - 0.06) - 0.08, 0.06, 0.16, 0.5, 0.07);
        Ink(cr, Darker(c, 0.05));
    }
    if (s.worn) {
        Stains(cr, -w / 2, 0.06, w / 2, 0.94, 8, 710);
        BoardPatch(cr, 0.12, 0.7, 0.2, 0.14, 0.2, Hex(0xC0AE92));
        cairo_move_to(cr, -0.12, 0.3);
        // Makes a zigzag from 0.3 up to 0.46, swinging 0.04 to either side of x = -0.12.
        for (int k = 0; k < 4; ++k) cairo_line_to(cr, -0.12 + (k % 2 ? 0.04 : -0.04), 0.34 + k * 0.04);
        Stroke(cr, Hex(0x8A8A8A), 0.014);
    } else {
        Cushion(cr, 0.12, 0.48, 0.22, 0.2, s.version == 1 ? s.fabric2 : s.version == 2 ? s.fabric2 : s.paint);
        if (s.version == 3)
            for (int k = 0; k < 3; ++k) {
                cairo_arc(cr, -0.15 + k * 0.15, 0.8, 0.02, 0, 2 * kPi);
                SetColour(cr, s.accent);
                cairo_fill(cr);
            }
    }
}

// ---- bedroom_readingcorner2: a small bookcase and a floor lamp --------------------------------------

void BookcaseLamp(cairo_t* cr, const Style& s) {
    const double w = 0.5, d = 0.26, h = 0.8;
    const Rgb c = Pick(s, Hex(0x8C7A66), s.wood, Hex(0xFFFFFF), s.paint);
    FloorShadow(cr, -0.1, d / 2, 0.42, d * 0.5);
    cairo_save(cr);
    cairo_translate(cr, -0.12, 0);
    Box(cr, 0, 0.02, w, d, h, c, 0.02);
    // Book sizes, gaps and colours are drawn from this one generator in a fixed order. An extra
    // draw anywhere in the loop changes the books that follow it, in the second row too.
    Rng rng(720 + s.version);
    for (int row = 0; row < 2; ++row) {
        const double y = 0.1 + row * 0.36;
        RoundedRect(cr, -w / 2 + 0.04, y, w - 0.08, 0.3, 0.01);
        SetColour(cr, Darker(c, 0.3), 0.6);
        cairo_fill(cr);
        double x = -w / 2 + 0.06;
        // Stops 0.1 short of the side. A book can start just below x = 0.15 and be at most 0.07
        // wide, so it ends by 0.22, inside the case's edge at 0.25. Heights stay under 0.27, below
        // the shelf's 0.3.
        while (x < w / 2 - 0.1) {
            const double bw = rng.Uniform(0.04, 0.07), bh = rng.Uniform(0.2, 0.27);
            // On a worn case about four books in ten are left out, and x still moves on by the
            // book's width so that a gap shows.
            if (s.worn && rng.Uniform(0, 1) < 0.4) {
                x += bw;
                continue;
            }
            RoundedRect(cr, x, y, bw, bh, 0.005);
            const uint32_t palette[] = {0xEC6456, 0x6CB8E8, 0xF4B73E, 0x7CCFB4, 0xC49BFF};
            Ink(cr, s.worn ? Hex(0x9A8E80) : Hex(palette[rng.Int(0, 4)]), kLine * 0.4);
            x += bw + 0.01;
        }
    }
    if (s.worn) Cobweb(cr, -w / 2, h + d, 0.2, 1, -1);
    cairo_restore(cr);
    // The lamp to the right.
    const double lx = 0.28;
    RoundedRect(cr, lx - 0.1, 0.0, 0.2, 0.04, 0.02);
    Ink(cr, s.worn ? Hex(0x6E645A) : s.metal, kLine * 0.6);
    cairo_save(cr);
    if (s.worn) {
        // Tilts the pole and shade about the foot of the lamp. The foot plate was drawn before and
        // stays level. At a height of 1.2 the tilt moves the pole about 0.14 to the right.
        cairo_translate(cr, lx, 0);
        cairo_rotate(cr, -0.12);
        cairo_translate(cr, -lx, 0);
    }
    cairo_move_to(cr, lx, 0.04);
    cairo_line_to(cr, lx, 1.2);
    Stroke(cr, s.worn ? Hex(0x6E645A) : s.metal, 0.03);
    const Rgb shade = Pick(s, Hex(0xC8BCA4), s.fabric2, s.paint, s.fabric);
    cairo_new_path(cr);
    // The shade begins at 1.14, below the pole's end at 1.2, and is painted after it, so the tip
    // is hidden.
    cairo_move_to(cr, lx - 0.2, 1.14);
    cairo_line_to(cr, lx + 0.2, 1.14);
    cairo_line_to(cr, lx + 0.13, 1.42);
    cairo_line_to(cr, lx - 0.13, 1.42);
    cairo_close_path(cr);
    Ink(cr, shade);
    if (s.worn) Cracks(cr, lx - 0.2, 1.14, lx + 0.2, 1.42, 2, 725);
    cairo_restore(cr);
}

// ---- bedroom_bed ------------------------------------------------------------------------------------

// Someone asleep under the blanket: a head of orange hair on the left pillow and a few z's above it.
void Sleeper(cairo_t* cr, double d) {
    const double hx = -0.32, hy = d - 0.02;
    cairo_arc(cr, hx, hy, 0.16, 0, 2 * kPi);
    Ink(cr, Hex(0xF6D2B0));
    // An empty path is needed here, because cairo_arc would otherwise draw a line from any current
    // point to the start of the arc.
    cairo_new_path(cr);
    // Closing an arc from 18 to 162 degrees gives a cap over the upper part of the head. Its
    // radius of 0.17 is a little more than the face's 0.16, so it covers the outline there.
    cairo_arc(cr, hx, hy + 0.01, 0.17, 0.1 * kPi, 0.9 * kPi);
    cairo_close_path(cr);
    Ink(cr, Hex(0xE8762C));
    cairo_arc(cr, hx, hy + 0.2, 0.08, 0, 2 * kPi);
    Ink(cr, Hex(0xE8762C));
    for (double ex : {hx - 0.06, hx + 0.06}) {
        cairo_new_path(cr);
        // Going down from pi to 0 passes through pi / 2, so the upper half of the circle is drawn
        // as an eyelid.
        cairo_arc_negative(cr, ex, hy - 0.03, 0.035, kPi, 0);
        Stroke(cr, Hex(0x5A3A22), 0.014);
    }
    for (int k = 0; k < 3; ++k) {
        // The letters climb to the upper right and grow, with half sizes of 0.05, 0.065 and 0.08.
        const double zx = hx + 0.22 + k * 0.13, zy = hy + 0.28 + k * 0.14, z = 0.05 + k * 0.015;
        cairo_move_to(cr, zx - z, zy + z);
        cairo_line_to(cr, zx + z, zy + z);
        cairo_line_to(cr, zx - z, zy - z);
        cairo_line_to(cr, zx + z, zy - z);
        Stroke(cr, Hex(0x6A5A8A), 0.022);
    }
}

// Paints the bed for both states. Apart from the sleeper and the blanket's upper edge nothing
// depends on sleeping, so changing from one picture to the other leaves the furniture in place.
void BedPicture(cairo_t* cr, const Style& s, bool sleeping) {
    const double w = 1.45, d = 1.35;
    FloorShadow(cr, 0, d / 2, w * 0.6, d * 0.55);
    const Rgb frame = Pick(s, Hex(0x8C7A66), s.wood, Hex(0xFFFFFF), s.paint2);
    const Rgb sheet = s.worn ? Hex(0xD6CCB8) : Hex(0xFFFCF4);
    const Rgb blanket = Pick(s, Hex(0x9A8E98), s.fabric, s.paint, s.paint);
    // Headboard against the wall.
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, d - 0.05);
    cairo_line_to(cr, -w / 2, d + 0.75);
    if (s.version == 3)
        cairo_curve_to(cr, -w / 4, d + 1.15, w / 4, d + 1.15, w / 2, d + 0.75);
    else if (s.version == 2)
        cairo_arc_negative(cr, 0, d + 0.75, w / 2, kPi, 0);
    else
        cairo_line_to(cr, w / 2, d + 0.85);
    cairo_line_to(cr, w / 2, d - 0.05);
    cairo_close_path(cr);
    Ink(cr, frame);
    if (s.version == 1) PlankLines(cr, -w / 2, d, w / 2, d + 0.8, 4, s.woodDark, 0.4);
    if (s.version == 3) {
        Heart(cr, 0, d + 0.62, 0.3);
        Ink(cr, s.paint, kLine * 0.6);
    }
    // Frame, mattress and blanket.
    Box(cr, 0, 0, w, d, 0.2, frame, 0.03);
    // The front edge of the mattress, 0.2 to 0.36. The next rectangle begins at 0.36 and is its
    // top, reaching back beneath the pillows.
    RoundedRect(cr, -w / 2 + 0.04, 0.2, w - 0.08, 0.16, 0.05);
    Ink(cr, sheet);
    RoundedRect(cr, -w / 2 + 0.04, 0.36, w - 0.08, d - 0.06, 0.06);
    Ink(cr, sheet);
    for (int k = -1; k <= 1; k += 2)
        Cushion(cr, k * 0.32, d - 0.05, 0.5, 0.26, s.worn ? Hex(0xE0D8C6) : Hex(0xFFFFFF));
    if (sleeping) Sleeper(cr, d);
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2 + 0.02, 0.14);
    cairo_line_to(cr, -w / 2 + 0.02, d * 0.7);
    // With d = 1.35 this edge rises to about 1.07, and the head's lowest point is at 1.17, so the
    // face stays free.
    if (sleeping)  // drawn up to the sleeper's chin, over a body's length
        cairo_curve_to(cr, -0.2, d * 0.86, 0.25, d * 0.8, w / 2 - 0.02, d * 0.66);
    else
        cairo_curve_to(cr, -0.2, d * 0.78, 0.2, d * 0.64, w / 2 - 0.02, d * 0.72);
    cairo_line_to(cr, w / 2 - 0.02, 0.14);
    cairo_close_path(cr);
    InkGradient(cr, 0.14, Darker(blanket, 0.12), d * 0.75, Lighter(blanket, 0.1));
    if (s.version == 1) {
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, -w / 2, 0.14, w, d * 0.6);
        // Keeps the dots within the bed's width and between 0.14 and 0.95, whatever the loops
        // below produce. The restore after them lifts the clip again before the wear is drawn.
        cairo_clip(cr);
        for (double y = 0.3; y < d * 0.72; y += 0.2)
            for (double x = -w / 2 + 0.15; x < w / 2; x += 0.3) {
                cairo_arc(cr, x + (int(y * 10) % 2) * 0.15, y, 0.03, 0, 2 * kPi);
                SetColour(cr, s.fabric2, 0.8);
                cairo_fill(cr);
            }
        cairo_restore(cr);
    } else if (s.version == 2) {
        Stripes(cr, -w / 2 + 0.05, 0.16, w / 2 - 0.05, 0.3, 0.06, Hex(0xFFFFFF), 0.6);
    } else if (s.version == 3) {
        for (int k = 0; k < 5; ++k) {
            Star(cr, -0.5 + k * 0.25, 0.5 + (k % 2) * 0.2, 0.06, 0.025, 5);
            SetColour(cr, s.accent);
            cairo_fill(cr);
        }
    }
    if (s.worn) {
        Stains(cr, -w / 2, 0, w / 2, d + 0.8, 12, 730);
        Cracks(cr, -w / 2, d, w / 2, d + 0.8, 3, 731);
        BoardPatch(cr, -0.3, d + 0.45, 0.4, 0.1, 0.3, Hex(0xA89276));
    }
}

// Fixes the sleeping flag so that the picture fits the two-argument form the slots expect;
// BedSleeping does the same for the other state.
void Bed(cairo_t* cr, const Style& s) { BedPicture(cr, s, false); }
void BedSleeping(cairo_t* cr, const Style& s) { BedPicture(cr, s, true); }

}  // namespace

// Builds the slots with ids 200 to 212. The callbacks ignore their int argument, and no piece is
// drawn here: the drawing functions are just stored in the pieces.
std::vector<SlotSpec> BedroomSlots() {
    std::vector<SlotSpec> slots;
    const double wallH = kWallCapTop - kBackWallBase;
    slots.push_back({200, "bedroom_stairs", [](int) {
                         return std::vector<PieceSpec>{Flat({kStairsX, kStairsBottom}, -0.9, -0.1, 0.9,
                                                            kStairsTop - kStairsBottom + 1.2, Stairs, 5,
                                                            kObjectPpu)};
                     }});
    slots.push_back({201, "bedroom_mess", [](int) {
                         std::vector<PieceSpec> v;
                         const Vec spots[] = {{3.55, 1.85}, {5.9, 2.0}};
                         for (int i = 0; i < 2; ++i)
                             v.push_back(
                                 Standing(spots[i], 0.8, 0.26, 0.75,
                                          [i](cairo_t* cr, const Style& s) { BedroomMess(cr, s, i); }));
                         return v;
                     }});
    slots.push_back({202,
                     "bedroom_wallpapers",
                     [=](int) {
                         PieceSpec p = Mounted(
                             {kRoomX, kBackWallBase}, 2 * kRoomHalf, 0, wallH,
                             [](cairo_t* cr, const Style& s) { BackWallPiece(cr, s, kRoomHalf, true); },
                             0.05);
                         // Sets the two depth points to the ends of the wall's foot, in local
                         // coordinates, so they span the full width of the room.
                         p.depthA = {-kRoomHalf, 0}, p.depthB = {kRoomHalf, 0};
                         p.ppu = kGroundPpu;
                         return std::vector<PieceSpec>{p};
                     },
                     {-0.9, 0.0, 0.9, 1.75}});
    slots.push_back({203,
                     "bedroom_floor",
                     [](int) {
                         return std::vector<PieceSpec>{Flat({kRoomX, kFloorBottom}, -kRoomHalf, 0, kRoomHalf,
                                                            kBackWallBase - kFloorBottom, BedroomFloor, 0)};
                     },
                     {-0.4, 1.4, 1.6, 3.4}});
    slots.push_back(
        {204, "bedroom_desk", [](int) {
             return std::vector<PieceSpec>{Standing({kDeskX, kDeskY}, kDeskW, kDeskD, kDeskH, Desk)};
         }});
    slots.push_back(
        {205, "bedroom_chair", [](int) {
             // Half a unit nearer to the viewer than the desk, which fits a chair drawn from
             // behind.
             return std::vector<PieceSpec>{Standing({kDeskX, kDeskY - 0.5}, 0.44, 0.22, 0.95, DeskChair)};
         }});
    slots.push_back({206, "bedroom_workingstation", [](int) {
                         // Shares the desk's position apart from 0.01, which puts it slightly
                         // nearer to the viewer than the desk it rests on.
                         auto p = Standing({kDeskX, kDeskY - 0.01}, 1.1, 0.3, 1.5, WorkingStation);
                         p.outlines.clear();  // it stands on the desk
                         return std::vector<PieceSpec>{p};
                     }});
    slots.push_back({207, "bedroom_wardrobe", [](int) {
                         return std::vector<PieceSpec>{Standing({2.4, 3.65}, 1.0, 0.44, 1.6, Wardrobe)};
                     }});
    slots.push_back({208, "bedroom_paravan", [](int) {
                         return std::vector<PieceSpec>{Standing({6.0, 3.55}, 0.75, 0.24, 1.5, Paravan)};
                     }});
    slots.push_back({209, "bedroom_mirror", [](int) {
                         return std::vector<PieceSpec>{Standing({1.35, 3.85}, 0.55, 0.2, 1.45, Mirror)};
                     }});
    slots.push_back({210, "bedroom_readingcorner1", [](int) {
                         return std::vector<PieceSpec>{Standing({1.55, 2.0}, 0.76, 0.4, 1.0, Armchair)};
                     }});
    slots.push_back({211, "bedroom_readingcorner2", [](int) {
                         return std::vector<PieceSpec>{Standing({2.55, 2.15}, 0.82, 0.28, 1.5, BookcaseLamp)};
                     }});
    slots.push_back({212, "bedroom_bed", [](int) {
                         auto p = Standing({5.0, 2.72}, 1.45, 1.35, 0.95, Bed, 0.35);
                         // Someone lies down when a character stands on the mattress.
                         p.reaction = {Reaction::Bed, BedSleeping, {{-0.6, 0.25}, {0.6, 0.25}, {0.6, 1.2}, {-0.6, 1.2}}};
                         return std::vector<PieceSpec>{p};
                     }});
    return slots;
}

}  // namespace art::home
