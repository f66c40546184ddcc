// The UI kit: 9-slice panels, buttons, tabs and bars, icons, the logo and the start-up background.
#include "Kit.h"

#include <array>
#include <functional>

namespace art {

namespace {

// One colourway for a glossy button, as 0xRRGGBB values. ButtonBody shades the face from top to
// bottom, fills the slab under it with lip and outlines the face with edge. The name goes into the
// sprite paths that MakeUi builds, so changing it changes the output files and the table keys.
struct ButtonColour {
    const char* name;
    uint32_t top, bottom, lip, edge;
};

// Each row gives six sprites in MakeUi: three states, each as a stretchable and a round button.
// The back button picks its colour by position, as kButtons[2], so reordering the rows or
// inserting one before blue recolours it.
const ButtonColour kButtons[] = {
    {"green", 0x9BEA5A, 0x4FBF2A, 0x2F8A1A, 0x2A6E16},
    {"orange", 0xFFC25A, 0xFF8A1F, 0xCC5A0A, 0xA84808},
    {"blue", 0x7CC8FF, 0x2E8BFF, 0x1C5FC4, 0x184E9E},
    {"pink", 0xFF9CCB, 0xF0569A, 0xB83270, 0x962A5C},
};
// Stands in for the row's own colours when a button is disabled. Its name never reaches a path,
// because MakeUi builds paths from the row being drawn, so the grey art is saved once under each
// colour's name.
const ButtonColour kGrey = {"grey", 0xE4E0E6, 0xB9B3BE, 0x8E8794, 0x79737E};

enum class State { Normal, Pressed, Disabled };
// Gives the last part of the button file names. Whatever is neither Normal nor Pressed falls
// through to "disabled", so a new state needs its own branch here or its sprites overwrite the
// disabled ones.
const char* StateName(State s) { return s == State::Normal ? "normal" : s == State::Pressed ? "pressed" : "disabled"; }

// These three let the savers keep a short signature that can also be handed to other sprite makers
// as a callback. They point at MakeUi's locals and its argument, so the savers may run only while
// MakeUi is running and after it has set them; neither saver checks for null.
nlohmann::ordered_json* gSliced = nullptr;
nlohmann::ordered_json* gSimple = nullptr;
const Output* gOut = nullptr;

// Records the border in the table and writes the sidecar the engine reads next to the PNG, whose border
// runs [left, bottom, right, top] (y up) rather than the table's top-down order.
std::string SaveSliced(Image& img, const std::string& path, int l, int t, int r, int b) {
    (*gSliced)[path] = {{"size", {img.width(), img.height()}}, {"border", {l, t, r, b}}};
    // For the panel, the arguments 52, 48, 52, 56 go into the table as they are and into the
    // sidecar as 52, 56, 52, 48. Keep the two orders apart: with unequal top and bottom borders, a
    // mix-up would cut the slices in the wrong rows.
    WriteJson(gOut->resources / (path + ".sprite.json"), {{"border", {l, b, r, t}}});
    return gOut->Save(img, path);
}

// Records only the size and writes no sidecar, since these sprites have no border. The path is the
// table key, so saving twice under one path keeps only the later entry.
std::string SaveSimple(Image& img, const std::string& path) {
    (*gSimple)[path] = {{"size", {img.width(), img.height()}}};
    return gOut->Save(img, path);
}

// A glossy candy button body; the lip below gives depth and moves up when pressed.
void ButtonBody(cairo_t* cr, double x, double y, double w, double h, double radius, const ButtonColour& c, State s,
                bool round = false) {
    // Pressing slides the face down without moving the bottom of the button. With y 4 and h 88,
    // the normal face covers 4 to 84 and the lip slab 12 to 92. Pressed, the face covers 9 to 89
    // while the slab stays at 12 to 92. This holds because the pressed lip of 3 plus the drop of 5
    // equals the normal lip of 8; change one and the others must follow.
    const double lip = s == State::Pressed ? 3 : 8;
    const double top = y + (s == State::Pressed ? 5 : 0);
    // Lets the shadow, lip, face and gloss share the same box arithmetic for both button kinds. In
    // round mode the corner radius is ignored and the box becomes a circle on its centre, as wide
    // as its shorter side.
    auto shape = [&](double dx, double dy, double ww, double hh, double rr) {
        if (round) {
            cairo_new_path(cr);
            cairo_arc(cr, dx + ww / 2, dy + hh / 2, std::min(ww, hh) / 2, 0, 2 * kPi);
        } else {
            RoundedRect(cr, dx, dy, ww, hh, rr);
        }
    };
    // A disabled button casts no shadow, so it looks flat. For the others the box grows by the
    // spread on every side and its corner radius grows with it, which keeps the blurred corners
    // parallel to the button's.
    if (s != State::Disabled)
        SoftShadow(
            cr, [&](double sp) { shape(x - sp, top + lip - sp, w + 2 * sp, h - lip + 2 * sp - 2, radius + sp); }, 0,
            3, 3, 0.35);
    // Lip.
    shape(x, top + lip, w, h - lip - (s == State::Pressed ? 5 : 0), radius);
    SetColour(cr, Hex(c.lip));
    cairo_fill(cr);
    // Face.
    const double fh = h - lip - (s == State::Pressed ? 5 : 0);
    shape(x, top, w, fh, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + fh);
    Rgb a = Hex(c.top), b = Hex(c.bottom);
    // Darkening must come before the stops are added, because a pattern keeps the colours it was
    // given.
    if (s == State::Pressed) a = Darker(a, 0.08), b = Darker(b, 0.08);
    AddStop(p, 0, a);
    AddStop(p, 1, b);
    cairo_set_source(cr, p);
    // The path is preserved so the outline below follows exactly the face just filled; a plain
    // fill would clear it and leave nothing to stroke.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source pattern, so ours can be dropped as soon as
    // the fill is done. The same create, set, fill and destroy order is used for the gradients
    // further down.
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(c.edge), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Gloss band across the upper half.
    cairo_save(cr);
    // On a round button this is a spot and not a band: the circle takes the shorter side of the
    // box. For the 116 pixel button the face is 108 high, so the spot is about 50 pixels across,
    // centred near the top.
    shape(x + 6, top + 5, w - 12, fh * 0.46, radius * 0.8);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top + 4, 0, top + fh * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, s == State::Disabled ? 0.35 : 0.60);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.08);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Draws a shadow, an orange frame and a cream sheet on top of it. The insets are fixed pixels and
// do not scale with w and h, so the corners keep their size whatever image is passed. The wider
// gap at the bottom, 10 against 6 at the top, leaves room for the shadow.
void Panel(cairo_t* cr, double w, double h) {
    SoftShadow(cr, [&](double sp) { RoundedRect(cr, 8 - sp, 10 - sp, w - 16 + 2 * sp, h - 18 + 2 * sp, 36 + sp); }, 0,
               4, 6, 0.35);
    RoundedRect(cr, 8, 6, w - 16, h - 16, 36);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, h - 10);
    AddStop(p, 0, Hex(0xFFB36A));
    AddStop(p, 1, Hex(0xF07A3A));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The sheet lies 12 pixels inside the frame on all four sides, for example 20 against 8 on the
    // left and h - 22 against h - 10 at the bottom. That difference is the visible width of the
    // orange rim.
    RoundedRect(cr, 20, 18, w - 40, h - 40, 26);
    cairo_pattern_t* q = cairo_pattern_create_linear(0, 18, 0, h - 22);
    AddStop(q, 0, Hex(0xFFFBF2));
    AddStop(q, 1, Hex(0xFFEBD2));
    cairo_set_source(cr, q);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(q);
    SetColour(cr, Hex(0xD96A2E), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The gloss stays inside the frame: past its rounded top corners it would show as pale lumps.
    cairo_save(cr);
    RoundedRect(cr, 8, 6, w - 16, h - 16, 36);
    cairo_clip(cr);
    RoundedRect(cr, 14, 10, w - 28, 20, 10);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The darkest stop is at the top and gives way to a lighter one within the first fifth of the
// height. This short band reads as a shadow cast by the upper edge, so the area looks sunk into
// the panel.
void Well(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 22);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0xF5DCC0));
    AddStop(p, 0.2, Hex(0xFBEBD8));
    AddStop(p, 1, Hex(0xFFF4E6));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xE3B88E), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Ribbon(cairo_t* cr, double w, double h) {
    // Title banner for popups.
    SoftShadow(cr, [&](double sp) { RoundedRect(cr, 4 - sp, 8 - sp, w - 8 + 2 * sp, h - 14 + 2 * sp, 30 + sp); }, 0, 3,
               4, 0.3);
    RoundedRect(cr, 4, 4, w - 8, h - 14, 30);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, h - 10);
    AddStop(p, 0, Hex(0xFF8FB0));
    AddStop(p, 1, Hex(0xE8507E));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xA82E58), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    RoundedRect(cr, 14, 9, w - 28, (h - 14) * 0.4, 16);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

