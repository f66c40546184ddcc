// The map's scenery (backdrop, house front, walls), the area covers, the lamps, the time-of-day overlays
// and the map table that lists them with every furniture version.
#include "Home.h"

namespace art::home {

namespace {

// One row of the table's scenery list. The vector's order matters a little: ComposeMap sorts with
// a stable sort, so pieces that tie on layer and depth or order are drawn in the sequence they
// were pushed.
struct Scenery {
    std::string name;
    Piece piece;
};

// ---- Backdrop: the lane below the fence, hedges and the trees behind the house ----------------------

void Backdrop(cairo_t* cr) {
    // Reaches 0.2 past the map on each side. MakeHomeMap opens the backdrop canvas with the same
    // four bounds, so change both together or the picture is cropped or left with an empty rim.
    const double l = kMapLeft - 0.2, r = kMapRight + 0.2, b = kMapBottom - 0.2, t = kMapTop + 0.2;
    cairo_rectangle(cr, l, b, r - l, t - b);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b, 0, t);
    AddStop(p, 0, Hex(0x9ACB76));
    AddStop(p, 1, Hex(0x7DB864));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Pebbles and tree crowns draw from this one sequence, so changing the pebble count also moves
    // and recolours every crown behind the house.
    Rng rng(800);
    // The lane.
    cairo_rectangle(cr, l, b, r - l, kFenceY - 0.3 - b);
    SetColour(cr, Hex(0xE6CFA4));
    cairo_fill(cr);
    // Pebble centres stay 0.05 below the lane's upper edge and the largest radius is 0.05, so no
    // pebble sticks out into the grass.
    for (int i = 0; i < 60; ++i) {
        cairo_arc(cr, rng.Uniform(l, r), rng.Uniform(b, kFenceY - 0.35), rng.Uniform(0.02, 0.05), 0, 2 * kPi);
        SetColour(cr, Hex(0xCDB488), 0.7);
        cairo_fill(cr);
    }
    // A wavy grass edge hides the straight seam of the lane. The wave strays at most 0.04 from the
    // seam while half the stroke is 0.06, so the seam stays covered.
    cairo_move_to(cr, l, kFenceY - 0.3);
    for (double x = l; x <= r; x += 0.2) cairo_line_to(cr, x, kFenceY - 0.3 + 0.04 * std::sin(x * 3.1));
    Stroke(cr, Hex(0x8ABE66), 0.12);
    // Tree crowns behind the house and hedges at its sides.
    auto crown = [&](double x, double y, double rad, Rgb c) {
        // Five circles, 72 degrees apart on a flattened ring, go into one path and are inked
        // together as one leafy blob. For rad 0.8 their centres lie up to 0.36 sideways and 0.28
        // up or down, with radius 0.496.
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5 + 0.3;
            cairo_arc(cr, x + rad * 0.45 * std::cos(a), y + rad * 0.35 * std::sin(a), rad * 0.62, 0, 2 * kPi);
            cairo_close_path(cr);
        }
        Ink(cr, c, kLine * 2);
        cairo_arc(cr, x - rad * 0.25, y + rad * 0.25, rad * 0.3, 0, 2 * kPi);
        SetColour(cr, Lighter(c, 0.25), 0.6);
        cairo_fill(cr);
    };
    // The step is random too, so the number of trees follows from the seed and the map's width.
    // Crowns are at most 1.6 apart and later ones overlap those to their left.
    for (double x = l + 0.3; x < r; x += rng.Uniform(1.0, 1.6))
        crown(x, kWallCapTop + 0.35 + rng.Uniform(-0.05, 0.15), rng.Uniform(0.55, 0.8),
              Mix(Hex(0x5FA852), Hex(0x78BA5C), rng.Uniform(0, 1)));
    // Runs for -1 and 1, the left and right side of the house. These hedge crowns use no random
    // numbers.
    for (int side = -1; side <= 1; side += 2)
        for (double y = kFacadeTop; y < kWallCapTop; y += 0.55)
            crown(side * (kHouseRight + 0.12), y + 0.2, 0.32, Hex(0x6FB45A));
}

