// The bakery's furniture: its floor and back wall, the counters and the café corner.
#include "Home.h"

namespace art::home {

namespace {

// These spans tie the furniture to the house plan. The floor and wall draw in local x from
// -kBakeryHalf to kBakeryHalf and are placed at kBakeryX, so that local span lands exactly on
// kBakeryLeft to kBakeryRight. Moving the partition therefore moves both pieces without touching
// their drawing code.
constexpr double kBakeryLeft = kHouseLeft, kBakeryRight = kPartitionLeft;
constexpr double kBakeryX = (kBakeryLeft + kBakeryRight) / 2, kBakeryHalf = (kBakeryRight - kBakeryLeft) / 2;
// Front edge of the floor in room coordinates. BakeryFloor uses it for its height and BakerySlots
// for the piece's position and extent, so local y = 0 in the drawing is this line.
constexpr double kFloorBottom = 0.05;

// ---- shared bits ------------------------------------------------------------------------------------

// A window in a back wall, its sill `sill` above the local origin.
void BackWindow(cairo_t* cr, const Style& s, double sill, double w, double h, uint64_t seed) {
    const Rgb frame = Pick(s, Hex(0x948572), s.wood, Hex(0xFFFFFF), s.paint);
    RoundedRect(cr, -w / 2 - 0.08, sill - 0.04, w + 0.16, h + 0.12, 0.05);
    Ink(cr, frame);
    RoundedRect(cr, -w / 2, sill + 0.04, w, h - 0.04, 0.03);
    // The gradient runs downwards, from the window's top at offset 0 to the sill at offset 1. The
    // stops at 0.7 and 0.71 nearly coincide, which gives a sharp horizon between sky and grass.
    // For a 0.75 high window it lies about 0.225 above the sill.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, sill + h, 0, sill);
    AddStop(g, 0, Hex(0xBFE8FF));
    AddStop(g, 0.7, Hex(0xE6F6FF));
    AddStop(g, 0.71, Hex(0xA6DB8C));
    AddStop(g, 1, Hex(0x8CCB74));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // cairo_set_source took its own reference, so this drops only the one held here. Without it
    // each drawn window would leak a pattern.
    cairo_pattern_destroy(g);
    Stroke(cr, InkOf(frame), kLine);
    // Upright and crossbar go into one path as two subpaths, because the second move_to starts
    // afresh without joining them. One Stroke then paints both.
    cairo_move_to(cr, 0, sill + 0.04);
    cairo_line_to(cr, 0, sill + h);
    cairo_move_to(cr, -w / 2, sill + h * 0.55);
    cairo_line_to(cr, w / 2, sill + h * 0.55);
    Stroke(cr, frame, 0.035);
    cairo_move_to(cr, -w / 2 + 0.1, sill + 0.1);
    cairo_line_to(cr, -w / 2 + 0.3, sill + h - 0.1);
    Stroke(cr, {1, 1, 1}, 0.04, 0.4);
    if (s.worn) {
        // Cracks and stains are scattered over the pane's bounding box, so the rounded pane is set
        // as a clip first. The restore lifts the clip again before the cobweb is hung in the upper
        // left corner.
        cairo_save(cr);
        RoundedRect(cr, -w / 2, sill + 0.04, w, h - 0.04, 0.03);
        cairo_clip(cr);
        Cracks(cr, -w / 2, sill, w / 2, sill + h, 4, seed);
        Stains(cr, -w / 2, sill, w / 2, sill + h, 5, seed + 1);
        cairo_restore(cr);
        Cobweb(cr, -w / 2, sill + h - 0.02, 0.2, 1, -1);
    } else {
        // Curtains tied to the sides.
        const Rgb c = s.version == 1 ? s.fabric : s.version == 2 ? s.fabric2 : s.paint2;
        // k is -1 and then 1 and multiplies every x, so both curtains come from one outline. With
        // w = 0.8 the right one spans x 0.24 to 0.5 at the top and 0.42 to 0.52 at the sill,
        // leaving the middle of the pane free.
        for (int k = -1; k <= 1; k += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, k * (w / 2 + 0.1), sill + h + 0.06);
            cairo_line_to(cr, k * (w / 2 - 0.16), sill + h + 0.06);
            cairo_curve_to(cr, k * (w / 2 - 0.06), sill + h * 0.5, k * (w / 2 - 0.02), sill + h * 0.3,
                           k * (w / 2 + 0.02), sill);
            cairo_line_to(cr, k * (w / 2 + 0.12), sill);
            cairo_close_path(cr);
            Ink(cr, c);
        }
        // The rod covers sill + h + 0.04 to sill + h + 0.09. It is painted after the curtains so
        // that it hides their top edges, which end at sill + h + 0.06.
        RoundedRect(cr, -w / 2 - 0.14, sill + h + 0.04, w + 0.28, 0.05, 0.02);
        Ink(cr, s.woodDark);
    }
}

// A bistro table, square top on a pedestal.
void BistroTable(cairo_t* cr, const Style& s, int index) {
    // Width, depth and height in local units, with y growing upwards. Depth is drawn as extra
    // height: the table top starts at h and recedes up to about h + d, which is why cloth, cracks
    // and stains all work between those two values.
    const double w = 0.62, d = 0.3, h = 0.58;
    // Drawn before the worn tilt below is applied, so the shadow stays level on the floor while
    // the table leans.
    FloorShadow(cr, 0, d / 2, w * 0.6, d * 0.6);
    const Rgb top = Pick(s, Hex(0xA08C74), s.wood, Hex(0xF4F4F0), s.paint);
    const Rgb leg = s.worn ? Hex(0x6E5E50) : s.version == 2 ? s.metal : s.woodDark;
    cairo_save(cr);
    if (s.worn) {
        // Moving to (0, h), turning and moving back makes the front middle of the table top the
        // pivot. Table 0 leans by -0.07 radians and table 1 by 0.05, so the two do not look like
        // copies.
        cairo_translate(cr, 0, h);
        cairo_rotate(cr, index ? 0.05 : -0.07);
        cairo_translate(cr, 0, -h);
    }
    Post(cr, 0, d / 2, 0.07, h - d / 2, leg);
    RoundedRect(cr, -0.18, d / 2 - 0.03, 0.36, 0.06, 0.03);
    Ink(cr, leg);
    Box(cr, 0, h - 0.05, w, d, 0.06, top, 0.03);
    if (s.version == 2) {  // marble veins
        cairo_move_to(cr, -0.22, h + 0.06);
        cairo_curve_to(cr, -0.1, h + 0.14, 0.05, h + 0.1, 0.2, h + 0.28);
        Stroke(cr, Hex(0xB8C4C6), 0.012, 0.8);
    }
    if (s.worn) {
        // With index 0 or 1 the cracks use seeds 400 and 401 and the stains 402 and 403, so
        // neither table shares a pattern with the other.
        Cracks(cr, -w / 2, h, w / 2, h + d + 0.06, 2, 400 + index);
        Stains(cr, -w / 2, h, w / 2, h + d + 0.06, 3, 402 + index);
    } else if (s.version == 1) {
        cairo_rectangle(cr, -w / 2 + 0.05, h + 0.03, w - 0.1, d);
        SetColour(cr, s.fabric2);
        cairo_fill(cr);
        // The stripe loops start at the table's edge, x = -0.31, but the cloth begins at -0.26.
        // The clip cuts off what sticks out at the sides and at the back.
        cairo_save(cr);
        cairo_rectangle(cr, -w / 2 + 0.05, h + 0.03, w - 0.1, d);
        cairo_clip(cr);
        for (double x = -w / 2; x < w / 2; x += 0.1) cairo_rectangle(cr, x, h, 0.05, d + 0.1);
        for (double y = h + 0.03; y < h + d; y += 0.1) cairo_rectangle(cr, -w / 2, y, w, 0.05);
        // Both sets of stripes are still in one path here. With cairo's default winding rule a
        // crossing is filled once, so it gets the same 0.45 alpha as the rest of the stripe.
        // Filling the two directions separately would darken the crossings.
        SetColour(cr, s.fabric, 0.45);
        cairo_fill(cr);
        cairo_restore(cr);
        Cylinder(cr, 0.1, h + 0.12, 0.05, 0.02, 0.06, Hex(0xFFFFFF));
    } else if (s.version == 3) {
        Cylinder(cr, -0.05, h + 0.1, 0.06, 0.025, 0.05, Hex(0xFFFFFF));
        // cairo_arc draws a line from the current point if there is one, so the path is emptied
        // first. Angles 0 to pi give the upper half circle, and closing it adds the flat base.
        cairo_new_path(cr);
        cairo_arc(cr, -0.05, h + 0.2, 0.05, 0, kPi);
        cairo_close_path(cr);
        Ink(cr, s.fabric, kLine * 0.5);
        Flower(cr, 0.14, h + 0.16, 0.045, s.paint2, s.accent);
    }
    cairo_restore(cr);
}

// An upturned crate used as a seat.
void Crate(cairo_t* cr, double w, double h, uint64_t seed) {
    // Centred on local x = 0 and standing on y = 0, with a depth of 0.4 times the width. The
    // callers choose width, height and seed: it is a 0.32 wide seat in the chairs slot and a 0.4
    // wide support under the mattress.
    Box(cr, 0, 0, w, w * 0.4, h, Hex(0xA8906E), 0.01);
    PlankLines(cr, -w / 2, 0, w / 2, h, 3, Hex(0x6E5A44), 0.7);
    Stains(cr, -w / 2, 0, w / 2, h, 2, seed);
}

// ---- bakery_mess ------------------------------------------------------------------------------------

void BakeryMess(cairo_t* cr, const Style& s, int index) {
    FloorShadow(cr, 0, 0.12, 0.42, 0.14);
    switch (s.version) {
        case 0: {  // boxes, a torn flour sack and a broken chair
            Box(cr, -0.16, 0.0, 0.34, 0.16, 0.28, Hex(0xC2A07A), 0.01);
            Box(cr, -0.1, 0.03, 0.26, 0.13, 0.22, Hex(0xB8966E), 0.01);
            cairo_save(cr);
            // The first box is 0.28 high, so lifting the origin by 0.28 sets the third box on top
            // of it.
            cairo_translate(cr, 0, 0.28);
            Box(cr, -0.12, 0.02, 0.24, 0.12, 0.18, Hex(0xCDAB84), 0.01);
            cairo_restore(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, 0.08, 0.02);
            cairo_curve_to(cr, 0.04, 0.3, 0.16, 0.36, 0.24, 0.34);
            cairo_curve_to(cr, 0.34, 0.36, 0.42, 0.2, 0.38, 0.02);
            cairo_close_path(cr);
            Ink(cr, Hex(0xD8CDB6));
            for (int k = 0; k < 6; ++k) {
                // Six spots of spilled flour run from x = 0.28 to 0.48, alternating between y =
                // 0.02 and 0.04. Each is filled on its own, so where neighbours overlap the white
                // becomes denser.
                cairo_arc(cr, 0.28 + k * 0.04, 0.02 + (k % 2) * 0.02, 0.03, 0, 2 * kPi);
                SetColour(cr, {1, 1, 1}, 0.85);
                cairo_fill(cr);
            }
            // The index goes into the seed, so the two heaps are stained differently. Only heap 0
            // also gets a cobweb.
            Stains(cr, -0.32, 0, 0.42, 0.5, 5, 410 + index);
            if (index == 0) Cobweb(cr, -0.32, 0.5, 0.16, 1, -1);
            break;
        }
        case 1: {  // baskets of bread
            for (int k = 0; k < 2; ++k) {
                // Baskets stand at x = -0.16 and 0.16. Each is 0.32 wide at the rim and 0.24 at
                // the base, so the rims just touch.
                const double x = -0.16 + k * 0.32;
                cairo_new_path(cr);
                cairo_move_to(cr, x - 0.16, 0.22);
                cairo_line_to(cr, x - 0.12, 0.0);
                cairo_line_to(cr, x + 0.12, 0.0);
                cairo_line_to(cr, x + 0.16, 0.22);
                cairo_close_path(cr);
                Ink(cr, s.wood);
                PlankLines(cr, x - 0.15, 0.0, x + 0.15, 0.22, 4, s.woodDark, 0.6);
                // Three loaves fan out with turns of 0.3, 0 and -0.3 radians. They are painted
                // after the basket: the middle one reaches down to y = 0.17 and so covers part of
                // the rim at 0.22.
                for (int b = 0; b < 3; ++b) {
                    cairo_save(cr);
                    cairo_translate(cr, x - 0.08 + b * 0.08, 0.27);
                    cairo_rotate(cr, 0.3 - b * 0.3);
                    cairo_scale(cr, 0.05, 0.1);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                    // The path keeps the ellipse made under the scaling, but a pen follows the
                    // transform in force when it strokes. Restoring before Ink keeps the outline
                    // evenly thick; inking first would squash it along with the circle.
                    cairo_restore(cr);
                    Ink(cr, Hex(0xE6A65C), kLine * 0.5);
                }
            }
            break;
        }
        case 2:  // potted plants and a watering can
            Pot(cr, -0.16, 0.0, 0.22, 0.2, s.paint);
            // Each plant starts at the height of its pot, 0.2 here and 0.14 for the small one. Pot
            // and plant heights have to be changed together.
            Plant(cr, -0.16, 0.2, 0.42, s.leaf, s.flower, false, 420 + index);
            Pot(cr, 0.16, 0.0, 0.16, 0.14, s.paint2);
            Plant(cr, 0.16, 0.14, 0.24, s.leaf, s.flower, true, 422 + index);
            Cylinder(cr, 0.36, 0.0, 0.07, 0.03, 0.12, s.metal);
            break;
        default:  // a stack of gift boxes with bows
            for (int k = 0; k < 3; ++k) {
                // Boxes shrink from 0.34 to 0.26 to 0.18 in width and start at y = 0, 0.18 and
                // 0.36. They are painted bottom to top, so each one covers the back of the lid
                // below it.
                const double w = 0.34 - k * 0.08, y = k * 0.18;
                Box(cr, 0, y, w, 0.1, 0.16, k % 2 ? s.paint2 : s.paint, 0.015);
                // The ribbon is 0.26 long: 0.16 up the front plus 0.1 across the lid. On the top
                // box it ends at 0.36 + 0.26 = 0.62, which is where the two halves of the bow
                // meet.
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, 0, y + 0.26);
                Stroke(cr, s.accent, 0.03);
            }
            for (int k = -1; k <= 1; k += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, 0.62);
                cairo_line_to(cr, k * 0.1, 0.68);
                cairo_line_to(cr, k * 0.1, 0.56);
                cairo_close_path(cr);
                Ink(cr, s.accent, kLine * 0.5);
            }
            break;
    }
}