// The sides run straight down to the lower edge of the image, with rounding only at the top, so
// the tab can stand flush on whatever is below it. The active tab starts 10 pixels higher than the
// inactive one and uses the same two cream colours as the panel's inner sheet.
void Tab(cairo_t* cr, double w, double h, bool active) {
    cairo_new_path(cr);
    const double r = 26, top = active ? 2 : 12;
    cairo_move_to(cr, 2, h);
    // The arc is joined to the current point by a straight line, which forms the left side; the
    // second arc draws the top edge in the same way. The order of the points therefore matters.
    cairo_arc(cr, 2 + r, top + r, r, kPi, 1.5 * kPi);
    cairo_arc(cr, w - 2 - r, top + r, r, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, w - 2, h);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, h);
    AddStop(p, 0, Hex(active ? 0xFFFBF2 : 0xF7C28E));
    AddStop(p, 1, Hex(active ? 0xFFEBD2 : 0xE89A5E));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xD96A2E), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A capsule: the radius is half the height, so the ends are full semicircles. It is meant for w at
// least as large as h. The bars, their frames and the toggles are all built on it.
void Pill(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, Rgb edge, bool gloss) {
    RoundedRect(cr, x, y, w, h, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, edge, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (gloss) {
        // The highlight scales with the height so it clears the round ends. For a bar fill 32 high
        // it starts 8 pixels in from each end and is about 11 high, with half of that as its own
        // radius.
        RoundedRect(cr, x + h * 0.25, y + h * 0.12, w - h * 0.5, h * 0.34, h * 0.17);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_fill(cr);
    }
}

// ---- icons (128 x 128) -----------------------------------------------------------------------------

void IconCoin(cairo_t* cr) {
    SoftShadow(cr, [&](double sp) { cairo_arc(cr, 64, 68, 52 + sp, 0, 2 * kPi); }, 0, 2, 4, 0.3);
    // A darker disc 4 pixels below the main one shows as a crescent under it and gives the coin
    // its thickness.
    cairo_arc(cr, 64, 66, 52, 0, 2 * kPi);
    SetColour(cr, Hex(0xD98A0C));
    cairo_fill(cr);
    cairo_arc(cr, 64, 62, 52, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(48, 44, 4, 64, 62, 54);
    AddStop(p, 0, Hex(0xFFF6B0));
    AddStop(p, 0.6, Hex(0xFFCE2E));
    AddStop(p, 1, Hex(0xF0A010));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 64, 62, 40, 0, 2 * kPi);
    SetColour(cr, Hex(0xE8940C), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A tansy flower stamped in the middle.
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        // Petals sit 14 from the centre, and neighbours are also 14 apart. With a radius of 9 they
        // overlap, and each later petal covers part of the one before it.
        cairo_arc(cr, 64 + 14 * std::cos(a), 62 + 14 * std::sin(a), 9, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFE880));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xD98A0C), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The petals reach to within 5 pixels of the centre, so this disc of radius 9 hides their
    // inner ends and the outlines crossing there.
    cairo_arc(cr, 64, 62, 9, 0, 2 * kPi);
    SetColour(cr, Hex(0xF0A010));
    cairo_fill(cr);
    GlossEllipse(cr, 64, 62, 52, 0.6);
}

