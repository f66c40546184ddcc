// The map's interface pieces: the HUD bars and buttons, indicators, the furniture option tiles, the long
// press ring and the floating message.
#include "Home.h"

#include <fstream>

namespace art::home {

namespace {

// Draws the map's interface sprites with cairo and lists them in one JSON table. MakeHomeUi paints
// each picture into a new Image and hands it to Table, which saves the PNG and adds an entry with
// its size, plus a border for sliced ones; the table itself goes to disk last. The drawing helpers
// work on cairo's current path: the caller lays a shape, then Fill paints it and clears the path
// for the next one. The glyph painters share one signature, a centre and a scale, so one loop can
// draw a glyph on its button and again as a bare icon.
const Rgb kBrown = Hex(0x7A4B2A);

// Holds references, so the Output and the JSON object must outlive it. Entries are keyed by game
// path, and saving a second sprite under the same name replaces the first entry.
struct Table {
    const Output& out;
    nlohmann::ordered_json& j;

    void Simple(Image& img, const std::string& name) {
        const std::string path = "Sprites/UI/Home/" + name;
        out.Save(img, path);
        // The nested braces become an object because the inner pair starts with a string; the two
        // numbers become an array, giving {"size": [128, 128]} for a 128 pixel button.
        j["simple"][path] = {{"size", {img.width(), img.height()}}};
    }
    // A 9-slice: the table keeps [left, top, right, bottom], the engine's sidecar [left, bottom, right, top].
    void Sliced(Image& img, const std::string& name, int l, int t, int r, int b) {
        const std::string path = "Sprites/UI/Home/" + name;
        out.Save(img, path);
        j["sliced"][path] = {{"size", {img.width(), img.height()}}, {"border", {l, t, r, b}}};
        // An ofstream does not create missing folders, so the sprite's directory must exist by
        // now.
        std::ofstream f(out.resources / (path + ".sprite.json"));
        // For hud_bar the arguments 36, 30, 36, 36 go into the table in that order, but come out
        // here as [36, 36, 36, 30]: top and bottom trade places.
        f << nlohmann::ordered_json{{"border", {l, b, r, t}}}.dump() << "\n";
        if (!f) throw std::runtime_error("cannot write " + path + ".sprite.json");
    }
};

// Paints the current path and outlines it in a darker, browner shade of the same colour. The
// preserving fill keeps the path for the stroke, and the stroke then clears it. The line is
// centred on the path, so the default 4 reaches 2 pixels outside the shape.
void Fill(cairo_t* cr, Rgb c, double line = 4) {
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    SetColour(cr, Mix(Darker(c, 0.45), kBrown, 0.5));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// A glossy round button of a colour, the size of the image.
void RoundButton(cairo_t* cr, double size, Rgb c) {
    // The 6 pixel inset leaves room for half of the 5 pixel outline and part of the shadow: a 128
    // image gets a radius of 58.
    const double r = size / 2 - 6;
    // The shadow's circle sits 4 pixels lower than the button and grows with s. It is painted
    // first so that the body covers all but its lower rim.
    SoftShadow(
        cr, [&](double s) { cairo_arc(cr, size / 2, size / 2 + 4, r + s, 0, 2 * kPi); }, 0, 2, 4, 0.35);
    cairo_arc(cr, size / 2, size / 2, r, 0, 2 * kPi);
    // The gradient runs exactly from the top of the circle to its bottom, 6 to 122 for a 128
    // image, so both end colours are reached at the rim.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, size / 2 - r, 0, size / 2 + r);
    AddStop(p, 0, Lighter(c, 0.25));
    AddStop(p, 1, Darker(c, 0.12));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops just the local one.
    cairo_pattern_destroy(p);
    SetColour(cr, Mix(Darker(c, 0.45), kBrown, 0.4));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    GlossEllipse(cr, size / 2, size / 2, r, 0.6);
}

// Offsets, radii and line widths are all multiples of s, so the drawing keeps its proportions at
// any size. With s = 80 around (48, 48) the board starts at (19.2, 12.8) and is 57.6 by 72.
void TabletGlyph(cairo_t* cr, double cx, double cy, double s) {
    RoundedRect(cr, cx - 0.36 * s, cy - 0.44 * s, 0.72 * s, 0.9 * s, 0.1 * s);
    Fill(cr, Hex(0xFFF6E6), 0.05 * s);
    RoundedRect(cr, cx - 0.16 * s, cy - 0.52 * s, 0.32 * s, 0.14 * s, 0.05 * s);
    Fill(cr, Hex(0xF2B84A), 0.04 * s);
    // Three checklist rows, at -0.18, 0.04 and 0.26 of s from the centre, with a tick on the left
    // and a line of text on the right.
    for (int i = 0; i < 3; ++i) {
        const double y = cy - 0.18 * s + i * 0.22 * s;
        cairo_move_to(cr, cx - 0.22 * s, y);
        cairo_line_to(cr, cx - 0.16 * s, y + 0.06 * s);
        cairo_line_to(cr, cx - 0.06 * s, y - 0.06 * s);
        SetColour(cr, Hex(0x4FB84A));
        cairo_set_line_width(cr, 0.05 * s);
        cairo_stroke(cr);
        cairo_move_to(cr, cx + 0.0 * s, y);
        cairo_line_to(cr, cx + 0.24 * s, y);
        SetColour(cr, Hex(0xC8A682));
        // Stroking clears the path but not the line width, so this line has the same thickness as
        // the tick.
        cairo_stroke(cr);
    }
}

void CookbookGlyph(cairo_t* cr, double cx, double cy, double s) {
    RoundedRect(cr, cx - 0.4 * s, cy - 0.42 * s, 0.8 * s, 0.84 * s, 0.08 * s);
    Fill(cr, Hex(0xEC6F7A), 0.05 * s);
    // The page starts 0.1 s further right than the cover and ends at the same right edge, which
    // leaves a strip of cover showing as the spine.
    RoundedRect(cr, cx - 0.3 * s, cy - 0.42 * s, 0.7 * s, 0.78 * s, 0.06 * s);
    Fill(cr, Hex(0xFFF6E6), 0.03 * s);
    // A cupcake on the cover.
    cairo_new_path(cr);
    // The cupcake is centred on cx + 0.05 s, the middle of the page rather than of the whole book.
    cairo_move_to(cr, cx - 0.12 * s, cy + 0.2 * s);
    cairo_line_to(cr, cx - 0.09 * s, cy + 0.02 * s);
    cairo_line_to(cr, cx + 0.19 * s, cy + 0.02 * s);
    cairo_line_to(cr, cx + 0.22 * s, cy + 0.2 * s);
    cairo_close_path(cr);
    Fill(cr, Hex(0xE6A65C), 0.03 * s);
    // With y growing downwards, the arc from pi to 2 pi is the upper half of the circle; closing
    // the path gives it a flat base.
    cairo_arc(cr, cx + 0.05 * s, cy - 0.04 * s, 0.15 * s, kPi, 2 * kPi);
    cairo_close_path(cr);
    Fill(cr, Hex(0xFFC6DA), 0.03 * s);
    cairo_arc(cr, cx + 0.05 * s, cy - 0.2 * s, 0.04 * s, 0, 2 * kPi);
    Fill(cr, Hex(0xE8434C), 0.02 * s);
}

void ShopGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.4 * s, cy - 0.1 * s);
    cairo_line_to(cr, cx - 0.3 * s, cy + 0.42 * s);
    cairo_line_to(cr, cx + 0.3 * s, cy + 0.42 * s);
    cairo_line_to(cr, cx + 0.4 * s, cy - 0.1 * s);
    cairo_close_path(cr);
    Fill(cr, Hex(0xDCA468), 0.05 * s);
    cairo_new_path(cr);
    // The handle's ends rest on the bag's top edge at cy - 0.1 s. The path stays open, so no line
    // joins them.
    cairo_arc(cr, cx, cy - 0.1 * s, 0.26 * s, kPi, 2 * kPi);
    SetColour(cr, kBrown);
    cairo_set_line_width(cr, 0.06 * s);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + 0.16 * s, 0.16 * s, 0, 2 * kPi);
    Fill(cr, Hex(0xFFD24F), 0.04 * s);
    cairo_arc(cr, cx, cy + 0.16 * s, 0.08 * s, 0, 2 * kPi);
    SetColour(cr, Hex(0xE8A82E));
    cairo_set_line_width(cr, 0.03 * s);
    cairo_stroke(cr);
}