// ---- The house front: plaster over a stone base, with its cut top ------------------------------------

void Facade(cairo_t* cr) {
    // The house is centred on x = 0 and stands on y = 0, so one half-width serves both sides.
    const double hw = kHouseRight, h = kFacadeHeight;
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    InkGradient(cr, 0, Hex(0xF2DDBE), h, Hex(0xFCEBD2));
    cairo_save(cr);
    // The same rectangle again as a clip: the last stone may start just short of the right corner
    // and would otherwise stick out by up to its full width of 0.36.
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    cairo_clip(cr);
    // Stone base.
    Rng rng(810);
    // The step (0.26 to 0.4) is drawn separately from the stone's width (0.24 to 0.36), so
    // neighbours may overlap by up to 0.1 or leave up to 0.16 of plaster between them.
    for (double x = -hw; x < hw; x += rng.Uniform(0.26, 0.4)) {
        const double w = rng.Uniform(0.24, 0.36);
        RoundedRect(cr, x, 0.0, w, rng.Uniform(0.2, 0.28), 0.05);
        Ink(cr, Mix(Hex(0xC9BCA8), Hex(0xD8CCB8), rng.Uniform(0, 1)), kLine * 0.7);
    }
    // Half-timber beams.
    for (double x = -hw + 0.1; x < hw; x += 1.45) {
        // Posts start at 0.28, the height of the tallest possible stone, so they never cover the
        // base. They are collected in one path with the top beam and filled together below.
        cairo_rectangle(cr, x, 0.28, 0.08, h - 0.28);
    }
    cairo_rectangle(cr, -hw, h - 0.1, 2 * hw, 0.08);
    SetColour(cr, Hex(0xB88458));
    cairo_fill(cr);
    // Ends the clip. The cut top lies above the clipped rectangle and would vanish if it were
    // drawn before this.
    cairo_restore(cr);
    // The door opening (the door itself is furniture).
    RoundedRect(cr, kDoorX - kDoorWidth / 2, 0, kDoorWidth, kDoorHeight, 0.05);
    SetColour(cr, Hex(0x4A3226));
    cairo_fill(cr);
    // The cut top of the wall.
    cairo_rectangle(cr, -hw, h, 2 * hw, kFacadeTop - h);
    Ink(cr, Hex(0xE3C7A0));
    // The outline is stroked last because stones, beams, door opening and cut top all reach the
    // wall's edge and paint over it.
    cairo_rectangle(cr, -hw, 0, 2 * hw, h);
    Stroke(cr, InkOf(Hex(0xF2DDBE)), kLine);
}

// The house's side walls and the low wall between the rooms, seen from above as their cut tops.
void WallStrip(cairo_t* cr, double w, double from, double to, double endFace) {
    // The strip is centred on x = 0 and runs from `from` to `to`. A positive endFace shows the
    // wall's near end as an upright plaster face of that height, and the cap starts above it; with
    // 0 the cap takes the whole length.
    if (endFace > 0) {
        cairo_rectangle(cr, -w / 2, from, w, endFace);
        InkGradient(cr, from, Hex(0xE8CFAE), from + endFace, Hex(0xF4DEC0));
    }
    // The top: a wooden cap with a light edge, so it reads as the top of a low wall.
    RoundedRect(cr, -w / 2, from + endFace, w, to - from - endFace, 0.04);
    Ink(cr, Hex(0xC99A6C));
    cairo_move_to(cr, -w / 2 + 0.05, from + endFace + 0.05);
    cairo_line_to(cr, -w / 2 + 0.05, to - 0.05);
    Stroke(cr, Hex(0xE8C49A), 0.03);
}

// ---- Lamps -----------------------------------------------------------------------------------------