// ---- bakery_floor -----------------------------------------------------------------------------------

void BakeryFloor(cairo_t* cr, const Style& s) {
    // Local y = 0 is the front edge of the room and h is the foot of the back wall. The Flat piece
    // in BakerySlots is given the same extents, so both must change together.
    const double hw = kBakeryHalf, h = kBackWallBase - kFloorBottom;
    const Rgb base = Pick(s, Hex(0xA89A86), Hex(0xE2B078), Hex(0xF6F6F0), Hex(0xE9B4A2));
    // A plain base coat goes down first. The checker pattern relies on it, since it paints only
    // every second tile and leaves this colour for the others.
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    SetColour(cr, base);
    cairo_fill(cr);
    cairo_save(cr);
    // The patterns below run past the room's edges to avoid gaps at the borders, and this clip
    // trims them. It stays in force until the restore at the end of the function.
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    cairo_clip(cr);
    Rng rng(430 + s.version);
    switch (s.version) {
        case 0:
        case 1: {  // boards
            if (s.worn)
                Boards(cr, -hw, hw, h, 0.2, Hex(0xA09280), Hex(0xB4A692), Hex(0x7A6C5C), 430);
            else
                Boards(cr, -hw, hw, h, 0.2, Hex(0xE0A96E), Hex(0xEDBE86), s.woodDark, 431);
            if (s.worn) {
                Stains(cr, -hw, 0, hw, h, 26, 440);
                Cracks(cr, -hw, 0, hw, h, 10, 441);
                // Broken boards show the dark below.
                for (auto [x, y] : {std::pair{-2.2, 2.6}, std::pair{1.5, 3.0}, std::pair{-0.4, 1.9}}) {
                    // Each hole is a slanted four-sided shape about 0.5 wide and 0.18 high, given
                    // by its lower left corner. The corners are fixed room positions, so a change
                    // of room size means checking them again.
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, y);
                    cairo_line_to(cr, x + 0.5, y + 0.03);
                    cairo_line_to(cr, x + 0.42, y + 0.18);
                    cairo_line_to(cr, x + 0.05, y + 0.17);
                    cairo_close_path(cr);
                    Ink(cr, Hex(0x3E3028), kLine * 0.5);
                }
            }
            break;
        }
        case 2: {  // checker tiles
            // row and col count along with the positions, and a tile is painted when their sum is
            // odd. Row 0 paints columns 1, 3, 5 and row 1 paints 0, 2, 4, which gives the checker.
            // Tiles measure 0.4 by 0.3.
            for (double y = 0, row = 0; y < h; y += 0.3, ++row)
                for (double x = -hw, col = 0; x < hw; x += 0.4, ++col)
                    if (int(row + col) % 2) {
                        cairo_rectangle(cr, x, y, 0.4, 0.3);
                        SetColour(cr, Hex(0x9ED8C2));
                        cairo_fill(cr);
                    }
            break;
        }
        default: {  // herringbone parquet
            // Blocks are 0.32 by 0.16. Starting 0.4 outside the room matters on the left: odd rows
            // are shifted right by 0.16, and without the margin they would leave bare floor there.
            for (double y = -0.4, row = 0; y < h + 0.4; y += 0.16, ++row)
                for (double x = -hw - 0.4, col = 0; x < hw + 0.4; x += 0.32, ++col) {
                    const bool flip = int(col) % 2;
                    cairo_save(cr);
                    cairo_translate(cr, x + (int(row) % 2) * 0.16, y);
                    cairo_rectangle(cr, 0, 0, 0.32, 0.16);
                    SetColour(cr, flip ? Hex(0xE9B4A2) : Hex(0xF3C8B6));
                    // The path has to survive the fill, because the joint line is stroked along
                    // the same rectangle.
                    cairo_fill_preserve(cr);
                    Stroke(cr, Hex(0xC58E7E), kLine * 0.4, 0.8);
                    cairo_restore(cr);
                }
            break;
        }
    }
    // Light from the windows and shade under the back wall.
    EdgeShade(cr, -hw, hw, h, h - 0.5, 0.25);
    cairo_restore(cr);
}