void StarShape(cairo_t* cr, double cx, double cy, double r) {
    Star(cr, cx, cy, r, r * 0.5, 5);
}

// Both versions use the same outline, position and line width and differ only in colour and gloss,
// so swapping the empty star for the filled one causes no jump on screen.
void IconStar(cairo_t* cr, bool filled) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SoftShadow(cr, [&](double sp) { StarShape(cr, 64, 70, 56 + sp); }, 0, 2, 4, 0.3);
    StarShape(cr, 64, 68, 56);
    if (filled) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 12, 0, 120);
        AddStop(p, 0, Hex(0xFFF27A));
        AddStop(p, 0.6, Hex(0xFFC81E));
        AddStop(p, 1, Hex(0xF59A0C));
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColour(cr, Hex(0xC06A08));
    } else {
        SetColour(cr, Hex(0xD8CCC0));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x9E8E80));
    }
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    StarShape(cr, 58, 58, 24);
    cairo_set_source_rgba(cr, 1, 1, 1, filled ? 0.45 : 0.3);
    cairo_fill(cr);
}

void IconLife(cairo_t* cr) {
    SoftShadow(cr, [&](double sp) { Heart(cr, 64, 68, 112 + sp * 2); }, 0, 2, 4, 0.3);
    Heart(cr, 64, 66, 112);
    cairo_pattern_t* p = cairo_pattern_create_radial(44, 40, 4, 64, 64, 70);
    AddStop(p, 0, Hex(0xFFB0B8));
    AddStop(p, 0.6, Hex(0xFF4B5C));
    AddStop(p, 1, Hex(0xD62A3E));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0x9E1A2C));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 42, 42);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1.0, 0.6);
    cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
    // The transform is undone before the fill. The path has already been stored as a tilted
    // ellipse, 14 by 8.4 in radius, and later drawing goes back to plain icon coordinates.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
}

void IconCheck(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Each stroke clears the path, so the tick is built afresh for each pass. The green line of 19
    // over the dark one of 30 leaves an outline of 5.5 pixels on each side.
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 66);
        cairo_line_to(cr, 52, 92);
        cairo_line_to(cr, 102, 34);
    };
    path();
    SetColour(cr, Hex(0x2A6E16));
    cairo_set_line_width(cr, 30);
    cairo_stroke(cr);
    path();
    SetColour(cr, Hex(0x7EDB3E));
    cairo_set_line_width(cr, 19);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 62);
    cairo_line_to(cr, 50, 82);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void IconLock(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The shackle is stroked at 16 and then at 8, which leaves a 4 pixel rim. The legs appear only
    // in the first pass: the body starts at y 56, where the arc ends, and is painted over them.
    // The body must therefore be drawn after the shackle.
    cairo_arc(cr, 64, 56, 26, kPi, 2 * kPi);
    cairo_line_to(cr, 90, 66);
    cairo_move_to(cr, 38, 66);
    cairo_line_to(cr, 38, 56);
    SetColour(cr, Hex(0x6E6A80));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_arc(cr, 64, 56, 26, kPi, 2 * kPi);
    SetColour(cr, Hex(0xB8B4C8));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    RoundedRect(cr, 24, 56, 80, 62, 16);
    FillVerticalAndStroke(cr, 56, 118, Hex(0xFFDA5A), Hex(0xF09A12), Hex(0xA8600A), 4);
    cairo_arc(cr, 64, 82, 9, 0, 2 * kPi);
    SetColour(cr, Hex(0x7A4208));
    cairo_fill(cr);
    // The slot of the keyhole has no colour call of its own and takes the one set for the round
    // hole above, so these two fills must stay together.
    RoundedRect(cr, 60, 84, 8, 18, 4);
    cairo_fill(cr);
    RoundedRect(cr, 32, 62, 64, 12, 6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
}

// Only lays down the path and sets the cap and width; the caller chooses the colour and strokes
// it. Setting the width here matters to WhiteGlyph, which reads it back to work out the outline.
// With c 56 and s 18 the arms run from 38 to 74.
void Cross(cairo_t* cr, double c, double s, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, c - s, c - s);
    cairo_line_to(cr, c + s, c + s);
    cairo_move_to(cr, c + s, c - s);
    cairo_line_to(cr, c - s, c + s);
    cairo_set_line_width(cr, width);
}

// Builds a closed outline around (c, c) and leaves the painting to the caller. With c 56 and s 24
// the tip is at x 32, the tail at x 80, and the shaft is 16.8 high.
void ArrowLeft(cairo_t* cr, double c, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, c - s, c);
    cairo_line_to(cr, c - s * 0.1, c - s * 0.85);
    cairo_line_to(cr, c - s * 0.1, c - s * 0.35);
    cairo_line_to(cr, c + s, c - s * 0.35);
    cairo_line_to(cr, c + s, c + s * 0.35);
    cairo_line_to(cr, c - s * 0.1, c + s * 0.35);
    cairo_line_to(cr, c - s * 0.1, c + s * 0.85);
    cairo_close_path(cr);
}

void WhiteGlyph(cairo_t* cr, const std::function<void()>& path, bool stroke) {
    // Glyphs on buttons: white with a darker outline.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path callback has to run before the width is read, because a stroked glyph such as Cross
    // sets its own line width while building the path. The outer save keeps these changes away
    // from the caller.
    path();
    if (stroke) {
        double w = cairo_get_line_width(cr);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.1, 0.35);
        // Half of the added 7 falls on each side of the line, so a dark edge of 3.5 pixels stays
        // visible once the white stroke of the original width is laid over it.
        cairo_set_line_width(cr, w + 7);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    } else {
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.1, 0.35);
        // The stroke straddles the outline and the white fill then covers its inner half, which
        // leaves the same 3.5 pixel edge as in the stroked case. The fill must come second.
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void IconMusic(cairo_t* cr, Rgb c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 50, 88);
    cairo_line_to(cr, 50, 30);
    cairo_line_to(cr, 96, 20);
    cairo_line_to(cr, 96, 78);
    SetColour(cr, c);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    for (auto [x, y] : {std::pair{38.0, 92.0}, std::pair{84.0, 82.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1.3, 1.0);
        cairo_arc(cr, 0, 0, 13, 0, 2 * kPi);
        // Restoring here, before the fill, ends the stretch and tilt for the next note head while
        // the ellipse stays in the path.
        cairo_restore(cr);
        SetColour(cr, c);
        cairo_fill(cr);
    }
}