void LampPost(cairo_t* cr) {
    FloorShadow(cr, 0, 0.05, 0.2, 0.06);
    RoundedRect(cr, -0.1, 0, 0.2, 0.08, 0.03);
    Ink(cr, Hex(0x4E5A5E));
    // The pole is stroked twice along the same line: 0.07 wide in dark, then 0.04 in a lighter
    // grey, which leaves a dark rim of 0.015 on each side.
    cairo_move_to(cr, 0, 0.06);
    cairo_line_to(cr, 0, 1.15);
    Stroke(cr, Hex(0x3A4448), 0.07);
    cairo_move_to(cr, 0, 0.06);
    cairo_line_to(cr, 0, 1.15);
    Stroke(cr, Hex(0x5E6C70), 0.04);
    cairo_new_path(cr);
    // The lamp's glass spans y 1.12 to 1.38. MakeHomeMap puts the glow at its middle, 1.25, so
    // move both together.
    cairo_move_to(cr, -0.12, 1.12);
    cairo_line_to(cr, 0.12, 1.12);
    cairo_line_to(cr, 0.1, 1.38);
    cairo_line_to(cr, -0.1, 1.38);
    cairo_close_path(cr);
    Ink(cr, Hex(0xFFF3C4));
    cairo_new_path(cr);
    cairo_move_to(cr, -0.16, 1.38);
    cairo_line_to(cr, 0.16, 1.38);
    cairo_line_to(cr, 0, 1.5);
    cairo_close_path(cr);
    Ink(cr, Hex(0x4E5A5E));
}

// The origin is the ground below the lantern, not the lantern itself. The glass spans y 0.62 to
// 0.86, and the glow offset of 0.74 in MakeHomeMap is its middle.
void Lantern(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.95);
    cairo_line_to(cr, 0, 0.86);
    Stroke(cr, Hex(0x3A4448), 0.03);
    RoundedRect(cr, -0.08, 0.62, 0.16, 0.24, 0.03);
    Ink(cr, Hex(0xFFF3C4));
    cairo_new_path(cr);
    cairo_move_to(cr, -0.11, 0.86);
    cairo_line_to(cr, 0.11, 0.86);
    cairo_line_to(cr, 0, 0.94);
    cairo_close_path(cr);
    Ink(cr, Hex(0x4E5A5E));
    RoundedRect(cr, -0.06, 0.58, 0.12, 0.05, 0.02);
    Ink(cr, Hex(0x4E5A5E));
}