// ---- bakery_walls -----------------------------------------------------------------------------------

// Back wall with its cut top, shared with the bedroom.
void BackWall(cairo_t* cr, const Style& s, double hw, bool bedroom) {
    // Local y = 0 is the foot of the wall, h the height of its face and cap the cut strip on top.
    // h + cap equals wallH in BakerySlots, so the piece is just tall enough for both.
    const double h = kBackWallTop - kBackWallBase, cap = kWallCapTop - kBackWallTop;
    Rgb base, trim;
    // The worn look takes precedence and uses the same plaster in both rooms. Otherwise the room
    // and then the version decide, and a version other than 1 or 2 ends up with the last colour of
    // each chain.
    if (s.worn) {
        base = Hex(0xC4B8A4), trim = Hex(0x9A8C78);
    } else if (!bedroom) {
        base = s.version == 1 ? Hex(0xFFEFD2) : s.version == 2 ? Hex(0xF8FFFB) : Hex(0xF6C2C4);
        trim = s.version == 1 ? s.wood : s.version == 2 ? s.paint : Hex(0xE48E9A);
    } else {
        base = s.version == 1 ? Hex(0xF6E3C8) : s.version == 2 ? Hex(0xDDF1FF) : Hex(0xEEDCFF);
        trim = s.version == 1 ? s.woodDark : s.version == 2 ? Hex(0x9CC8E8) : Hex(0xC4A6F0);
    }
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    InkGradient(cr, 0, Darker(base, 0.06), h, base);
    cairo_save(cr);
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    cairo_clip(cr);
    // The seed mixes version and room, for example 451 for the bakery and 461 for the bedroom in
    // version 1. Every draw advances the generator, so adding one in front of the others moves all
    // the random details that follow.
    Rng rng(450 + s.version + (bedroom ? 10 : 0));
    if (s.worn) {
        // Plaster fallen away over bricks.
        for (int i = 0; i < 7; ++i) {
            // Centres stay at least 0.3 above the foot, which is also the largest vertical radius,
            // so a patch does not sink below the wall. At the top it may reach up to 0.1 past h,
            // and there the wall's clip cuts it.
            const double x = rng.Uniform(-hw, hw), y = rng.Uniform(0.3, h - 0.2);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, rng.Uniform(0.3, 0.6), rng.Uniform(0.15, 0.3));
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColour(cr, Hex(0xB07A5E));
            // The ellipse is kept after the fill because it becomes the clip for the bricks a few
            // lines down.
            cairo_fill_preserve(cr);
            // cairo can only narrow a clip, never widen it. This save and its restore confine the
            // ellipse clip to one patch; otherwise the second patch would show only where it
            // overlaps the first.
            cairo_save(cr);
            cairo_clip(cr);
            // The brick field reaches 0.7 to either side and 0.3 up and down, enough for the
            // largest ellipse of 0.6 by 0.3. Whatever lies outside the patch is clipped.
            for (double by = y - 0.3; by < y + 0.3; by += 0.1)
                for (double bx = x - 0.7 + (int((by - y) * 10) % 2) * 0.1; bx < x + 0.7; bx += 0.2) {
                    cairo_rectangle(cr, bx, by, 0.18, 0.08);
                    Stroke(cr, Hex(0x8A5A44), kLine * 0.4, 0.8);
                }
            cairo_restore(cr);
        }
        // Stains use seed 460 in the bakery and 461 in the bedroom, cracks 462 and 463, so the two
        // rooms do not show the same damage.
        Stains(cr, -hw, 0, hw, h, 30, 460 + (bedroom ? 1 : 0));
        Cracks(cr, -hw, 0, hw, h, 12, 462 + (bedroom ? 1 : 0));
    } else if (!bedroom) {
        switch (s.version) {
            case 1:  // wainscoting
                cairo_rectangle(cr, -hw, 0, 2 * hw, 0.55);
                SetColour(cr, s.wood);
                cairo_fill(cr);
                // Panels are 0.4 wide and repeat every 0.5, leaving 0.1 of plain wood between
                // them. The last one may run past hw and is then cut by the clip.
                for (double x = -hw + 0.2; x < hw; x += 0.5) {
                    RoundedRect(cr, x, 0.08, 0.4, 0.38, 0.03);
                    Stroke(cr, s.woodDark, kLine * 0.6, 0.8);
                }
                break;
            case 2:  // metro tiles
                // Each tile fills 0.18 by 0.08 of a 0.2 by 0.1 cell, and the wall colour showing
                // through forms the joints. Odd rows start 0.1 further left, half a tile, for a
                // brick bond without a gap at the left edge.
                for (double y = 0, row = 0; y < 0.9; y += 0.1, ++row)
                    for (double x = -hw - (int(row) % 2) * 0.1; x < hw; x += 0.2) {
                        RoundedRect(cr, x + 0.01, y + 0.01, 0.18, 0.08, 0.02);
                        SetColour(cr, Mix(s.paint, Hex(0xFFFFFF), 0.2));
                        cairo_fill(cr);
                    }
                break;
            default:  // little hearts over pink
                // Odd rows are shifted by 0.25, half the 0.5 spacing, so the hearts sit between
                // those of the row below.
                for (double y = 0.25, row = 0; y < h; y += 0.32, ++row)
                    for (double x = -hw + (int(row) % 2) * 0.25; x < hw; x += 0.5) {
                        Heart(cr, x, y, 0.09);
                        SetColour(cr, {1, 1, 1}, 0.45);
                        cairo_fill(cr);
                    }
                break;
        }
    } else {
        switch (s.version) {
            case 1:  // warm stripes
                Stripes(cr, -hw, 0, hw, h, 0.14, Lighter(base, 0.45), 0.8);
                break;
            case 2:  // clouds on sky blue
                for (int i = 0; i < 10; ++i) {
                    // Ten clouds are spread evenly from -hw + 0.4 to hw - 0.4; the divisor 9 is
                    // the number of gaps between them. Heights cycle through 0.5, 0.85 and 1.2.
                    const double x = -hw + 0.4 + i * (2 * hw - 0.8) / 9, y = 0.5 + (i % 3) * 0.35;
                    // The three puffs are collected in one path and filled together, so their
                    // overlaps do not show up as brighter lenses in the translucent white.
                    for (int k = 0; k < 3; ++k) {
                        cairo_arc(cr, x + k * 0.1 - 0.1, y + (k == 1 ? 0.05 : 0), 0.08, 0, 2 * kPi);
                        cairo_close_path(cr);
                    }
                    SetColour(cr, {1, 1, 1}, 0.85);
                    cairo_fill(cr);
                }
                break;
            default:  // stars on lilac
                for (int i = 0; i < 40; ++i) {
                    Star(cr, rng.Uniform(-hw, hw), rng.Uniform(0.2, h - 0.1), 0.05, 0.022, 5);
                    SetColour(cr, {1, 1, 1}, 0.6);
                    cairo_fill(cr);
                }
                break;
        }
    }
    // The clip ends at h, so it must be lifted before the cap is drawn from h upwards, or the cap
    // would vanish. Drawing the skirting last also hides the lower ends of the wall pattern.
    cairo_restore(cr);
    // Skirting and the cut top of the wall.
    cairo_rectangle(cr, -hw, 0, 2 * hw, 0.08);
    Ink(cr, trim);
    cairo_rectangle(cr, -hw, h, 2 * hw, cap);
    Ink(cr, s.worn ? Hex(0xA89C8A) : Lighter(trim, 0.35));
}