void IconSound(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 50);
    cairo_line_to(cr, 42, 50);
    cairo_line_to(cr, 66, 28);
    cairo_line_to(cr, 66, 100);
    cairo_line_to(cr, 42, 78);
    cairo_line_to(cr, 22, 78);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The sound waves are arcs about one centre just right of the speaker, each reaching 0.8
    // radians above and below the horizontal. They are stroked in the colour still set from the
    // speaker fill.
    for (double r : {18.0, 34.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 68, 64, r, -0.8, 0.8);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
}

void IconSettings(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
        double r = (i % 2 == 0) ? 48 : 38;
        // Even steps trace a tooth at radius 48 and odd steps a gap at 38. Each arc stops 0.06
        // radians short at both ends, and cairo joins it to the next with a straight line, so the
        // teeth get sloping flanks instead of sharp radial ones.
        cairo_arc(cr, 64, 64, r, a0 + 0.06, a1 - 0.06);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hub is traced in the opposite direction to the teeth. Under cairo's default winding rule
    // the two cancel inside it, so the fill leaves a transparent hole. The new sub-path above
    // keeps a line from being drawn from the teeth to the hub.
    cairo_arc_negative(cr, 64, 64, 17, 2 * kPi, 0);
    SetColour(cr, c);
    cairo_fill(cr);
}

// Glyphs that sit on the round buttons: cream-white with the darker rim of the button glyphs and a soft
// drop, drawn in layers so stroked and filled parts share one outline. `strokes` builds round-capped lines
// (stroked at `width`), `fills` builds solid shapes.
void ButtonIcon(cairo_t* cr, double width, const std::function<void()>& strokes, const std::function<void()>& fills,
                double rim = 10) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Paints the whole glyph once, fattened by grow. With the default rim of 10, lines become 10
    // wider and solid shapes get a 10 wide stroke around them, so both gain 5 pixels on every side
    // and their rims meet. With grow 0, solid shapes are only filled. Either callback may be null,
    // and its part is then skipped.
    auto layer = [&](double grow, auto&& paint) {
        if (strokes) {
            cairo_new_path(cr);
            strokes();
            cairo_set_line_width(cr, width + grow);
            paint();
            cairo_stroke(cr);
        }
        if (fills) {
            cairo_new_path(cr);
            fills();
            if (grow > 0) {
                cairo_set_line_width(cr, grow);
                paint();
                cairo_stroke_preserve(cr);
            }
            paint();
            cairo_fill(cr);
        }
    };
    // Drop shadow, then rim, then the face with a gentle top-to-bottom shade.
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    layer(rim, [&] { cairo_set_source_rgba(cr, 0.18, 0.10, 0.05, 0.22); });
    cairo_restore(cr);
    layer(rim, [&] { cairo_set_source_rgba(cr, 0.2, 0.1, 0.1, 0.45); });
    // The gradient is fixed to the icon's coordinates and not to a shape, so lines and solid parts
    // share one continuous shade. The pattern may be released only after layer returns, since the
    // paint callback sets it again for each part.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 16, 0, 112);
    AddStop(p, 0, Hex(0xFFFFFF));
    AddStop(p, 0.55, Hex(0xFFFFFF));
    AddStop(p, 1, Hex(0xFFE9D0));
    layer(0, [&] { cairo_set_source(cr, p); });
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A friendly bust: round head over rounded shoulders.
void IconProfile(cairo_t* cr) {
    ButtonIcon(cr, 0, nullptr, [&] {
        cairo_arc(cr, 64, 40, 23, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 20, 100);
        cairo_curve_to(cr, 20, 80, 38, 68, 64, 68);
        cairo_curve_to(cr, 90, 68, 108, 80, 108, 100);
        // The lower corners are arcs of radius 8 centred at y 102, so this one ends at y 110,
        // where the base line starts. Moving the centres or changing the radius means moving that
        // line too.
        cairo_arc(cr, 100, 102, 8, -0.25 * kPi, 0.5 * kPi);
        cairo_line_to(cr, 28, 110);
        cairo_arc(cr, 28, 102, 8, 0.5 * kPi, 1.25 * kPi);
        cairo_close_path(cr);
    });
    // A small smile keeps the silhouette warm.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // With y pointing down, angles between 0 and pi lie below the centre, so this arc curves like
    // a smile. It is drawn after ButtonIcon because the white face would otherwise cover it.
    cairo_arc(cr, 64, 42, 11, 0.2 * kPi, 0.8 * kPi);
    cairo_set_source_rgba(cr, 0.55, 0.29, 0.16, 0.75);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A globe: rim, one meridian ellipse, the equator and two parallels, kept sparse so it reads when small.
void IconLanguage(cairo_t* cr) {
    const double c = 64, r = 45;
    ButtonIcon(
        cr, 8,
        [&] {
            cairo_arc(cr, c, c, r, 0, 2 * kPi);
            // Starts a separate piece, or cairo would draw a line from the end of the rim to the
            // start of the ellipse.
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, c, c);
            cairo_scale(cr, 0.42, 1.0);
            cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
            // The squeeze is undone before ButtonIcon strokes the path, so the meridian is narrow
            // but its line is as thick as the rest.
            cairo_restore(cr);
            cairo_move_to(cr, c - r, c);
            cairo_line_to(cr, c + r, c);
            // Parallels bow gently towards the equator so the ball looks round rather than gridded.
            for (double side : {-1.0, 1.0}) {
                // The half width comes from the circle equation, so the ends of each parallel lie
                // on the rim. With r 45, dy is 24.75 and half is about 37.6.
                const double dy = side * 0.55 * r, half = std::sqrt(r * r - dy * dy);
                cairo_move_to(cr, c - half, c + dy);
                cairo_curve_to(cr, c - half * 0.4, c + dy - side * 7, c + half * 0.4, c + dy - side * 7, c + half, c + dy);
            }
        },
        nullptr, 8);
}