// A warm light: the object a LightSource switches on at evening and night.
void LampGlow(cairo_t* cr, double radius) {
    // Alpha falls to 0 exactly at the radius, so the disc has no visible rim. The caller's canvas
    // reaches 1.2 for a radius of 1.15, which keeps the whole disc inside the sprite.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.93, 0.7, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.25, 1.0, 0.85, 0.55, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.75, 0.4, 0.0);
    cairo_arc(cr, 0, 0, radius, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void WindowGlow(cairo_t* cr) {
    // Drawn over a window at night: warm light behind the glass, soft at the edges.
    for (int i = 6; i >= 1; --i) {
        // Six translucent rectangles, each 0.02 smaller per side than the one before, pile up
        // towards the glass: opacity is 0.12 at the outer rim and about 0.54 (1 - 0.88^6) where
        // all six overlap. The largest reaches 0.51 sideways and from 0.30 to 1.32 in height,
        // inside the canvas opened for it.
        const double grow = 0.02 * i;
        RoundedRect(cr, -0.39 - grow, 0.42 - grow, 0.78 + 2 * grow, 0.78 + 2 * grow, 0.05 + grow);
        cairo_set_source_rgba(cr, 1.0, 0.82, 0.45, 0.12);
        cairo_fill(cr);
    }
    RoundedRect(cr, -0.37, 0.44, 0.74, 0.74, 0.04);
    cairo_set_source_rgba(cr, 1.0, 0.88, 0.55, 0.75);
    cairo_fill(cr);
}

// ---- Area covers: soft cloud banks with a lock in the middle -----------------------------------------

void Cover(cairo_t* cr, double hw, double hh, uint64_t seed) {
    // Drawn around the origin with half-width hw and half-height hh. Each area gets its own seed
    // so that the cloud patterns differ.
    Rng rng(seed);
    cairo_rectangle(cr, -hw, -hh, 2 * hw, 2 * hh);
    SetColour(cr, Hex(0xFFF6EA), 0.96);
    cairo_fill(cr);
    // Puffs along the edges and scattered inside give it the cloud look.
    for (int i = 0; i < int(hw * hh * 6); ++i) {
        const double x = rng.Uniform(-hw, hw), y = rng.Uniform(-hh, hh), r = rng.Uniform(0.25, 0.6);
        // The gradient starts from a point up and to the left of the centre, so each puff looks
        // lit from that side, and it fades to nothing at its rim.
        cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.2, y + r * 0.3, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.97, 0.88, 0.8, 0.0);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Walks once round the rectangle by distance s: along the bottom, up the right, back along the
    // top, down the left. With hw 3 and hh 2 the way is 20 long, and s = 7.2 is 1.2 up the right
    // side, at (3, -0.8).
    const double perimeter = 4 * (hw + hh);
    for (double s = 0; s < perimeter; s += 0.45) {
        double x, y;
        if (s < 2 * hw)
            x = -hw + s, y = -hh;
        else if (s < 2 * hw + 2 * hh)
            x = hw, y = -hh + (s - 2 * hw);
        else if (s < 4 * hw + 2 * hh)
            x = hw - (s - 2 * hw - 2 * hh), y = hh;
        else
            x = -hw, y = hh - (s - 4 * hw - 2 * hh);
        // The smallest circle is 0.56 across and the step is 0.45, so the border has no gaps. The
        // largest radius, 0.42, fits the 0.5 margin the caller leaves around the area.
        cairo_arc(cr, x, y, rng.Uniform(0.28, 0.42), 0, 2 * kPi);
        SetColour(cr, Hex(0xFFF6EA), 0.96);
        cairo_fill(cr);
    }
    for (int i = 0; i < 40; ++i) {
        Star(cr, rng.Uniform(-hw, hw), rng.Uniform(-hh, hh), 0.06, 0.02, 4, 0);
        SetColour(cr, Hex(0xFFD98A), 0.7);
        cairo_fill(cr);
    }
    // The lock badge.
    cairo_arc(cr, 0, 0, 0.55, 0, 2 * kPi);
    Ink(cr, Hex(0xFFE7B8), 0.05);
    // The shackle is the upper half of a ring ending at y 0.08. The lock's body is drawn after it
    // and reaches y 0.1, which hides both ends.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0.08, 0.2, 0, kPi);
    Stroke(cr, Hex(0x9A7A5A), 0.08);
    RoundedRect(cr, -0.27, -0.3, 0.54, 0.4, 0.08);
    Ink(cr, Hex(0xF2B84A), 0.04);
    cairo_arc(cr, 0, -0.1, 0.06, 0, 2 * kPi);
    SetColour(cr, Hex(0x7A5030));
    cairo_fill(cr);
}

// Bounds in map units, in the order left, bottom, right, top. The name is both the cover's file
// name and its key in the table.
struct AreaSpec {
    const char* name;
    double l, b, r, t;
};
// The two rooms start 0.1 below the top of HouseFront and meet at the middle of the partition, so
// the covers leave no gap. A row's position sets its cloud seed (820, 821, 822), so inserting one
// earlier redraws the covers after it.
const AreaSpec kAreas[] = {
    {"HouseFront", kMapLeft, kMapBottom, kMapRight, kFacadeTop},
    {"Bedroom", (kPartitionLeft + kPartitionRight) / 2, kFacadeTop - 0.1, kMapRight, kMapTop},
    {"Kitchen", kMapLeft, kFacadeTop - 0.1, (kPartitionLeft + kPartitionRight) / 2, kMapTop},
};

// ---- Time of day ------------------------------------------------------------------------------------

void Vignette(Image& img) {
    cairo_t* cr = img.cr();
    const double w = img.width(), h = img.height();
    cairo_save(cr);
    // Maps the image to the square from -1 to 1, which turns the round gradient into an ellipse
    // that fits any aspect ratio.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    // Fully clear up to 0.35 from the centre. The middle of an edge lies at 1, with alpha near
    // 0.47, and a corner at about 1.41, with alpha near 0.96. The colour is black throughout; just
    // the alpha changes.
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.35, 0, 0, 1.45);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 1);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// ---- The walkable ground ----------------------------------------------------------------------------

// The garden inside the fence, a passage out through the gate, the way through the café door behind the
// house front, the bakery and, over the stile, the bedroom; counter-clockwise.
Polygon Walkable() {
    // The gate and door passages are narrower than their openings, by 0.12 and 0.1 on each side,
    // which keeps a character's feet off the posts.
    const double gl = kGateX - kGateWidth / 2 + 0.12, gr = kGateX + kGateWidth / 2 - 0.12;
    const double dl = kDoorX - kDoorWidth / 2 + 0.1, dr = kDoorX + kDoorWidth / 2 - 0.1;
    const double inFront = -0.15, inside = kFacadeTop + 0.18, back = kBackWallBase - 0.2;
    const double wall = kHouseRight - 0.2;
    // One outline without holes; obstacles come from the pieces' outlines instead. The point order
    // assumes that the door lies left of the partition, or the outline would double back on
    // itself. The notches from below and above the partition leave the strip at the stile as the
    // one link between the rooms.
    return {
        {-wall, kFenceY + 0.15},
        {gl, kFenceY + 0.15},
        {gl, kMapBottom + 0.2},
        {gr, kMapBottom + 0.2},
        {gr, kFenceY + 0.15},
        {wall, kFenceY + 0.15},
        {wall, inFront},
        {dr, inFront},
        {dr, inside},
        {kPartitionLeft - 0.05, inside},
        {kPartitionLeft - 0.05, kStairsBottom + 0.1},
        {kPartitionRight + 0.05, kStairsBottom + 0.1},
        {kPartitionRight + 0.05, inside},
        {wall, inside},
        {wall, back},
        {kPartitionRight + 0.05, back},
        {kPartitionRight + 0.05, kStairsTop - 0.1},
        {kPartitionLeft - 0.05, kStairsTop - 0.1},
        {kPartitionLeft - 0.05, back},
        {-wall, back},
        {-wall, inside},
        {dl, inside},
        {dl, inFront},
        {-wall, inFront},
    };
}

// Writes one piece for scenery and furniture alike. Keys keep the order in which they are set
// here.
nlohmann::ordered_json PieceJson(const Piece& p) {
    nlohmann::ordered_json j;
    j["sprite"] = p.sprite.path;
    j["position"] = ToJson(p.position);
    j["layer"] = LayerName(p.layer);
    // Sorted pieces are placed by their depth line, so they carry no order; ComposeMap reads a
    // missing order as 0.
    if (p.layer != Layer::Sorted) j["order"] = p.order;
    // Started as an explicit array so that a piece without obstacles is written as an empty list,
    // not as null.
    auto outlines = nlohmann::ordered_json::array();
    for (const auto& o : p.outlines) outlines.push_back(ToJson(o));
    j["outlines"] = outlines;
    j["depthLine"] = nlohmann::ordered_json::array({ToJson(p.depthA), ToJson(p.depthB)});
    if (p.reaction != Reaction::None) {
        nlohmann::ordered_json r;
        // Any reaction other than None and Bed is written as "door", so a new kind needs its own
        // case here.
        r["kind"] = p.reaction == Reaction::Bed ? "bed" : "door";
        r["sprite"] = p.reactionSprite.path;
        r["trigger"] = ToJson(p.trigger);
        j["reaction"] = r;
    }
    return j;
}

// Draws and saves one sprite at once. The bounds l, b, r, t are in the draw function's own
// coordinates, whose origin lands on `position`. Layer, order, outlines and depth line are left
// for the caller to set.
Piece MakePiece(const Output& out, const std::string& path, Vec position, double l, double b, double r,
                double t, double ppu, const std::function<void(cairo_t*)>& draw) {
    WorldCanvas c(l, b, r, t, ppu);
    draw(c.cr());
    Piece p;
    p.position = position;
    p.sprite = c.Save(out, path);
    return p;
}

}  // namespace