// ---- bakery_shelves ---------------------------------------------------------------------------------

void Shelves(cairo_t* cr, const Style& s) {
    const double w = 1.5;
    const Rgb board = Pick(s, Hex(0x8E7C68), s.wood, Hex(0xFFFFFF), s.paint);
    Rng rng(470 + s.version);
    for (int row = 0; row < 2; ++row) {
        // The shelves lie at 1.0 and 1.34. The Mounted piece reserves 0.8 to 1.6: the lower
        // brackets end at 0.84 and the upper jar lids at 1.59, so there is little room to move a
        // shelf without widening that range.
        const double y = 1.0 + row * 0.34;
        cairo_save(cr);
        // The upper worn shelf has slipped. It turns about its left end, and with -0.08 radians
        // over a length of 1.5 the right end drops by about 0.12. Everything standing on it is
        // drawn under the same transform and tilts along.
        if (s.worn && row == 1) {
            cairo_translate(cr, -w / 2, y);
            cairo_rotate(cr, -0.08);
            cairo_translate(cr, w / 2, -y);
        }
        // What stands on the shelf.
        for (int k = 0; k < 6; ++k) {
            // Six places from x = -0.6 to 0.6 in steps of 0.24, which keeps 0.15 free at each end
            // of the board.
            const double x = -w / 2 + 0.15 + k * (w - 0.3) / 5;
            if (s.worn) {
                // Only places 1 and 4 hold a can in the worn look. The continue below skips the
                // jars, bread and cups for all six places.
                if (k % 3 == 1) {
                    Cylinder(cr, x, y + 0.06, 0.06, 0.025, 0.14, Hex(0xB4BEB8));
                    Cracks(cr, x - 0.06, y + 0.06, x + 0.06, y + 0.22, 1, 480 + k);
                }
                continue;
            }
            // Adding the row shifts the cycle by one. The lower shelf shows 0, 1, 2, 0, 1, 2 and
            // the upper 1, 2, 0, 1, 2, 0, so no item stands above one of its own kind.
            const int kind = (k + row) % 3;
            if (kind == 0) {
                Cylinder(cr, x, y + 0.06, 0.07, 0.03, 0.16, s.glass);
                RoundedRect(cr, x - 0.075, y + 0.2, 0.15, 0.05, 0.01);
                Ink(cr, s.version == 1 ? s.fabric : s.accent, kLine * 0.5);
            } else if (kind == 1) {
                cairo_save(cr);
                cairo_translate(cr, x, y + 0.13);
                cairo_scale(cr, 0.1, 0.065);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
                Ink(cr, Hex(0xE6A65C), kLine * 0.6);
            } else {
                Cylinder(cr, x, y + 0.06, 0.06, 0.025, 0.09, s.version == 2 ? s.paint : s.paint2);
                cairo_arc(cr, x + 0.07, y + 0.12, 0.025, -1.5, 1.5);
                Stroke(cr, InkOf(s.paint2), 0.012);
            }
        }
        RoundedRect(cr, -w / 2, y - 0.02, w, 0.07, 0.02);
        Ink(cr, board);
        // Half circles of radius 0.05 are set 0.1 apart, so they touch and form a scalloped trim.
        // Angles from pi to 2 pi are the lower halves, hanging from the board's underside.
        if (s.version == 3)
            for (double x = -w / 2 + 0.05; x < w / 2; x += 0.1) {
                cairo_arc(cr, x + 0.05, y - 0.02, 0.05, kPi, 2 * kPi);
                SetColour(cr, Lighter(board, 0.2));
                cairo_fill(cr);
            }
        // The tilt ends here, before the brackets. They are fixed to the wall and must stay level
        // even where the board has slipped.
        cairo_restore(cr);
        // Brackets.
        for (int k = -1; k <= 1; k += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, k * (w / 2 - 0.12), y - 0.02);
            cairo_line_to(cr, k * (w / 2 - 0.12), y - 0.16);
            cairo_line_to(cr, k * (w / 2 - 0.22), y - 0.02);
            cairo_close_path(cr);
            Ink(cr, Darker(board, 0.15), kLine * 0.6);
        }
    }
    if (s.worn) Cobweb(cr, w / 2, 1.56, 0.22, -1, -1);
}

// ---- bakery_oldfurniture ----------------------------------------------------------------------------

void OldFurniture(cairo_t* cr, const Style& s) {
    const double w = 0.8, d = 0.38;
    FloorShadow(cr, 0, d / 2, w * 0.6, d * 0.6);
    // The fridge shares only the footprint and the floor shadow with the other looks. It returns
    // at the end of its branch, so the drawers and the things on top are not drawn for it.
    if (s.version == 3) {  // a retro fridge
        const double h = 1.3;
        RoundedRect(cr, -w / 2 + 0.04, 0.0, w - 0.08, h, 0.14);
        InkGradient(cr, 0, Darker(s.paint, 0.1), h, Lighter(s.paint, 0.1));
        RoundedRect(cr, -w / 2 + 0.08, h, w - 0.16, d * 0.7, 0.1);
        Ink(cr, Lighter(s.paint, 0.2));
        // The line between the doors is at 62% of the height, about 0.81. The handles at 45% and
        // 80% therefore land one on each door.
        cairo_move_to(cr, -w / 2 + 0.06, h * 0.62);
        cairo_line_to(cr, w / 2 - 0.06, h * 0.62);
        Stroke(cr, InkOf(s.paint), kLine);
        for (double y : {h * 0.45, h * 0.8}) {
            RoundedRect(cr, w / 2 - 0.16, y - 0.1, 0.05, 0.2, 0.02);
            Ink(cr, s.metal, kLine * 0.5);
        }
        Heart(cr, -0.12, h * 0.82, 0.1);
        Ink(cr, s.fabric, kLine * 0.5);
        return;
    }
    // The hutch needs the extra height for its glazed upper part. All later positions on top of
    // the furniture are measured from h, so they follow.
    const double h = s.version == 2 ? 1.45 : 1.05;
    const Rgb c = s.worn ? Hex(0x8C7A66) : s.version == 1 ? s.wood : s.paint;
    Box(cr, 0, 0.04, w, d, h, c, 0.03);
    for (int k = -1; k <= 1; k += 2) Post(cr, k * (w / 2 - 0.06), -0.02, 0.06, 0.08, Darker(c, 0.2));
    if (s.version == 2) {  // a hutch with plates behind glass
        // The glass runs from 0.62 up to h - 0.06 = 1.39. The drawers of this version get 0.58 as
        // their upper limit and so stay below it.
        RoundedRect(cr, -w / 2 + 0.06, 0.62, w - 0.12, h - 0.68, 0.02);
        Ink(cr, Hex(0xE8F8FF));
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, -0.2 + k * 0.2, 0.95, 0.08, 0, 2 * kPi);
            Ink(cr, k == 1 ? s.accent : Hex(0xFFFFFF), kLine * 0.6);
        }
        RoundedRect(cr, -w / 2 + 0.06, 1.16, w - 0.12, 0.04, 0.01);
        Ink(cr, s.paint);
    }
    // Drawers.
    const double top = s.version == 2 ? 0.58 : h - 0.04;
    for (int k = 0; k < 3; ++k) {
        // Three drawers share the height between 0.08 and just under top, each 0.04 shorter than
        // its share. For the hutch a share is (0.58 - 0.1) / 3 = 0.16, giving drawers 0.12 high at
        // 0.08, 0.24 and 0.40.
        const double y0 = 0.08 + k * (top - 0.1) / 3, dh = (top - 0.1) / 3 - 0.04;
        cairo_save(cr);
        if (s.worn && k == 1) cairo_translate(cr, 0.05, -0.04);  // a drawer hanging out
        RoundedRect(cr, -w / 2 + 0.06, y0, w - 0.12, dh, 0.02);
        Ink(cr, Lighter(c, 0.06), kLine * 0.7);
        cairo_arc(cr, 0, y0 + dh / 2, 0.025, 0, 2 * kPi);
        Ink(cr, s.worn ? Hex(0x5E5044) : s.metal, kLine * 0.4);
        cairo_restore(cr);
    }
    if (s.worn) {
        Stains(cr, -w / 2, 0, w / 2, h, 8, 490);
        Cracks(cr, -w / 2, 0, w / 2, h, 4, 491);
        Cobweb(cr, w / 2, h + d - 0.02, 0.24, -1, -1);
        cairo_save(cr);
        cairo_translate(cr, -0.1, h + 0.1);
        Box(cr, 0, 0, 0.24, 0.12, 0.14, Hex(0xC2A07A), 0.01);
        cairo_restore(cr);
    } else {
        // The plant is drawn before its pot and starts inside it: its base is at h + 0.19, while
        // the pot covers h + 0.13 to h + 0.25. Swapping the two calls would put the stems in front
        // of the pot.
        Plant(cr, -0.18, h + d * 0.5, 0.26, s.leaf, s.flower, true, 495);
        Pot(cr, -0.18, h + d * 0.35, 0.14, 0.12, s.paint2);
        if (s.version == 1) {
            cairo_save(cr);
            cairo_translate(cr, 0.16, h + d * 0.55);
            cairo_scale(cr, 0.14, 0.08);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            Ink(cr, Hex(0xE6A65C), kLine * 0.5);
        }
    }
}