// A round-hooked question mark.
void IconHelp(cairo_t* cr) {
    // The hook and stem are one stroke 17 wide ending at y 78, so the white reaches y 86.5. The
    // dot begins at y 91. The 4.5 pixel gap between them is narrower than the two 5 pixel rims
    // together, so the dark rim fills it.
    ButtonIcon(cr, 17, [&] {
        cairo_arc(cr, 64, 42, 22, 1.05 * kPi, 2.15 * kPi);
        cairo_curve_to(cr, 80, 60, 64, 62, 64, 74);
        cairo_line_to(cr, 64, 78);
    }, [&] { cairo_arc(cr, 64, 102, 11, 0, 2 * kPi); });
}

// A lower-case i with a dot and a little flag on the stem.
void IconInfo(cairo_t* cr) {
    ButtonIcon(cr, 19, [&] {
        cairo_move_to(cr, 52, 60);
        cairo_line_to(cr, 64, 60);
        cairo_line_to(cr, 64, 100);
    }, [&] { cairo_arc(cr, 64, 30, 13, 0, 2 * kPi); });
}

void IconSmasher(cairo_t* cr) {
    // A wooden mallet with a candy-pink head.
    cairo_save(cr);
    // The mallet is drawn upright around the origin and turned by 45 degrees as a whole, head to
    // the upper left and handle to the lower right. The handle comes first so that the head covers
    // its top end.
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, -kPi / 4);
    RoundedRect(cr, -7, -8, 14, 64, 7);
    cairo_pattern_t* h = cairo_pattern_create_linear(-7, 0, 7, 0);
    AddStop(h, 0, Hex(0xE8A060));
    AddStop(h, 1, Hex(0xB86A30));
    cairo_set_source(cr, h);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(h);
    SetColour(cr, Hex(0x7A3E18));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, -40, -46, 80, 40, 16);
    FillVerticalAndStroke(cr, -46, -6, Hex(0xFFA8D0), Hex(0xE8508E), Hex(0x9E2A5C), 4);
    for (double x : {-28.0, 28.0}) {
        RoundedRect(cr, x - 5, -46, 10, 40, 4);
        SetColour(cr, Hex(0xFFE0EE), 0.8);
        cairo_fill(cr);
    }
    RoundedRect(cr, -30, -42, 60, 10, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
    // Impact stars.
    for (auto [x, y, s] : {std::array<double, 3>{98, 96, 12}, {110, 72, 8}, {80, 112, 8}}) {
        Star(cr, x, y, s, s * 0.45, 5);
        SetColour(cr, Hex(0xFFD21F));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xC07A08));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void IconSuperstorm(cairo_t* cr) {
    // A tornado of stacked swirls with marbles caught in it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        // The rings narrow as they go down: the first is at y 22 with half width 48, the last at y
        // 102 with 13. The sine shifts each one sideways by up to 6 pixels to give the funnel a
        // sway.
        double y = 22 + i * 16, w = 48 - i * 7, x = 64 + std::sin(i * 0.9) * 6;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, 0.32);
        cairo_arc(cr, 0, 0, w, 0.2, 2 * kPi - 0.5);
        // Ending the squash here lets both strokes keep an even thickness. If it were still
        // active, the lines would be thin at the top and bottom of each ring.
        cairo_restore(cr);
        SetColour(cr, Hex(0x5A7AC8), 0.9);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        SetColour(cr, Mix(Hex(0xBFE4FF), Hex(0x8FB8F0), i / 6.0));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    const uint32_t colours[] = {0xFF4646, 0xFFD21F, 0x5FCB1E};
    const double pos[][2] = {{22, 40}, {104, 30}, {100, 80}};
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, pos[i][0], pos[i][1], 9, 0, 2 * kPi);
        SetColour(cr, Hex(colours[i]));
        cairo_fill(cr);
        GlossEllipse(cr, pos[i][0], pos[i][1], 9, 0.8);
    }
}

void IconBolt(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto bolt = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 74, 6);
        cairo_line_to(cr, 26, 72);
        cairo_line_to(cr, 58, 72);
        cairo_line_to(cr, 46, 122);
        cairo_line_to(cr, 102, 50);
        cairo_line_to(cr, 70, 50);
        cairo_close_path(cr);
    };
    // Unlike the other icons, the bolt does not grow its outline with the spread, so the shadow is
    // built from the same shape on each call.
    SoftShadow(cr, [&](double) { bolt(); }, 0, 3, 3, 0.25);
    bolt();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 6, 0, 122);
    AddStop(p, 0, Hex(0xFFFBD0));
    AddStop(p, 0.5, Hex(0xFFD21F));
    AddStop(p, 1, Hex(0xF59A0C));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xB8640E));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// A booster mark drawn onto a marble so the icon reads like the ball it makes.
void IconFromMark(cairo_t* cr, const char* mark, int look) {
    // A negative look means the mark is drawn alone, with no ball under it. The ball has to come
    // first, since the mark is laid on top.
    if (look >= 0) DrawBall(cr, look);
    DrawMark(cr, mark);
}

