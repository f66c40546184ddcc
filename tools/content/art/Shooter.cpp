// The shooter: the turret that turns towards the pointer, its upright stand, and the spot marker.
#include "Kit.h"

namespace art {

namespace {

// The pivot sits left of the centre to leave room for the barrel, whose far end is at x = 120 - 10
// + 196 = 306 of 320. MakeShooter writes the same constants into the table, so the drawing and its
// data move together.
constexpr int kTurretW = 320, kTurretH = 256;
constexpr double kPivotX = 120, kPivotY = 128;

// Paints from back to front. The body disc has to follow the barrel and the mouth ring, because it
// hides the barrel's rear end, which starts only 10 px behind the pivot, and the near edge of the
// ring.
void Turret(cairo_t* cr) {
    const double cx = kPivotX, cy = kPivotY;
    // Soft shadow under the barrel and body.
    SoftShadow(
        cr,
        [&](double spread) {
            RoundedRect(cr, cx - 10 - spread, cy - 56 - spread, 196 + 2 * spread, 112 + 2 * spread, 56 + spread);
            // Without a new sub-path cairo would draw a straight line from the rectangle's last
            // point to the start of the arc.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, 80 + spread, 0, 2 * kPi);
        },
        4, 8, 10, 0.35);
    // Barrel, pointing along +x.
    RoundedRect(cr, cx - 10, cy - 54, 196, 108, 50);
    cairo_pattern_t* b = cairo_pattern_create_linear(0, cy - 54, 0, cy + 54);
    AddStop(b, 0, Hex(0xFFF3DC));
    AddStop(b, 0.5, Hex(0xFFE0B0));
    AddStop(b, 1, Hex(0xF2B47A));
    cairo_set_source(cr, b);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so this one can be dropped at once. The
    // path survives the preserving fill and serves the outline below.
    cairo_pattern_destroy(b);
    SetColour(cr, Hex(0xB86A3C), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Mouth ring where the loaded marble sits.
    cairo_arc(cr, cx + 116, cy, 60, 0, 2 * kPi);
    // The gradient starts at radius 40 and pads inwards, so the hole is flat and dark; the 0.6
    // stop falls at radius 40 + 0.6 * 20 = 52.
    cairo_pattern_t* m = cairo_pattern_create_radial(cx + 116, cy, 40, cx + 116, cy, 60);
    AddStop(m, 0, Hex(0x6A3A3A));
    AddStop(m, 0.6, Hex(0xFF8A6A));
    AddStop(m, 1, Hex(0xE0583A));
    cairo_set_source(cr, m);
    cairo_fill(cr);
    cairo_pattern_destroy(m);
    cairo_arc(cr, cx + 116, cy, 60, 0, 2 * kPi);
    SetColour(cr, Hex(0xFFD2B8), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Body with a recess for the next marble.
    cairo_arc(cr, cx, cy, 80, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 26, cy - 30, 6, cx, cy, 80);
    AddStop(p, 0, Hex(0xFFB59A));
    AddStop(p, 0.65, Hex(0xFF7A5C));
    AddStop(p, 1, Hex(0xD9483A));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0x9A2E2A), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 10; ++i) {
        // The half step puts the dots at 18, 54, 90 degrees and so on, mirrored about the barrel's
        // axis with none on it. Radius 66 keeps them between the recess (42) and the rim (80).
        double a = i * 2 * kPi / 10 + kPi / 10;
        cairo_arc(cr, cx + 66 * std::cos(a), cy + 66 * std::sin(a), 5, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFE6D2), 0.9);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, 42, 0, 2 * kPi);
    cairo_pattern_t* r = cairo_pattern_create_radial(cx, cy + 6, 10, cx, cy, 42);
    AddStop(r, 0, Hex(0x8A3E3A));
    AddStop(r, 1, Hex(0x5A2228));
    cairo_set_source(cr, r);
    cairo_fill(cr);
    cairo_pattern_destroy(r);
    GlossEllipse(cr, cx, cy, 80, 0.55);
}

void Stand(cairo_t* cr, double s) {
    // A leafy tansy pad that stays upright while the turret turns above it.
    const double c = s / 2;
    // The outer leaves come first and reach 0.98 of c; the second ring reaches 0.88, is turned by
    // half a step (15 degrees) to fill the gaps, and overlaps them. The disc drawn afterwards
    // covers the inner ends of both rings.
    for (int ring = 0; ring < 2; ++ring) {
        const int n = 12;
        for (int i = 0; i < n; ++i) {
            double a = i * 2 * kPi / n + ring * kPi / n;
            double d = ring ? 0.58 * c : 0.70 * c, rr = ring ? 0.30 * c : 0.28 * c;
            cairo_save(cr);
            cairo_translate(cr, c + d * std::cos(a), c + d * std::sin(a));
            cairo_rotate(cr, a);
            cairo_scale(cr, 1.0, 0.62);
            cairo_arc(cr, 0, 0, rr, 0, 2 * kPi);
            // Path points are transformed when they are added, so the leaf stays squashed after
            // the restore, while the outline is stroked at an even width.
            cairo_restore(cr);
            SetColour(cr, Hex(ring ? 0x7CCB55 : 0x5FB23E));
            cairo_fill_preserve(cr);
            SetColour(cr, Hex(0x3E8A2A), 0.5);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_arc(cr, c, c, 0.55 * c, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(c - 10, c - 12, 0, c, c, 0.55 * c);
    AddStop(p, 0, Hex(0xFFF9E8));
    AddStop(p, 1, Hex(0xF5DDB0));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xC99A5A), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Spot(cairo_t* cr, double s) {
    // A glowing dashed ring with inward chevrons: "tap to move the shooter here".
    const double c = s / 2;
    // Transparent at both ends: the glow peaks at radius 0.3 + 0.75 * 0.7 = 0.825 of c, just
    // outside the dashed ring at 0.72.
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0.3 * c, c, c, c);
    AddStop(g, 0, Hex(0xFFFFFF), 0.0);
    AddStop(g, 0.75, Hex(0xFFF4C0), 0.55);
    AddStop(g, 1, Hex(0xFFF4C0), 0.0);
    cairo_arc(cr, c, c, c, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const double dashes[] = {18, 12};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, c, c, 0.72 * c, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Dashes persist in the context and would break up the chevrons; the round cap is left on for
    // their ends.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * kPi / 2 + kPi / 4);
        cairo_move_to(cr, 0.50 * c, -12);
        // The tip is nearer the centre (0.38 of c) than the arms (0.50), which makes the chevron
        // point inwards.
        cairo_line_to(cr, 0.38 * c, 0);
        cairo_line_to(cr, 0.50 * c, 12);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 0.85, 0.4, 0.95);
        cairo_set_line_width(cr, 6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

}  // namespace

void MakeShooter(const Output& out, nlohmann::ordered_json& table) {
    const std::string dir = "Sprites/Shooter/";
    table["about"] = "Shooter art at 200 px per world unit (the marbles' scale). Offsets are in pixels from the "
                     "pivot, x along the barrel, y up. The turret faces +x.";
    table["pixelsPerUnit"] = 200;
    Image turret(kTurretW, kTurretH);
    Turret(turret.cr());
    // Cairo's y runs down and the table's runs up, hence the subtraction; with the pivot at half
    // height both give 128. The holder offset 116 repeats the mouth ring's distance in Turret
    // (0.58 world units at 200 px each), so change the two together.
    table["turret"] = {{"sprite", out.Save(turret, dir + "shooter")},
                       {"pivot", {kPivotX, kTurretH - kPivotY}},
                       {"currentBallHolder", {{"offset", {116, 0}}, {"scale", 1.0}}},
                       {"nextBallHolder", {{"offset", {0, 0}}, {"scale", 0.6}}}};
    Image stand(256, 256);
    Stand(stand.cr(), 256);
    table["stand"] = {{"sprite", out.Save(stand, dir + "shooter_stand")}, {"pivot", {128, 128}}};
    Image spot(192, 192);
    Spot(spot.cr(), 192);
    table["spot"] = {{"sprite", out.Save(spot, dir + "shooter_spot")}, {"pivot", {96, 96}}};
}

}  // namespace art