// ---- bakery_counter1 --------------------------------------------------------------------------------

void Counter(cairo_t* cr, const Style& s, double w, bool register_) {
    // h is the height of the front, and the top surface recedes upwards from there by about d.
    // CoffeeMachine repeats the 0.85 in its own offset, so a change here has to be made there too.
    const double d = 0.5, h = 0.85;
    const Rgb front = Pick(s, Hex(0x9E8E7A), s.paint, s.paint, s.paint);
    const Rgb top = Pick(s, Hex(0x8C7A66), s.wood, Hex(0xF4F6F4), Hex(0xFFF3F6));
    Panel(cr, 0, 0, w, h, front, 0.02);
    // Panels on the front.
    const int n = int(w / 0.5);
    for (int k = 0; k < n; ++k) {
        const double x0 = -w / 2 + 0.06 + k * (w - 0.12) / n, pw = (w - 0.12) / n - 0.06;
        cairo_save(cr);
        // The second panel hangs crooked. It spans y 0.1 to 0.7, so turning about 0.4 and its
        // middle in x spins it in place. The save and restore around each panel keep the turn from
        // reaching its neighbours.
        if (s.worn && k == 1) {
            cairo_translate(cr, x0 + pw / 2, 0.4);
            cairo_rotate(cr, 0.12);
            cairo_translate(cr, -(x0 + pw / 2), -0.4);
        }
        RoundedRect(cr, x0, 0.1, pw, h - 0.25, 0.03);
        if (s.version == 3) {
            Ink(cr, Lighter(front, 0.15), kLine * 0.7);
            Heart(cr, x0 + pw / 2, 0.45, 0.12);
            Ink(cr, s.accent, kLine * 0.4);
        } else {
            Ink(cr, Darker(front, 0.04), kLine * 0.7);
        }
        cairo_restore(cr);
    }
    RoundedRect(cr, -w / 2 - 0.04, h - 0.06, w + 0.08, d + 0.06, 0.03);
    Ink(cr, top);
    // This darker strip is painted over the lower edge of the top surface and reads as its front
    // edge, so it has to come after it.
    RoundedRect(cr, -w / 2 - 0.04, h - 0.1, w + 0.08, 0.08, 0.02);
    Ink(cr, Darker(top, 0.1));
    if (s.version == 2) {
        cairo_move_to(cr, -w / 2 + 0.2, h + 0.05);
        cairo_curve_to(cr, -0.3, h + 0.3, 0.1, h + 0.1, w / 2 - 0.3, h + 0.35);
        Stroke(cr, Hex(0xB8C4C6), 0.012, 0.8);
    }
    if (s.worn) {
        // The width goes into the seeds, so counters of different length get different damage. For
        // 2.0 the stains use 520 and the cracks 522.
        Stains(cr, -w / 2, 0, w / 2, h + d, 14, 500 + int(w * 10));
        Cracks(cr, -w / 2, 0, w / 2, h, 6, 502 + int(w * 10));
        Cobweb(cr, -w / 2, 0.0, 0.2, 1, 1);
    }
    if (register_) {  // a cash register at the right end
        // The register's centre lies 0.35 in from the right end, and its base is 0.12 behind the
        // front edge of the top. On the 2.0 wide counter that is x = 0.65, y = 0.97.
        const double x = w / 2 - 0.35, y = h + 0.12;
        if (s.worn) {
            Box(cr, x, y, 0.3, 0.14, 0.16, Hex(0x7E7468), 0.02);
            Cracks(cr, x - 0.15, y, x + 0.15, y + 0.16, 1, 510);
        } else {
            Box(cr, x, y, 0.32, 0.16, 0.14,
                s.version == 1   ? s.metal
                : s.version == 2 ? s.paint2
                                 : s.accent,
                0.03);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 0.12, y + 0.14);
            cairo_line_to(cr, x - 0.1, y + 0.3);
            cairo_line_to(cr, x + 0.1, y + 0.3);
            cairo_line_to(cr, x + 0.12, y + 0.14);
            cairo_close_path(cr);
            Ink(cr, Hex(0x3E3A40));
            RoundedRect(cr, x - 0.08, y + 0.2, 0.16, 0.06, 0.01);
            SetColour(cr, Hex(0x9EF0B0));
            cairo_fill(cr);
        }
    }
}

// ---- bakery_counter2: the display case --------------------------------------------------------------

void Treat(cairo_t* cr, const Style& s, double x, double y, int kind) {
    // The version shifts the cycle, so each case starts with a different treat. In version 1 the
    // lower shelf, with kinds 0 to 4, shows cupcake, macarons, cake, cupcake, macarons. (x, y) is
    // the middle of the treat's base.
    switch ((kind + s.version) % 3) {
        case 0:  // a cake slice
            cairo_new_path(cr);
            cairo_move_to(cr, x - 0.08, y);
            cairo_line_to(cr, x + 0.08, y);
            cairo_line_to(cr, x + 0.08, y + 0.08);
            cairo_line_to(cr, x - 0.06, y + 0.1);
            cairo_close_path(cr);
            Ink(cr, Hex(0xFFF0D8), kLine * 0.5);
            cairo_move_to(cr, x - 0.08, y + 0.05);
            cairo_line_to(cr, x + 0.08, y + 0.05);
            Stroke(cr, s.version == 2 ? s.paint : s.fabric, 0.02);
            break;
        case 1:  // a cupcake
            cairo_new_path(cr);
            cairo_move_to(cr, x - 0.06, y + 0.08);
            cairo_line_to(cr, x - 0.045, y);
            cairo_line_to(cr, x + 0.045, y);
            cairo_line_to(cr, x + 0.06, y + 0.08);
            cairo_close_path(cr);
            Ink(cr, s.version == 2 ? s.paint : Hex(0xE6A65C), kLine * 0.5);
            cairo_arc(cr, x, y + 0.1, 0.06, 0, 2 * kPi);
            Ink(cr, s.version == 3 ? s.paint2 : s.fabric2, kLine * 0.5);
            cairo_arc(cr, x, y + 0.17, 0.02, 0, 2 * kPi);
            Ink(cr, Hex(0xE8434C), kLine * 0.3);
            break;
        default:  // macarons
            for (int k = 0; k < 2; ++k) {
                RoundedRect(cr, x - 0.06, y + k * 0.06, 0.12, 0.05, 0.025);
                Ink(cr, k ? s.paint2 : s.accent, kLine * 0.4);
            }
            break;
    }
}