void Logo(cairo_t* cr, double w, double h) {
    const char* family = LogoFamily();
    const std::string word = "Tansy";
    const double size = 176, baseline = h * 0.74;
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, word.c_str(), &e);
    // Centres the visible ink of the word and not its advance width. With w 720, a bearing of 5
    // and a width of 400, x0 is 155, so the ink runs from 160 to 560.
    const double x0 = w / 2 - e.x_bearing - e.width / 2;
    auto textPath = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + dx, baseline + dy);
        cairo_text_path(cr, word.c_str());
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A tansy sprig growing from behind the "y", drawn first so the letters overlap its stem.
    {
        cairo_text_extents_t head, y, xh;
        cairo_text_extents(cr, "Tans", &head);
        cairo_text_extents(cr, "y", &y);
        cairo_text_extents(cr, "x", &xh);
        // The sprig is placed by measurement, so it follows the font. The advance of "Tans" gives
        // the start of the "y", and 0.78 of its width lands towards its right side. The height of
        // "x" gives the top of the small letters, and the extra 6 starts the stem below that line,
        // where the letters hide its end.
        const double sx = x0 + head.x_advance + y.x_bearing + y.width * 0.78, sy = baseline - xh.height + 6;
        const double tx = sx + 34, ty = sy - 92;
        const Rgb outline = Hex(0xA8400E);
        auto stem = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, sx + 4, sy - 40, tx - 16, ty + 36, tx, ty);
        };
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stem();
        SetColour(cr, outline);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
        // Each leaf is a base point, an angle and a length. It is drawn along the x axis and
        // turned into place: the first points right and slightly up, the second to the left.
        for (auto [lx, ly, la, ll] : {std::array<double, 4>{sx + 6, sy - 34, -0.35, 46}, {sx + 10, sy - 52, -2.7, 40}}) {
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, la);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, ll * 0.3, -ll * 0.34, ll * 0.75, -ll * 0.3, ll, 0);
            cairo_curve_to(cr, ll * 0.75, ll * 0.3, ll * 0.3, ll * 0.34, 0, 0);
            cairo_restore(cr);
            SetColour(cr, outline);
            cairo_set_line_width(cr, 7);
            cairo_stroke_preserve(cr);
            SetColour(cr, Hex(0x6DBE4B));
            cairo_fill(cr);
        }
        // The green stem is stroked after the leaves so that it runs over their bases. At 7 over
        // the earlier 16 it leaves 4.5 pixels of outline on each side.
        stem();
        SetColour(cr, Hex(0x58A83C));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        const double buttons[][3] = {{0, 0, 17}, {-24, 10, 14}, {22, 12, 14}, {-12, -20, 13}, {14, -20, 13}};
        // All the outlines are painted before any flower face. Done one flower at a time, a later
        // outline would cut across a face already drawn; this way the cluster gets a single joined
        // edge.
        for (auto& b : buttons) {
            cairo_arc(cr, tx + b[0], ty + b[1], b[2] + 3.5, 0, 2 * kPi);
            SetColour(cr, outline);
            cairo_fill(cr);
        }
        for (auto& b : buttons) {
            double bx = tx + b[0], by = ty + b[1], r = b[2];
            cairo_pattern_t* g = cairo_pattern_create_radial(bx - r * 0.35, by - r * 0.4, 1, bx, by, r);
            AddStop(g, 0, Hex(0xFFFBC0));
            AddStop(g, 0.6, Hex(0xFFD21F));
            AddStop(g, 1, Hex(0xF0A010));
            cairo_arc(cr, bx, by, r, 0, 2 * kPi);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            for (int k = 0; k < 5; ++k) {
                double a = k * 2 * kPi / 5;
                cairo_arc(cr, bx + r * 0.45 * std::cos(a), by + r * 0.45 * std::sin(a), r * 0.13, 0, 2 * kPi);
                SetColour(cr, Hex(0xE8940C), 0.7);
                cairo_fill(cr);
            }
        }
    }
    // Shadow and the thick outline that keeps it legible on any background.
    for (int i = 6; i >= 1; --i) {
        textPath(0, 6 + i);
        cairo_set_source_rgba(cr, 0.35, 0.12, 0.05, 0.07);
        cairo_set_line_width(cr, 24 + i * 2);
        cairo_stroke(cr);
    }
    // This brown layer reaches 12 pixels beyond the letters and sits 6 lower, while the white one
    // reaches 7. About 11 pixels of brown therefore show below the letters, 5 at the sides and
    // none straight above, which gives the word its depth.
    textPath(0, 6);
    SetColour(cr, Hex(0xA8400E));
    cairo_set_line_width(cr, 24);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    textPath(0, 0);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, baseline - e.height, 0, baseline + 10);
    AddStop(p, 0, Hex(0xFFE45A));
    AddStop(p, 0.55, Hex(0xFFB21F));
    AddStop(p, 1, Hex(0xFF7A1A));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Gloss on the upper half of the letters.
    cairo_save(cr);
    // The letters are used as a clip, so the plain rectangle below lightens only their upper part
    // and not the white outline around them.
    textPath(0, 0);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, baseline - e.height - 10, w, e.height * 0.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

void StartupBackground(Image& img) {
    cairo_t* cr = img.cr();
    const double w = img.width(), h = img.height();
    // The glow is centred near 38 percent of the height, the same point the rays start from.
    // Painting with no path covers the whole image, so nothing from before shows through.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.38, 40, w / 2, h * 0.5, w * 0.7);
    AddStop(p, 0, Hex(0xFFF6D8));
    AddStop(p, 0.5, Hex(0xFFD0A0));
    AddStop(p, 1, Hex(0xF58A6A));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Sun rays.
    for (int i = 0; i < 18; ++i) {
        // Eighteen wedges of 10 degrees with gaps of 10 degrees between them. The radius is the
        // full image width, which at 1366 by 768 is more than the distance to the farthest corner,
        // so no ray ends in view. All the wedges are collected in one path and filled together.
        double a0 = i * 2 * kPi / 18, a1 = a0 + kPi / 18;
        cairo_move_to(cr, w / 2, h * 0.38);
        cairo_arc(cr, w / 2, h * 0.38, w, a0, a1);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
    // Marbles tumbling in from the corners.
    Rng rng(7);
    int count = 0;
    BallLooks(count);
    for (int i = 0; i < 22; ++i) {
        // Marble centres fall in the left or right 28 percent of the width, up to 20 pixels past
        // the edge, which keeps them out of the middle.
        double x = rng.Uniform(0, 1) < 0.5 ? rng.Uniform(-20, w * 0.28) : rng.Uniform(w * 0.72, w + 20);
        double y = rng.Uniform(h * 0.45, h + 20), s = rng.Uniform(0.5, 1.0);
        cairo_save(cr);
        // Shifts the origin so that the point (64, 64) of the ball drawing lands on (x, y) after
        // scaling. The translation has to come before the scale, as it is given in image pixels.
        cairo_translate(cr, x - 64 * s, y - 64 * s);
        cairo_scale(cr, s, s);
        DrawBall(cr, i % 6);
        cairo_restore(cr);
    }
    // Soft hills along the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    // The skyline moves between 36 and 84 pixels above the bottom edge. The hills are drawn last
    // and are slightly see-through, so low marbles look partly sunk behind them.
    for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, h - 60 - 24 * std::sin(x / 180.0));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x8AD46A), 0.85);
    cairo_fill(cr);
}

}  // namespace

