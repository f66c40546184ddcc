// Contact sheets of the home world, read back from the written files: the furniture in all its versions,
// and the whole map composed from the map table, worn by day and renewed in the evening.
#include "Home.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace art::home {

namespace {

// One sprite to draw, flattened from either a scenery or a furniture piece. The depth matters for
// the sorted layer, the order for the others.
struct Drawable {
    std::string sprite;
    double x, y;
    std::string layer;
    int order = 0;
    double depth = 0;
};

}  // namespace

int Worn(int) {
    return 0;
}

// Spreads the three new versions over the slots: types 0, 1, 2, 3 get versions 1, 2, 3, 1. It
// expects a type of 0 or more, since a negative one could give 0 or less.
int Renewed(int type) {
    return 1 + type % 3;
}

// Throws if the file can't be opened, and the parser throws on malformed JSON, so a missing output
// stops the sheets instead of leaving holes in them.
nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream f(file);
    if (!f) throw std::runtime_error("cannot read " + file.string());
    return nlohmann::json::parse(f);
}

// Places a sprite's pivot at map point (x, y); left and top are the map coordinates of the
// target's upper left corner. Picture and metadata are read from disk on every call.
void DrawSprite(cairo_t* cr, const Output& out, const std::string& sprite, double x, double y, double ppu,
                double left, double top, double alpha, cairo_operator_t op) {
    PngFile png(out.File(sprite));
    const auto meta = ReadJsonFile(out.resources / (sprite + ".sprite.json"));
    const double sppu = meta["pixelsPerUnit"], px = meta["pivot"][0], py = meta["pivot"][1];
    // Finds the sprite's upper left corner in map units, with the pivot counted from the bottom. A
    // 100 x 200 picture at 100 pixels per unit with pivot (0.5, 0), placed at (2, 1), has it at
    // (1.5, 3). With left 0, top 5 and ppu 50 that is pixel (75, 100), since y runs downwards
    // there.
    const double wl = x - px * png.w() / sppu, wt = y + (1 - py) * png.h() / sppu;
    cairo_save(cr);
    cairo_translate(cr, (wl - left) * ppu, (top - wt) * ppu);
    cairo_scale(cr, ppu / sppu, ppu / sppu);
    cairo_set_source_surface(cr, png.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source, not before.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, op);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Collects the scenery and one version per slot, sorts them back to front, draws them and then
// lays the evening light on top. Area covers and the vignette are not drawn, so all rooms can be
// seen.
void ComposeMap(cairo_t* cr, const Output& out, const nlohmann::json& map, double ppu,
                const std::function<int(int)>& versionOf, bool evening, double left, double top) {
    std::vector<Drawable> items;
    auto add = [&](const nlohmann::json& p) {
        Drawable d;
        d.sprite = p["sprite"];
        d.x = p["position"][0], d.y = p["position"][1];
        d.layer = p["layer"];
        d.order = p.value("order", 0);
        // Uses the middle of the depth line, moved to map units. The door lantern gives -0.02 and
        // the facade 0, so the lantern is drawn later and on top.
        d.depth = d.y + (double(p["depthLine"][0][1]) + double(p["depthLine"][1][1])) / 2;
        items.push_back(d);
    };
    for (const auto& s : map["scenery"]) add(s);
    for (const auto& slot : map["furniture"]) {
        const int type = slot["type"];
        // If a slot has no version with this number, nothing is added for it and the map is drawn
        // without that piece.
        const int version = versionOf(type);
        for (const auto& v : slot["versions"])
            if (v["version"] == version)
                for (const auto& p : v["pieces"]) add(p);
    }
    auto rank = [](const std::string& layer) { return layer == "ground" ? 0 : layer == "sorted" ? 1 : 2; };
    // Within the sorted layer a higher depth is farther back and is drawn first. The sort is
    // stable, so ties keep the table's order, with scenery before furniture.
    std::stable_sort(items.begin(), items.end(), [&](const Drawable& a, const Drawable& b) {
        if (rank(a.layer) != rank(b.layer)) return rank(a.layer) < rank(b.layer);
        if (a.layer == "sorted") return a.depth > b.depth;
        return a.order < b.order;
    });
    auto draw = [&](const std::string& sprite, double x, double y, double alpha, cairo_operator_t op) {
        DrawSprite(cr, out, sprite, x, y, ppu, left, top, alpha, op);
    };
    for (const Drawable& d : items) draw(d.sprite, d.x, d.y, 1.0, CAIRO_OPERATOR_OVER);
    if (evening) {
        const auto& cycle = map["timeOfDay"]["cycle"][1];
        cairo_rectangle(cr, 0, 0, (double(map["camera"]["upperRight"][0]) - left) * ppu,
                        (top - double(map["camera"]["lowerLeft"][1])) * ppu);
        cairo_set_source_rgba(cr, cycle["tint"][0], cycle["tint"][1], cycle["tint"][2], cycle["tint"][3]);
        // On an opaque picture this scales each channel by 1 - a + a * tint. The evening's a of
        // 0.26 leaves red as it is, green at about 0.90 and blue at about 0.83.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The lights are added after the tint; drawn before it, they would be darkened along with
        // everything else.
        for (const auto& f : map["timeOfDay"]["fades"])
            draw(f["sprite"], f["position"][0], f["position"][1], f["evening"], CAIRO_OPERATOR_ADD);
        for (const auto& l : map["lamps"])
            draw(l["glow"], l["position"][0], l["position"][1], 0.5, CAIRO_OPERATOR_ADD);
    }
}

namespace {

void Paper(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetColour(cr, Hex(0xFFF4E2));
    cairo_fill(cr);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double size, Rgb c = Hex(0x6B4226)) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    SetColour(cr, c);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void FurnitureSheet(const Output& out, const std::vector<Slot>& slots) {
    const int cols = 5, icon = 62, gap = 4, cellW = 4 * (icon + gap) + 12, cellH = icon + 26, head = 44;
    // Rounds up so that a part-filled last row still gets space: 47 slots in 5 columns make 10
    // rows.
    const int rows = int((slots.size() + cols - 1) / cols);
    Image img(cols * cellW + 16, head + rows * cellH + 8);
    cairo_t* cr = img.cr();
    Paper(cr, img.width(), img.height());
    Label(cr, "home furniture: version 0 (worn) and the three new versions of each of the 47 slots", 12, 28,
          17);
    for (size_t i = 0; i < slots.size(); ++i) {
        const double x = 8 + double(i % cols) * cellW, y = head + double(i / cols) * cellH;
        RoundedRect(cr, x + 2, y, cellW - 6, cellH - 4, 10);
        SetColour(cr, Hex(0xFFFFFF), 0.7);
        cairo_fill(cr);
        Label(cr, std::to_string(slots[i].type) + " " + slots[i].name, x + 8, y + 15, 11);
        for (size_t v = 0; v < slots[i].versions.size(); ++v) {
            PngFile png(out.File(slots[i].versions[v].icon));
            cairo_save(cr);
            // A cell is 276 wide and holds four icons at 66 apart; a fifth would run into the next
            // cell.
            cairo_translate(cr, x + 6 + double(v) * (icon + gap), y + 20);
            cairo_scale(cr, double(icon) / png.w(), double(icon) / png.h());
            cairo_set_source_surface(cr, png.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    img.Save(out.sheets / "home-furniture.png");
}

// Works from the written table, so MakeHomeMap must have run before it.
void MapSheet(const Output& out) {
    const auto map = ReadJsonFile(out.resources / "Sprites/Home/HomeMap.json");
    const double ppu = 52;
    const double w = (double(map["camera"]["upperRight"][0]) - double(map["camera"]["lowerLeft"][0])) * ppu;
    const double h = (double(map["camera"]["upperRight"][1]) - double(map["camera"]["lowerLeft"][1])) * ppu;
    const int gap = 16, head = 34;
    Image img(int(2 * w + 3 * gap), int(h + head + gap));
    cairo_t* cr = img.cr();
    Paper(cr, img.width(), img.height());
    Label(cr, "the home map: every piece at version 0, by day", gap, 24, 16);
    Label(cr, "renewed pieces, in the evening with the lamps on", 2 * gap + w, 24, 16);
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, gap + k * (w + gap), head);
        cairo_rectangle(cr, 0, 0, w, h);
        // The backdrop reaches 0.2 units past the map, about 10 pixels here, and would spill into
        // the gap without this clip.
        cairo_clip(cr);
        ComposeMap(cr, out, map, ppu, k == 1 ? Renewed : Worn, k == 1, map["camera"]["lowerLeft"][0],
                   map["camera"]["upperRight"][1]);
        cairo_restore(cr);
    }
    img.Save(out.sheets / "home-map.png");
    if (out.preview.empty()) return;
    // Close-ups at the closest zoom (1366 x 768 at orthographic size 1.3) for checking details.
    const double close = 768 / 2.6;
    // Each pair is the view's centre x and its top y. At about 295 pixels per unit a shot covers
    // 4.62 x 2.6 units, so {-4.2, 5.4} shows x from -6.51 to -1.89 and y from 5.4 down to 2.8.
    const double views[][2] = {{-4.2, 5.4}, {2.9, 5.4}, {-3.6, 1.6}, {2.6, 0.6}, {-1.5, -2.6}};
    int n = 0;
    for (auto v : views)
        for (int k = 0; k < 2; ++k) {
            Image shot(1366, 768);
            ComposeMap(shot.cr(), out, map, close, k == 1 ? Renewed : Worn, false, v[0] - 1366 / 2.0 / close,
                       v[1]);
            // n counts pictures, not views, so even numbers are worn and odd ones renewed.
            shot.Save(out.preview / ("home-close-" + std::to_string(n) + (k ? "-renewed.png" : "-worn.png")));
            ++n;
        }
}

}  // namespace

void MakeHomeSheets(const Output& out, const std::vector<Slot>& slots) {
    FurnitureSheet(out, slots);
    MapSheet(out);
}

}  // namespace art::home