// Paints from back to front: body, tinted glass, treats, then the outline and reflections, and
// last the lid. The order carries the effect of looking through glass, so the steps cannot be
// swapped freely.
void DisplayCase(cairo_t* cr, const Style& s) {
    const double w = 1.2, d = 0.5, h = 0.85;
    const Rgb body = Pick(s, Hex(0x9E8E7A), s.wood, Hex(0xFFFFFF), s.paint);
    Panel(cr, 0, 0, w, 0.45, body, 0.02);
    PlankLines(cr, -w / 2, 0, w / 2, 0.45, 3, InkOf(body), 0.35);
    // The glass box with two shelves of treats (none in the worn one).
    RoundedRect(cr, -w / 2 + 0.02, 0.45, w - 0.04, 0.5, 0.03);
    SetColour(cr, Lighter(s.glass, 0.3), 0.55);
    cairo_fill(cr);
    // The treats come after the glass tint and so keep their full colours, while the reflections
    // drawn later lie over them. They stand at x = -0.43 to 0.43 in steps of 0.215, on shelves at
    // 0.5 and 0.72. Passing k + row shifts the upper shelf by one kind.
    if (!s.worn)
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 5; ++k)
                Treat(cr, s, -w / 2 + 0.17 + k * (w - 0.34) / 4, 0.5 + row * 0.22, k + row);
    // The fill used up the box's path, so it is built again for the outline. It waits until now so
    // that the treats cannot cover the frame.
    RoundedRect(cr, -w / 2 + 0.02, 0.45, w - 0.04, 0.5, 0.03);
    SetColour(cr, InkOf(s.glass), 1.0);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    cairo_move_to(cr, -w / 2 + 0.1, 0.5);
    cairo_line_to(cr, -w / 2 + 0.3, 0.9);
    cairo_move_to(cr, -w / 2 + 0.3, 0.5);
    cairo_line_to(cr, -w / 2 + 0.42, 0.72);
    Stroke(cr, {1, 1, 1}, 0.03, 0.6);
    // The lid is the receding top surface, from 0.95 upwards by d. It is translucent, and its path
    // is kept after the fill for the outline.
    RoundedRect(cr, -w / 2 - 0.03, 0.95, w + 0.06, d, 0.03);
    SetColour(cr, Lighter(s.glass, 0.3), 0.6);
    cairo_fill_preserve(cr);
    Stroke(cr, InkOf(body), kLine);
    RoundedRect(cr, -w / 2 - 0.04, 0.93, w + 0.08, 0.05, 0.02);
    Ink(cr, body);
    (void)h;
    if (s.worn) {
        // Limits cracks and stains to the glass front. The cobweb comes after the restore because
        // it starts at the upper edge of that area.
        cairo_save(cr);
        RoundedRect(cr, -w / 2 + 0.02, 0.45, w - 0.04, 0.5, 0.03);
        cairo_clip(cr);
        Cracks(cr, -w / 2, 0.45, w / 2, 0.95, 5, 520);
        Stains(cr, -w / 2, 0.45, w / 2, 0.95, 6, 521);
        cairo_restore(cr);
        Cobweb(cr, w / 2 - 0.02, 0.95, 0.2, -1, -1);
    }
}

// ---- bakery_lights ----------------------------------------------------------------------------------

constexpr double kCeiling = kMapTop - 0.05;
// The same x values as the two table spots in BakerySlots, so a lamp hangs over each table.
// Nothing links them in code: if a table moves, its lamp has to be moved here.
const double kPendantXs[] = {-4.3, -1.45};
// A lamp is anchored to a floor point at y = 2.4 although it is drawn much higher. Its body is at
// 4.6 - 2.4 = 2.2 in local units, and both the piece's bounds and the crop are worked out from
// this difference.
constexpr double kPendantFloorY = 2.4, kPendantDrop = 4.6;  // drawn height of the lamp body

void Pendant(cairo_t* cr, const Style& s, int index) {
    const double top = kCeiling - kPendantFloorY, y = kPendantDrop - kPendantFloorY;
    cairo_move_to(cr, 0, top);
    // Both branches continue from the point set by move_to and end at the same spot, so the lamp
    // body fits either a wavy or a straight cord.
    if (s.worn)
        cairo_curve_to(cr, 0.05, top - 0.3, -0.06, y + 0.4, 0, y + 0.12);
    else
        cairo_line_to(cr, 0, y + 0.12);
    Stroke(cr, s.worn ? Hex(0x4A423C) : Hex(0x5A4638), 0.02);
    switch (s.version) {
        case 0:  // a bare bulb
            cairo_arc(cr, 0, y, 0.07, 0, 2 * kPi);
            Ink(cr, Hex(0xE8E0B8), kLine * 0.5);
            RoundedRect(cr, -0.03, y + 0.05, 0.06, 0.07, 0.01);
            Ink(cr, Hex(0x8A8278), kLine * 0.5);
            // The index mirrors the web: it spreads to the left on lamp 0 and to the right on lamp
            // 1.
            Cobweb(cr, 0, y + 0.4, 0.16, index ? 1 : -1, -1);
            break;
        case 1:  // a copper dome
            cairo_new_path(cr);
            cairo_move_to(cr, -0.22, y - 0.04);
            cairo_curve_to(cr, -0.2, y + 0.14, -0.08, y + 0.16, 0, y + 0.16);
            cairo_curve_to(cr, 0.08, y + 0.16, 0.2, y + 0.14, 0.22, y - 0.04);
            cairo_close_path(cr);
            InkGradient(cr, y - 0.04, Darker(s.metal, 0.15), y + 0.16, Lighter(s.metal, 0.3));
            cairo_save(cr);
            // A flat ellipse just below the rim shows the lit opening of the dome. It is drawn
            // after the dome so that it lies over the rim's lower edge.
            cairo_translate(cr, 0, y - 0.05);
            cairo_scale(cr, 0.12, 0.03);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColour(cr, Hex(0xFFF4C8));
            cairo_fill(cr);
            break;
        case 2:  // a paper lantern
            cairo_save(cr);
            cairo_translate(cr, 0, y);
            cairo_scale(cr, 1.0, 1.15);
            cairo_arc(cr, 0, 0, 0.15, 0, 2 * kPi);
            cairo_restore(cr);
            Ink(cr, Hex(0xFFFFFF));
            for (int k = -1; k <= 1; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 0, y + k * 0.06);
                // The ribs follow the round outline. A rib 0.06 off centre sits at 0.4 of the
                // radius 0.15, and 0.4 squared is the 0.16 in the root. The outer ribs thus get a
                // half width of about 0.137 and the middle one the full 0.15.
                cairo_scale(cr, 0.15 * std::sqrt(1 - 0.16 * k * k), 0.02);
                cairo_arc(cr, 0, 0, 1, 0, kPi);
                cairo_restore(cr);
                Stroke(cr, s.paint, 0.012);
            }
            break;
        default:  // a glass globe with a gold cap
            cairo_arc(cr, 0, y, 0.14, 0, 2 * kPi);
            SetColour(cr, s.paint, 0.65);
            cairo_fill_preserve(cr);
            Stroke(cr, InkOf(s.paint), kLine);
            cairo_arc(cr, -0.05, y + 0.05, 0.04, 0, 2 * kPi);
            SetColour(cr, {1, 1, 1}, 0.7);
            cairo_fill(cr);
            RoundedRect(cr, -0.05, y + 0.12, 0.1, 0.05, 0.015);
            Ink(cr, s.accent, kLine * 0.5);
            break;
    }
}

// ---- bakery_coffeemachine ---------------------------------------------------------------------------