// The icon painters are private to this source file, so these two wrappers are what lets other
// code draw the coin and the heart on its own canvas.
void DrawCoinIcon(cairo_t* cr) { IconCoin(cr); }
void DrawLifeIcon(cairo_t* cr) { IconLife(cr); }

// Draws and saves the whole kit, then fills the table. The shared pointers are set before the
// first save, and the entries gather in two local objects that are copied into the table at the
// end. A sprite saved through the helpers gets its entry without further work.
void MakeUi(const Output& out, nlohmann::ordered_json& table) {
    nlohmann::ordered_json sliced = nlohmann::ordered_json::object(), simple = nlohmann::ordered_json::object();
    gSliced = &sliced;
    gSimple = &simple;
    gOut = &out;
    const std::string dir = "Sprites/UI/";

    {
        Image img(160, 160);
        Panel(img.cr(), 160, 160);
        // Each border must take in the whole rounded corner, or stretching would distort it. On
        // the left the sheet's corner ends at 20 + 26 = 46, within 52. At the bottom it ends 22 +
        // 26 = 48 from the edge, within 56. Check these sums again if Panel's insets or radii
        // change.
        SaveSliced(img, dir + "panel", 52, 48, 52, 56);
    }
    {
        Image img(96, 96);
        Well(img.cr(), 96, 96);
        SaveSliced(img, dir + "panel_inner", 30, 30, 30, 30);
    }
    {
        Image img(160, 96);
        Ribbon(img.cr(), 160, 96);
        SaveSliced(img, dir + "panel_header", 48, 36, 48, 44);
    }
    {
        Image img(96, 72);
        cairo_t* cr = img.cr();
        RoundedRect(cr, 3, 3, 90, 66, 26);
        SetColour(cr, Hex(0xFFFDF6));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xD9A070));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        SaveSliced(img, dir + "tooltip", 32, 30, 32, 30);
    }
    for (const ButtonColour& c : kButtons) {
        for (State s : {State::Normal, State::Pressed, State::Disabled}) {
            Image img(192, 96);
            ButtonBody(img.cr(), 4, 4, 184, 88, 34, s == State::Disabled ? kGrey : c, s);
            SaveSliced(img, dir + "button_" + c.name + "_" + StateName(s), 44, 36, 44, 48);
            Image round(128, 128);
            ButtonBody(round.cr(), 6, 6, 116, 116, 58, s == State::Disabled ? kGrey : c, s, true);
            SaveSimple(round, dir + "button_round_" + c.name + "_" + StateName(s));
        }
    }
    // Close and back buttons with their glyphs.
    for (State s : {State::Normal, State::Pressed, State::Disabled}) {
        // Keeps the glyph in the middle of the face and not of the whole button. The normal face
        // runs from 6 to 98, so its centre is 52, or 56 - 4. Pressed, it runs from 11 to 103 with
        // centre 57, which is 56 + 5 - 4.
        const double dy = s == State::Pressed ? 5 : 0;
        Image close(112, 112);
        ButtonBody(close.cr(), 6, 6, 100, 100, 50, s == State::Disabled ? kGrey : ButtonColour{"red", 0xFF8A7A, 0xF0443A, 0xB8281E, 0x9A2018}, s, true);
        cairo_translate(close.cr(), 0, dy - 4);
        WhiteGlyph(close.cr(), [&] { Cross(close.cr(), 56, 18, 11); }, true);
        SaveSimple(close, dir + "button_close_" + StateName(s));
        Image back(112, 112);
        ButtonBody(back.cr(), 6, 6, 100, 100, 50, s == State::Disabled ? kGrey : kButtons[2], s, true);
        cairo_translate(back.cr(), 0, dy - 4);
        WhiteGlyph(back.cr(), [&] { ArrowLeft(back.cr(), 56, 24); }, false);
        SaveSimple(back, dir + "button_back_" + StateName(s));
    }
    for (bool active : {true, false}) {
        Image img(160, 80);
        Tab(img.cr(), 160, 80, active);
        // The bottom border can be as small as 8 because the tab has no rounding there.
        SaveSliced(img, dir + (active ? "tab_active" : "tab_inactive"), 36, 36, 36, 8);
    }
    {
        Image img(128, 48);
        Pill(img.cr(), 2, 2, 124, 44, Hex(0xC98A5A), Hex(0xE8B890), Hex(0x8A5030), false);
        // The groove is inset by 5 and its radius is 5 less than the pill's, 17 against 22, so the
        // frame has the same thickness round the ends as along the sides.
        RoundedRect(img.cr(), 7, 7, 114, 34, 17);
        SetColour(img.cr(), Hex(0x6A3A22), 0.55);
        cairo_fill(img.cr());
        // The side border of 24 is exactly the 2 pixel margin plus the end radius of 22, so the
        // round ends are never stretched. That leaves 80 columns and 4 rows that can stretch.
        SaveSliced(img, dir + "bar_frame", 24, 22, 24, 22);
    }
    const std::pair<const char*, std::pair<uint32_t, uint32_t>> fills[] = {
        {"green", {0xA8F06A, 0x4FBF2A}}, {"orange", {0xFFD27A, 0xFF8A1F}}, {"blue", {0x9AD8FF, 0x2E8BFF}},
        {"pink", {0xFFB8DA, 0xF0569A}}};
    for (auto& [name, cols] : fills) {
        Image img(96, 34);
        Pill(img.cr(), 1, 1, 94, 32, Hex(cols.first), Hex(cols.second), Darker(Hex(cols.second), 0.3), true);
        SaveSliced(img, dir + "bar_fill_" + name, 17, 16, 17, 16);
    }
    {
        Image img(192, 72);
        cairo_t* cr = img.cr();
        SoftShadow(cr, [&](double sp) { RoundedRect(cr, 4 - sp, 6 - sp, 184 + 2 * sp, 60 + 2 * sp, 30 + sp); }, 0, 2, 4, 0.3);
        Pill(cr, 4, 4, 184, 60, Hex(0xFFF6E6), Hex(0xF2D2A8), Hex(0xB8703A), false);
        RoundedRect(cr, 13, 13, 166, 42, 21);
        SetColour(cr, Hex(0x8A4A2A), 0.45);
        cairo_fill(cr);
        SaveSliced(img, dir + "loading_bar_frame", 36, 34, 36, 34);
    }
    {
        Image img(128, 42);
        cairo_t* cr = img.cr();
        Pill(cr, 1, 1, 126, 40, Hex(0xFFE45A), Hex(0xFF8A1F), Hex(0xC0580A), false);
        // Diagonal candy stripes; they tile with the stretchable middle.
        cairo_save(cr);
        RoundedRect(cr, 1, 1, 126, 40, 20);
        cairo_clip(cr);
        // Each stripe is 12 wide, repeats every 24 and leans 22 to the right on its way up. The
        // loop starts left of the image and ends right of it so that slanted stripes reach both
        // ends, and the clip trims them to the capsule.
        for (int x = -40; x < 160; x += 24) {
            cairo_move_to(cr, x, 42);
            cairo_line_to(cr, x + 12, 42);
            cairo_line_to(cr, x + 34, 0);
            cairo_line_to(cr, x + 22, 0);
            cairo_close_path(cr);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
        cairo_fill(cr);
        cairo_restore(cr);
        RoundedRect(cr, 12, 6, 104, 12, 6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_fill(cr);
        SaveSliced(img, dir + "loading_bar_fill", 21, 20, 21, 20);
    }
    for (bool on : {true, false}) {
        Image img(128, 64);
        cairo_t* cr = img.cr();
        Pill(cr, 4, 6, 120, 52, on ? Hex(0x8FE05A) : Hex(0xD6CFD8), on ? Hex(0x4FBF2A) : Hex(0xB0A8B4),
             on ? Hex(0x2A6E16) : Hex(0x79737E), false);
        // The two knob positions lie 28 pixels either side of the image centre at 64, so the
        // toggle images mirror each other.
        double kx = on ? 92 : 36;
        cairo_arc(cr, kx, 32, 22, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x8E8794), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        SaveSimple(img, dir + (on ? "toggle_on" : "toggle_off"));
    }
    {
        Image img(80, 80);
        RoundedRect(img.cr(), 6, 6, 68, 68, 18);
        SetColour(img.cr(), Hex(0xFFFBF2));
        cairo_fill_preserve(img.cr());
        SetColour(img.cr(), Hex(0xD96A2E));
        cairo_set_line_width(img.cr(), 4);
        cairo_stroke(img.cr());
        SaveSimple(img, dir + "checkbox");
    }

    // Icons.
    auto icon = [&](const std::string& name, const std::function<void(cairo_t*)>& draw) {
        Image img(128, 128);
        draw(img.cr());
        SaveSimple(img, dir + "icon_" + name);
    };
    icon("coin", IconCoin);
    icon("star", [](cairo_t* cr) { IconStar(cr, true); });
    icon("star_empty", [](cairo_t* cr) { IconStar(cr, false); });
    icon("life", IconLife);
    icon("check", IconCheck);
    icon("lock", IconLock);
    // Cross and ArrowLeft only build a path, so this wrapper and the next one add the colour and
    // do the painting.
    icon("close", [](cairo_t* cr) {
        Cross(cr, 64, 30, 16);
        SetColour(cr, Hex(0xE8443A));
        cairo_stroke(cr);
    });
    icon("back", [](cairo_t* cr) {
        ArrowLeft(cr, 64, 44);
        SetColour(cr, Hex(0x2E8BFF));
        cairo_fill(cr);
    });
    icon("plus", [](cairo_t* cr) {
        cairo_arc(cr, 64, 64, 50, 0, 2 * kPi);
        SetColour(cr, Hex(0x4FBF2A));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x2A6E16));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 64, 38);
        cairo_line_to(cr, 64, 90);
        cairo_move_to(cr, 38, 64);
        cairo_line_to(cr, 90, 64);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    });
    const Rgb glyph = Hex(0x8A4A2A);
    icon("music", [&](cairo_t* cr) { IconMusic(cr, glyph); });
    icon("sound", [&](cairo_t* cr) { IconSound(cr, glyph); });
    icon("settings", [&](cairo_t* cr) { IconSettings(cr, glyph); });
    icon("profile", IconProfile);
    icon("language", IconLanguage);
    icon("help", IconHelp);
    icon("info", IconInfo);
    icon("booster_Bomb", [](cairo_t* cr) { IconFromMark(cr, "bomb", -1); });
    icon("booster_ColorMist", [](cairo_t* cr) { IconFromMark(cr, "color_mist", 7); });
    icon("booster_ColorBomb", [](cairo_t* cr) { IconFromMark(cr, "rainbow", -1); });
    icon("booster_Smasher", IconSmasher);
    icon("booster_Thunderbolt", IconBolt);
    icon("booster_Superstorm", IconSuperstorm);
    icon("booster_Chakra", [](cairo_t* cr) { IconFromMark(cr, "chakra", -1); });

    {
        Image img(720, 300);
        Logo(img.cr(), 720, 300);
        SaveSimple(img, dir + "logo");
    }
    {
        Image img(1366, 768);
        StartupBackground(img);
        // Saved directly and not through the helpers, so the background appears in neither the
        // sliced nor the simple list.
        out.Save(img, "Sprites/Backgrounds/startup_background");
    }

    // The savers are passed on so that these sprites land in the same two lists. Both calls must
    // stay before the lists are copied into the table below, or their entries would be missing
    // from it.
    MakeTutorialUi(out, SaveSliced, SaveSimple);
    MakeLevelUi(SaveSimple);

    table["about"] = "UI sprites. \"sliced\" sprites are 9-slice: border is [left, top, right, bottom] in pixels "
                     "that keep their size when the sprite is stretched. \"simple\" sprites are drawn as they are.";
    table["sliced"] = sliced;
    table["simple"] = simple;
}

}  // namespace art