// The triangle reaches 0.34 s right but just 0.22 s left, because most of its area lies near the
// upright side; its centroid falls about 0.03 s left of cx.
void PlayGlyph(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.22 * s, cy - 0.32 * s);
    cairo_line_to(cr, cx + 0.34 * s, cy);
    cairo_line_to(cr, cx - 0.22 * s, cy + 0.32 * s);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x3E8A30));
    cairo_set_line_width(cr, 0.05 * s);
    cairo_stroke(cr);
}

// The shape is inset by the edge width so that the outline stays inside the image. At 120 by 56
// with an edge of 4, it is 112 by 48 with a radius of 24, so the ends are half circles. The width
// must not be less than the height.
void Pill(cairo_t* cr, double w, double h, Rgb fill, Rgb edge, double edgeWidth) {
    RoundedRect(cr, edgeWidth, edgeWidth, w - 2 * edgeWidth, h - 2 * edgeWidth, (h - 2 * edgeWidth) / 2);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
}

}  // namespace

void MakeHomeUi(const Output& out) {
    nlohmann::ordered_json j;
    j["about"] =
        "The map's interface sprites, as slices.json lists the UI kit's: sliced ones with their border "
        "[left, top, right, bottom] and a sidecar the engine reads. See tools/content/art/README.md.";
    // Creating both sections up front fixes their order in the file, since ordered_json keeps
    // insertion order and the sprites below mix the two kinds.
    j["sliced"] = nlohmann::ordered_json::object();
    j["simple"] = nlohmann::ordered_json::object();
    Table t{out, j};
    {  // the top bar behind lives, coins and stars
        Image img(160, 72);
        cairo_t* cr = img.cr();
        // The shadow is the bar's own shape, 4 pixels lower and partly transparent.
        RoundedRect(cr, 4, 6, 152, 60, 30);
        SetColour(cr, Hex(0x7A4B2A), 0.35);
        cairo_fill(cr);
        RoundedRect(cr, 4, 2, 152, 60, 30);
        Fill(cr, Hex(0xFFF4E2), 4);
        // The ends curve until x = 34, inside the 36 pixel borders, so stretching leaves them
        // round. Of the 72 rows, just 6 in the middle stretch.
        t.Sliced(img, "hud_bar", 36, 30, 36, 36);
    }
    {  // a counter: a sunken pill for one number
        Image img(120, 56);
        Pill(img.cr(), 120, 56, Hex(0xE9D2B0), Hex(0xC8A07A), 4);
        t.Sliced(img, "hud_counter", 28, 26, 28, 26);
    }
    struct Glyph {
        // Must begin with the seven characters of "button_", which the icon name below cuts off.
        const char* name;
        Rgb colour;
        void (*draw)(cairo_t*, double, double, double);
    };
    const Glyph glyphs[] = {{"button_tablet", Hex(0x6CB8E8), TabletGlyph},
                            {"button_cookbook", Hex(0xF59CC2), CookbookGlyph},
                            {"button_shop", Hex(0xF4B73E), ShopGlyph},
                            {"button_play", Hex(0x5CC24E), PlayGlyph}};
    for (const Glyph& g : glyphs) {
        // The conversion to std::string makes this compare text, not pointers.
        const int size = std::string(g.name) == "button_play" ? 168 : 128;
        Image img(size, size);
        RoundButton(img.cr(), size, g.colour);
        // The glyph takes 0.55 of the button: a scale of 70.4 on a 128 image and 92.4 on the 168
        // one.
        g.draw(img.cr(), size / 2.0, size / 2.0, size * 0.55);
        t.Simple(img, g.name);
        Image icon(96, 96);
        g.draw(icon.cr(), 48, 48, 80);
        // Skipping seven characters turns "button_tablet" into "tablet", saved as "icon_tablet".
        t.Simple(icon, std::string("icon_") + (g.name + 7));
    }
    {  // the new-task mark and the more-lives mark
        Image img(56, 56);
        cairo_t* cr = img.cr();
        cairo_arc(cr, 28, 28, 24, 0, 2 * kPi);
        Fill(cr, Hex(0xE8434C), 4);
        Text(cr, "!", 28, 40, 34, LogoFamily(), true, Hex(0xFFFFFF));
        t.Simple(img, "badge_new");
        Image plus(56, 56);
        // From here cr draws into the second image; the first is already saved.
        cr = plus.cr();
        cairo_arc(cr, 28, 28, 24, 0, 2 * kPi);
        Fill(cr, Hex(0x5CC24E), 4);
        cairo_move_to(cr, 28, 16);
        cairo_line_to(cr, 28, 40);
        cairo_move_to(cr, 16, 28);
        cairo_line_to(cr, 40, 28);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 7);
        // Round caps add 3.5 pixels to each arm, so the plus spans 12.5 to 43.5, well inside the
        // disc.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        t.Simple(plus, "badge_plus");
    }
    // The furniture option tiles of the upgrade popup.
    for (auto [name, fill, edge] : {std::tuple{"option_normal", 0xFFF6E6, 0xD8B48A},
                                    std::tuple{"option_selected", 0xFFE8A6, 0xF2A63A}}) {
        Image img(96, 96);
        cairo_t* cr = img.cr();
        // Both tiles share one rectangle and one border, so swapping them does not move the
        // layout. The corners end at 25 pixels, just inside the 26 pixel border.
        RoundedRect(cr, 5, 5, 86, 86, 20);
        Fill(cr, Hex(fill), std::string(name) == "option_selected" ? 6 : 4);
        t.Sliced(img, name, 26, 26, 26, 26);
    }
    {  // the long-press ring: a track and its fill (drawn radially filled by the UI)
        Image back(128, 128);
        cairo_t* cr = back.cr();
        cairo_arc(cr, 64, 64, 50, 0, 2 * kPi);
        SetColour(cr, Hex(0xFFFFFF), 0.55);
        cairo_set_line_width(cr, 16);
        // The path is kept so that the thin brown line can follow the same circle through the
        // middle of the white band.
        cairo_stroke_preserve(cr);
        SetColour(cr, kBrown, 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        t.Simple(back, "longpress_ring");
        Image fill(128, 128);
        cr = fill.cr();
        cairo_arc(cr, 64, 64, 50, 0, 2 * kPi);
        SetColour(cr, Hex(0xF2B84A));
        // The fill covers radii 44 to 56 and the track 42 to 58, so 2 pixels of track show on
        // either side when the two equal-sized images are stacked.
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        t.Simple(fill, "longpress_fill");
    }
    {  // the floating message over a piece that cannot be changed
        Image img(120, 64);
        cairo_t* cr = img.cr();
        RoundedRect(cr, 4, 4, 112, 50, 18);
        Fill(cr, Hex(0xFFFFFF), 4);
        // The pointer starts at y = 53, over the bubble's bottom outline, and so opens the outline
        // where the two meet. The 26 pixel bottom border contains the pointer's whole height.
        cairo_move_to(cr, 52, 53);
        cairo_line_to(cr, 60, 62);
        cairo_line_to(cr, 68, 53);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        t.Sliced(img, "floating_message", 24, 22, 24, 26);
    }
    // Reached after the last sprite is saved; if a save throws, the table is not written.
    WriteTable(out.resources / "Sprites/UI/Home/HomeUi.json", j);
}

}  // namespace art::home