// Saves the pictures first and notes each path in a table row, then writes the table last.
// Furniture arrives already described in slots and is just copied into the table.
void MakeHomeMap(const Output& out, const std::vector<Slot>& slots) {
    const std::string dir = "Sprites/Home/Map/";
    std::vector<Scenery> scenery;
    {
        Piece p = MakePiece(out, dir + "backdrop", {0, 0}, kMapLeft - 0.2, kMapBottom - 0.2, kMapRight + 0.2,
                            kMapTop + 0.2, kSoftPpu, Backdrop);
        p.layer = Layer::Ground, p.order = -10;
        p.depthA = {kMapLeft, kMapTop}, p.depthB = {kMapRight, kMapTop};
        scenery.push_back({"backdrop", p});
    }
    {
        // The facade gets no outline of its own: Walkable already stops in front of it and lets
        // characters through at the door alone.
        Piece p = MakePiece(out, dir + "facade", {0, 0}, -kHouseRight - 0.05, -0.05, kHouseRight + 0.05,
                            kFacadeTop + 0.05, kGroundPpu, Facade);
        p.depthA = {-kHouseRight, 0}, p.depthB = {kHouseRight, 0};
        scenery.push_back({"facade", p});
    }
    // Side walls: their cut tops run from the house front to the back wall.
    for (int side = -1; side <= 1; side += 2) {
        // The strip is 0.15 wide, so shifting its centre in by half of that puts its outer edge
        // exactly on the side of the house.
        const double x = side * (kHouseRight - 0.075);
        Piece p = MakePiece(out, dir + (side < 0 ? "wall_left" : "wall_right"), {x, kFacadeTop}, -0.1, -0.05,
                            0.1, kWallCapTop - kFacadeTop + 0.05, kObjectPpu,
                            [](cairo_t* cr) { WallStrip(cr, 0.15, 0, kWallCapTop - kFacadeTop, 0); });
        p.depthA = {-0.075, 0}, p.depthB = {0.075, 0};
        scenery.push_back({side < 0 ? "wall_left" : "wall_right", p});
    }
    // The low wall between the rooms, in front of and behind the stile.
    {
        // `lift` is how far the wall's top is drawn above its footprint, which gives the wall its
        // height.
        const double x = (kPartitionLeft + kPartitionRight) / 2, w = kPartitionRight - kPartitionLeft,
                     lift = 0.5;
        Piece front =
            MakePiece(out, dir + "partition_front", {x, kStairsBottom}, -w / 2 - 0.05,
                      kFacadeTop - kStairsBottom, w / 2 + 0.05, lift + 0.05, kObjectPpu,
                      [w, lift](cairo_t* cr) { WallStrip(cr, w, kFacadeTop - kStairsBottom, lift, 0); });
        // The obstacle covers the footprint only and leaves out the lifted part. If the stile
        // began 2 units behind kFacadeTop, the picture would run from -2 to 0.5 and the obstacle
        // from -2 to 0.
        front.outlines = {Rect(-w / 2, kFacadeTop - kStairsBottom, w / 2, 0)};
        // The line lies at the far end of this part, so someone on the stile stands behind it and
        // is partly hidden by the lifted top.
        front.depthA = {-w / 2, 0}, front.depthB = {w / 2, 0};
        scenery.push_back({"partition_front", front});
        // This part shows its near end to the viewer, so it passes `lift` as the end face and the
        // cap starts above that.
        Piece back = MakePiece(
            out, dir + "partition_back", {x, kStairsTop}, -w / 2 - 0.05, -0.05, w / 2 + 0.05,
            kBackWallBase - kStairsTop + lift + 0.05, kObjectPpu,
            [w, lift](cairo_t* cr) { WallStrip(cr, w, 0, kBackWallBase - kStairsTop + lift, lift); });
        back.outlines = {Rect(-w / 2, 0, w / 2, kBackWallBase - kStairsTop)};
        back.depthA = {-w / 2, 0}, back.depthB = {w / 2, 0};
        scenery.push_back({"partition_back", back});
    }
    // Lamps.
    struct LampSpot {
        const char* name;
        Vec position;
        bool post;
    };
    const LampSpot lamps[] = {{"lamppost_gate", {-2.85, -4.45}, true},
                              {"lamppost_lawn", {3.9, -1.2}, true},
                              {"lantern_door", {kDoorX - 0.7, 0}, false},
                              {"lantern_bedroom", {0.6, 0}, false}};
    // One entry per light, each with a glow position in map units. The indoor lights added further
    // down have no scenery piece here, and their positions are written out by hand, so they don't
    // follow if the furniture moves.
    nlohmann::ordered_json lampTable = nlohmann::ordered_json::array();
    WorldCanvas glowCanvas(-1.2, -1.2, 1.2, 1.2, kSoftPpu);
    LampGlow(glowCanvas.cr(), 1.15);
    const SpriteInfo glow = glowCanvas.Save(out, "Sprites/Home/TimeOfDay/lamp_glow", false);
    for (const LampSpot& l : lamps) {
        // Lamps of one kind save the same picture to the same path, so both posts share one sprite
        // and differ by position alone.
        Piece p =
            l.post ? MakePiece(out, dir + "lamppost", l.position, -0.3, -0.15, 0.3, 1.6, kObjectPpu, LampPost)
                   : MakePiece(out, dir + "lantern", l.position, -0.2, 0.5, 0.2, 1.0, kObjectPpu, Lantern);
        if (l.post) {
            p.outlines = {Rect(-0.08, 0, 0.08, 0.06)};
            p.depthA = {-0.12, 0}, p.depthB = {0.12, 0};
        } else {
            // The lanterns hang on the house front, whose depth line is at y 0. Lying 0.02 lower
            // makes them sort in front of it; at 0 the two would tie.
            p.depthA = {-0.1, -0.02}, p.depthB = {0.1, -0.02};
        }
        scenery.push_back({l.name, p});
        // Height of the middle of the glass above the lamp's origin. The post at y -4.45 gets its
        // glow at y -3.2.
        const double bulb = l.post ? 1.25 : 0.74;
        lampTable.push_back({{"name", l.name},
                             {"glow", glow.path},
                             {"position", ToJson(Vec{l.position.x, l.position.y + bulb})}});
    }
    // Indoor lights: the bakery's pendants and the bedroom's floor lamp.
    for (auto [name, pos] :
         {std::pair{"pendant_left", Vec{-4.3, 4.6}}, std::pair{"pendant_right", Vec{-1.45, 4.6}},
          std::pair{"reading_lamp", Vec{2.83, 3.45}}})
        lampTable.push_back({{"name", name}, {"glow", glow.path}, {"position", ToJson(pos)}});

    // Time-of-day overlays.
    Image tint(16, 16);
    // Plain white, so a tint colour multiplied onto it comes out unchanged. A flat colour needs no
    // more than a few pixels.
    cairo_set_source_rgb(tint.cr(), 1, 1, 1);
    cairo_paint(tint.cr());
    out.Save(tint, "Sprites/Home/TimeOfDay/tint");
    Image vignette(683, 384);
    Vignette(vignette);
    out.Save(vignette, "Sprites/Home/TimeOfDay/vignette");
    WorldCanvas wg(-0.6, 0.2, 0.6, 1.4, kObjectPpu);
    WindowGlow(wg.cr());
    const SpriteInfo windowGlow = wg.Save(out, "Sprites/Home/TimeOfDay/window_glow");
    // Where the window glows stand along the house front. Each x becomes one fade at y 0, and the
    // sprite itself holds the height of the glass.
    const double windowXs[] = {-4.7, -0.95, 2.0, 5.25};

    // Area covers.
    nlohmann::ordered_json areas;
    int seed = 0;
    for (const AreaSpec& a : kAreas) {
        const double hw = (a.r - a.l) / 2, hh = (a.t - a.b) / 2;
        // Clouds are soft: half the backdrop's density is plenty and keeps the files small.
        WorldCanvas c(-hw - 0.5, -hh - 0.5, hw + 0.5, hh + 0.5, kSoftPpu / 2);
        // The cover is drawn around its own centre, so the table gives the area's centre as its
        // position, while the shape below stays in map units.
        Cover(c.cr(), hw, hh, 820 + seed++);
        const SpriteInfo s = c.Save(out, std::string("Sprites/Home/Areas/") + a.name);
        areas[a.name] = {{"cover", s.path},
                         {"position", ToJson(Vec{(a.l + a.r) / 2, (a.b + a.t) / 2})},
                         {"shape", ToJson(Rect(a.l, a.b, a.r, a.t))},
                         {"shapeAlpha", 0.4941176}};
    }

    // The table.
    nlohmann::ordered_json j;
    j["about"] =
        "The home map: scenery, area covers, lamps, time-of-day overlays and every furniture version. "
        "Positions are world units on the map plane (y up); a piece's outlines (obstacles for the "
        "navigation mesh) and depth line are in units relative to its position. Layer ground draws under "
        "every character (by order), overhead over them, sorted by the depth line: a character whose "
        "feet are below the line draws in front. See docs/design/home-art.md.";
    j["camera"] = {{"lowerLeft", ToJson(Vec{kMapLeft, kMapBottom})},
                   {"upperRight", ToJson(Vec{kMapRight, kMapTop})},
                   {"minZoom", 1.3},
                   {"maxZoom", 2.1},
                   {"start", ToJson(Vec{-2.6, -1.5})}};
    j["walkable"] = ToJson(Walkable());
    auto sceneryJson = nlohmann::ordered_json::array();
    for (const Scenery& s : scenery) {
        nlohmann::ordered_json ordered{{"name", s.name}};
        // Kept in a variable because items() refers to the object it is called on; a temporary
        // would be gone before the loop ran. Copying key by key puts the name first in each row.
        const auto piece = PieceJson(s.piece);
        for (auto& [k, v] : piece.items()) ordered[k] = v;
        sceneryJson.push_back(ordered);
    }
    j["scenery"] = sceneryJson;
    j["areas"] = areas;
    j["lamps"] = lampTable;
    auto fades = nlohmann::ordered_json::array();
    for (double x : windowXs)
        fades.push_back({{"sprite", windowGlow.path},
                         {"position", ToJson(Vec{x, 0})},
                         {"day", 0.0},
                         {"evening", 0.55},
                         {"night", 0.9}});
    // The order of the cycle matters: ComposeMap takes entry 1 as the evening. The fourth number
    // of a tint is its strength, so Day with 0.0 leaves the picture as it is.
    j["timeOfDay"] = {
        {"overlay", "Sprites/Home/TimeOfDay/tint"},
        {"vignette", "Sprites/Home/TimeOfDay/vignette"},
        {"cycle", nlohmann::ordered_json::array(
                      {{{"time", "Day"}, {"tint", {1.0, 1.0, 1.0, 0.0}}, {"vignette", 0.0}},
                       {{"time", "Evening"}, {"tint", {1.0, 0.62, 0.36, 0.26}}, {"vignette", 0.35}},
                       {{"time", "Night"}, {"tint", {0.18, 0.22, 0.48, 0.5}}, {"vignette", 0.6}}})},
        {"fades", fades}};
    auto furniture = nlohmann::ordered_json::array();
    for (const Slot& s : slots) {
        nlohmann::ordered_json slot{{"type", s.type}, {"name", s.name}};
        auto versions = nlohmann::ordered_json::array();
        for (const Version& v : s.versions) {
            nlohmann::ordered_json vj{{"version", v.version},
                                      {"icon", v.icon},
                                      {"currentVersions", v.currentVersions},
                                      {"nextVersions", v.nextVersions}};
            auto pieces = nlohmann::ordered_json::array();
            for (const Piece& p : v.pieces) pieces.push_back(PieceJson(p));
            vj["pieces"] = pieces;
            versions.push_back(vj);
        }
        slot["versions"] = versions;
        furniture.push_back(slot);
    }
    j["furniture"] = furniture;
    WriteTable(out.resources / "Sprites/Home/HomeMap.json", j);
}

}  // namespace art::home