void CoffeeMachine(cairo_t* cr, const Style& s) {
    // The origin is on the floor, so the whole machine is lifted by the counter's height of 0.85
    // plus 0.18 to stand some way back on the top. Every part below is placed relative to this y.
    const double y = 0.85 + 0.18;  // standing on the counter top
    if (s.worn) {
        Box(cr, 0, y, 0.4, 0.2, 0.36, Hex(0x857A6E), 0.03);
        Stains(cr, -0.2, y, 0.2, y + 0.36, 5, 530);
        Cracks(cr, -0.2, y, 0.2, y + 0.36, 2, 531);
        cairo_move_to(cr, 0.05, y + 0.6);
        cairo_curve_to(cr, 0.12, y + 0.7, 0.0, y + 0.78, 0.08, y + 0.88);
        Stroke(cr, {1, 1, 1}, 0.03, 0.6);
        RoundedRect(cr, -0.05, y + 0.08, 0.1, 0.08, 0.01);
        Ink(cr, Hex(0x6E645A), kLine * 0.5);
        // The worn machine is complete here; the polished parts below belong to the other looks.
        return;
    }
    const Rgb body = s.version == 1 ? s.paint2 : s.version == 2 ? s.paint : s.paint;
    RoundedRect(cr, -0.22, y, 0.44, 0.42, 0.06);
    InkGradient(cr, y, Darker(body, 0.1), y + 0.42, Lighter(body, 0.12));
    RoundedRect(cr, -0.24, y + 0.42, 0.48, 0.12, 0.04);
    Ink(cr, s.metal);
    RoundedRect(cr, -0.14, y + 0.06, 0.28, 0.14, 0.02);
    Ink(cr, Darker(body, 0.3));
    for (int k = -1; k <= 1; k += 2) {
        RoundedRect(cr, k * 0.07 - 0.02, y + 0.16, 0.04, 0.06, 0.01);
        Ink(cr, s.metal, kLine * 0.4);
    }
    // The cup stands from y + 0.04 in the middle, under the two spouts that end at y + 0.16. It is
    // painted after the dark recess, which would otherwise cover it.
    Cylinder(cr, 0, y + 0.04, 0.05, 0.02, 0.06, Hex(0xFFFFFF));
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, -0.1 + k * 0.1, y + 0.32, 0.025, 0, 2 * kPi);
        Ink(cr, k == 1 ? s.accent : s.metal, kLine * 0.4);
    }
    if (s.version == 3) {
        Heart(cr, 0, y + 0.48, 0.07);
        Ink(cr, s.fabric, kLine * 0.4);
    }
}

// ---- bakery_windowseatleft / right ------------------------------------------------------------------

constexpr double kSeatY = 3.6;

// Draws the window, the bench and the pillows as one piece, back to front. The window uses seed
// and seed + 1 when worn and the bench stains use seed + 3, so callers should keep their seeds at
// least 4 apart, as 570 and 580 are.
void WindowSeat(cairo_t* cr, const Style& s, uint64_t seed) {
    const double w = 1.15, d = 0.42, h = 0.4;
    // The origin is at the foot of the bench, not at the wall. Subtracting kSeatY from the wall's
    // base converts between the two, so the sill stays 0.45 above the foot of the wall if the seat
    // is moved.
    BackWindow(cr, s, kBackWallBase - kSeatY + 0.45, 0.8, 0.75, seed);
    FloorShadow(cr, 0, d / 2, w * 0.6, d * 0.5);
    const Rgb bench = Pick(s, Hex(0x8E7C68), s.wood, Hex(0xFFFFFF), s.paint2);
    const Rgb pad = Pick(s, Hex(0x9E8E7E), s.fabric, s.paint, s.fabric);
    Box(cr, 0, 0, w, d, h - 0.08, bench, 0.03);
    RoundedRect(cr, -w / 2 + 0.04, h - 0.08, w - 0.08, d - 0.04, 0.06);
    Ink(cr, pad);
    if (s.version == 1)
        Stripes(cr, -w / 2 + 0.06, h - 0.06, w / 2 - 0.06, h + d - 0.16, 0.08, s.fabric2, 0.5);
    // Pillows against the window.
    const Rgb pillow = Pick(s, Hex(0xA8987E), s.fabric2, s.fabric2, s.paint);
    for (int k = -1; k <= 1; k += 2) {
        cairo_save(cr);
        // The origin moves to the pillow's place before the turn, so a worn pillow tips over where
        // it lies. The sign of k makes the two lean towards each other.
        cairo_translate(cr, k * 0.3, h + d * 0.6);
        if (s.worn) cairo_rotate(cr, k * 0.4);
        Cushion(cr, 0, -0.02, 0.34, 0.28, pillow);
        cairo_restore(cr);
    }
    if (s.worn) {
        Stains(cr, -w / 2, 0, w / 2, h + d, 8, seed + 3);
        // A spring sticking out of the pad: the line zigzags between x = -0.14 and -0.06 while
        // climbing by 0.035 per step.
        cairo_move_to(cr, -0.1, h + 0.05);
        for (int k = 0; k < 4; ++k) cairo_line_to(cr, -0.1 + (k % 2 ? 0.04 : -0.04), h + 0.08 + k * 0.035);
        Stroke(cr, Hex(0x8A8A8A), 0.014);
        BoardPatch(cr, 0.2, 0.18, 0.36, 0.08, -0.1, Hex(0xA89276));
    }
}

// ---- bakery_makeshiftbed ----------------------------------------------------------------------------

void MakeshiftBed(cairo_t* cr, const Style& s) {
    const double w = 1.3, d = 0.42;
    FloorShadow(cr, 0, d / 2, w * 0.58, d * 0.6);
    if (s.worn) {  // a mattress on crates, a rumpled blanket
        for (int k = -1; k <= 1; ++k) {
            cairo_save(cr);
            // Crates 0.4 wide at a spacing of 0.42 leave narrow gaps and reach from -0.62 to 0.62,
            // just inside the 1.3 wide mattress. Their height of 0.2 is the y at which the
            // mattress starts.
            cairo_translate(cr, k * 0.42, 0.0);
            Crate(cr, 0.4, 0.2, 540 + k);
            cairo_restore(cr);
        }
        RoundedRect(cr, -w / 2, 0.2, w, 0.14, 0.06);
        Ink(cr, Hex(0xD8D0BE));
        RoundedRect(cr, -w / 2 + 0.02, 0.34, w - 0.04, d - 0.06, 0.06);
        Ink(cr, Hex(0xE4DCCA));
        // The blanket is painted over the mattress's front and top, and its right end stops at
        // 0.62, short of the edge at 0.65. Pillow and stains come later and lie on top.
        cairo_new_path(cr);
        cairo_move_to(cr, -0.3, 0.22);
        cairo_curve_to(cr, -0.2, 0.5, 0.2, 0.36, 0.4, 0.58);
        cairo_curve_to(cr, 0.6, 0.5, 0.64, 0.4, 0.62, 0.22);
        cairo_close_path(cr);
        Ink(cr, Hex(0x8EA0A8));
        Cushion(cr, -0.45, 0.36, 0.32, 0.18, Hex(0xF0EAE0));
        Stains(cr, -w / 2, 0.2, w / 2, 0.6, 5, 545);
        return;
    }
    // A sofa bed.
    const Rgb c = s.version == 1 ? s.fabric : s.version == 2 ? s.paint : s.paint2;
    const Rgb frame = s.version == 1 ? s.woodDark : s.version == 2 ? s.wood : s.wood;
    for (int k = -1; k <= 1; k += 2) Post(cr, k * (w / 2 - 0.08), -0.02, 0.05, 0.1, frame);
    Box(cr, 0, 0.06, w, d, 0.2, c, 0.06);
    RoundedRect(cr, -w / 2 + 0.02, 0.26 + d * 0.45, w - 0.04, 0.45, 0.1);
    // The gradient starts at 0.26, the seat's height, while the backrest itself begins at about
    // 0.45. Its lower edge is therefore already some 30% of the way to the lighter colour.
    InkGradient(cr, 0.26, Darker(c, 0.1), 0.9, Lighter(c, 0.1));
    // The arms are drawn after the backrest so that they overlap its ends, and before the cushions
    // so that those rest in front.
    for (int k = -1; k <= 1; k += 2) {
        RoundedRect(cr, k * (w / 2 - 0.08) - 0.08, 0.06, 0.16, 0.5, 0.07);
        Ink(cr, Darker(c, 0.05));
    }
    for (int k = 0; k < 2; ++k) Cushion(cr, -0.25 + k * 0.5, 0.26, 0.42, 0.2, Lighter(c, 0.1));
    Cushion(cr, 0.38, 0.46, 0.24, 0.22, s.version == 1 ? s.fabric2 : s.version == 2 ? s.fabric2 : s.paint);
}

}  // namespace

// BackWall sits in the unnamed namespace and cannot be called from another source file. This
// forwarder gives it external linkage, which is how the bedroom variant can be reached. hw is half
// the wall's width.
void BackWallPiece(cairo_t* cr, const Style& s, double hw, bool bedroom) {
    BackWall(cr, s, hw, bedroom);
}
// Makes the window available outside this source file in the same way. The sill is measured from
// the caller's local origin, and a worn window uses up seed and seed + 1.
void BackWindowPiece(cairo_t* cr, const Style& s, double sill, double w, double h, uint64_t seed) {
    BackWindow(cr, s, sill, w, h, seed);
}

// Builds the list of furniture slots. Each has a number, a name and a function that returns its
// pieces, and some add a crop rectangle. Nothing is drawn here: the pieces hold drawing functions
// that are called later with a context and a style, so what those need must be captured by value.
std::vector<SlotSpec> BakerySlots() {
    std::vector<SlotSpec> slots;
    // Height of the wall including its cut top, matching h + cap in BackWall.
    const double wallH = kWallCapTop - kBackWallBase;
    slots.push_back({100, "bakery_mess", [](int) {
                         std::vector<PieceSpec> v;
                         const Vec spots[] = {{-1.45, 1.72}, {0.0, 3.02}};
                         // i is captured by value because the drawing function runs after this
                         // loop has ended; a reference would dangle. It tells BakeryMess which
                         // heap it is drawing.
                         for (int i = 0; i < 2; ++i)
                             v.push_back(Standing(spots[i], 0.8, 0.26, 0.7, [i](cairo_t* cr, const Style& s) {
                                 BakeryMess(cr, s, i);
                             }));
                         return v;
                     }});
    slots.push_back({101,
                     "bakery_floor",
                     [](int) {
                         return std::vector<PieceSpec>{Flat({kBakeryX, kFloorBottom}, -kBakeryHalf, 0,
                                                            kBakeryHalf, kBackWallBase - kFloorBottom,
                                                            BakeryFloor, 0)};
                     },
                     {-1.0, 2.2, 1.0, 4.0}});
    // The outer lambda copies wallH, since it can be called after this function has returned and
    // its locals are gone.
    slots.push_back({103,
                     "bakery_walls",
                     [=](int) {
                         PieceSpec p = Mounted(
                             {kBakeryX, kBackWallBase}, 2 * kBakeryHalf, 0, wallH,
                             [](cairo_t* cr, const Style& s) { BackWall(cr, s, kBakeryHalf, false); }, 0.05);
                         // Replaces the depth line set by Mounted with one that spans the full
                         // width of the room at the foot of the wall.
                         p.depthA = {-kBakeryHalf, 0}, p.depthB = {kBakeryHalf, 0};
                         p.ppu = kGroundPpu;
                         return std::vector<PieceSpec>{p};
                     },
                     {-0.9, 0.0, 0.9, 1.75}});
    slots.push_back(
        {104, "bakery_shelves", [](int) {
             return std::vector<PieceSpec>{Mounted({-3.75, kBackWallBase}, 1.6, 0.8, 1.6, Shelves)};
         }});
    slots.push_back({105, "bakery_oldfurniture", [](int) {
                         return std::vector<PieceSpec>{Standing({-5.75, 1.9}, 0.82, 0.4, 1.5, OldFurniture)};
                     }});
    slots.push_back({106, "bakery_counter1", [](int) {
                         // The length 2.0 appears twice, once for the footprint and once for the
                         // drawing. Both need the same value, or the counter will not match the
                         // space it takes up.
                         return std::vector<PieceSpec>{
                             Standing({-3.75, 3.55}, 2.0, 0.52, 0.9,
                                      [](cairo_t* cr, const Style& s) { Counter(cr, s, 2.0, true); })};
                     }});
    slots.push_back({107, "bakery_counter2", [](int) {
                         return std::vector<PieceSpec>{Standing({-1.9, 3.55}, 1.25, 0.52, 0.95, DisplayCase)};
                     }});
    slots.push_back({108, "bakery_tables", [](int) {
                         std::vector<PieceSpec> v;
                         // The lamps in kPendantXs and the chairs in the next slot repeat these
                         // positions. Moving a table means changing all three.
                         const Vec spots[] = {{-4.3, 2.4}, {-1.45, 2.35}};
                         for (int i = 0; i < 2; ++i)
                             v.push_back(Standing(spots[i], 0.64, 0.3, 0.7, [i](cairo_t* cr, const Style& s) {
                                 BistroTable(cr, s, i);
                             }));
                         return v;
                     }});
    slots.push_back({109, "bakery_newchairs", [](int) {
                         // Two seats behind each table, facing the room.
                         std::vector<PieceSpec> v;
                         // Each seat row lies 0.36 behind its table: 2.4 + 0.36 = 2.76 and 2.35 +
                         // 0.36 = 2.71. The seats stand 0.32 to the left and right of the table's
                         // middle.
                         const Vec tables[] = {{-4.3, 2.76}, {-1.45, 2.71}};
                         for (int i = 0; i < 2; ++i)
                             for (int k = -1; k <= 1; k += 2)
                                 v.push_back(Standing({tables[i].x + k * 0.32, tables[i].y}, 0.36, 0.2, 0.95,
                                                      [i, k](cairo_t* cr, const Style& s) {
                                                          // The style is known only when drawing, so the
                                                          // choice between an upturned crate and a proper
                                                          // chair is made here and not when the piece is
                                                          // created.
                                                          if (s.worn)
                                                              Crate(cr, 0.32, 0.3, 550 + i * 2 + k);
                                                          else
                                                              FrontChair(cr, s, true, 560 + i * 2 + k);
                                                      }));
                         return v;
                     }});
    slots.push_back({110, "bakery_lights", [](int) {
                         std::vector<PieceSpec> v;
                         for (int i = 0; i < 2; ++i) {
                             PieceSpec p;
                             // The lamp hangs and has no footprint like the standing pieces, so
                             // its fields are filled in by hand. The position is the floor point
                             // below it, and all other values are relative to that.
                             p.position = {kPendantXs[i], kPendantFloorY};
                             p.left = -0.4, p.right = 0.4;
                             // The lower bound is 2.2 - 0.4 = 1.8, which leaves room under the
                             // lamp body. The upper bound lies 0.02 above the cord's start so that
                             // the end of its stroke is not cut off.
                             p.bottom = kPendantDrop - kPendantFloorY - 0.4,
                             p.top = kCeiling - kPendantFloorY + 0.02;
                             p.draw = [i](cairo_t* cr, const Style& s) { Pendant(cr, s, i); };
                             p.layer = Layer::Overhead;
                             p.depthA = {-0.25, 0}, p.depthB = {0.25, 0};
                             v.push_back(p);
                         }
                         return v;
                     }});
    slots.push_back({111, "bakery_coffeemachine", [](int) {
                         auto p = Standing({-4.35, 3.54}, 0.5, 0.2, 1.65, CoffeeMachine);
                         // This has to come after Standing has returned the finished piece, as it
                         // edits that result.
                         p.outlines.clear();  // it stands on the counter
                         return std::vector<PieceSpec>{p};
                     }});
    slots.push_back({112, "bakery_windowseatleft", [](int) {
                         // Width 1.15 and depth 0.42 repeat w and d in WindowSeat and must follow
                         // them. Sharing kSeatY with the drawing keeps the window at the right
                         // height on the wall.
                         auto p = Standing({-5.45, kSeatY}, 1.15, 0.42, 1.75,
                                           [](cairo_t* cr, const Style& s) { WindowSeat(cr, s, 570); });
                         return std::vector<PieceSpec>{p};
                     }});
    slots.push_back({113, "bakery_windowseatright", [](int) {
                         auto p = Standing({-0.45, kSeatY}, 1.15, 0.42, 1.75,
                                           [](cairo_t* cr, const Style& s) { WindowSeat(cr, s, 580); });
                         return std::vector<PieceSpec>{p};
                     }});
    slots.push_back({114, "bakery_makeshiftbed", [](int) {
                         return std::vector<PieceSpec>{Standing({-4.6, 1.68}, 1.3, 0.42, 0.55, MakeshiftBed)};
                     }});
    // The call names its slot, so it comes after that slot has been added. The crop runs from 2.2
    // - 0.32 = 1.88 to 2.2 + 0.38 = 2.58, a square of 0.7 around the lamp body that leaves out
    // most of the long cord.
    SetCrop(slots, "bakery_lights", -0.35, kPendantDrop - kPendantFloorY - 0.32, 0.35,
            kPendantDrop - kPendantFloorY + 0.38);
    return slots;
}

}  // namespace art::home
