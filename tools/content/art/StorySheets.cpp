// Contact sheets of the story pictures and the cookbook art, read back from the written files.
#include "Story.h"

namespace art {

namespace {

// The y given here is the text's baseline, not its top, so callers place a caption below the spot
// where its letters should begin. The save and restore keep the font and colour from leaking into
// what the caller draws next.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    SetColour(cr, Hex(0x6B4226));
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// Paints a written picture scaled into the box (x, y, w, h), keeping its proportions, centred.
void Thumb(cairo_t* cr, const Output& out, const std::string& path, double x, double y, double w, double h) {
    // The smaller of the two ratios makes the whole picture fit. A picture of 840 x 400 in a box
    // of 420 x 236 gets min(0.5, 0.59) = 0.5, so it is drawn 420 x 200 with 18 px free above and
    // below.
    home::PngFile png(out.File(path));
    const double s = std::min(w / png.w(), h / png.h());
    cairo_save(cr);
    // Moving before scaling keeps the offset in sheet pixels; the other way round it would shrink
    // with the picture.
    cairo_translate(cr, x + (w - png.w() * s) / 2, y + (h - png.h() * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, png.get(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source, which brings
    // a new pattern with it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Lays out named pictures in rows of `cols` cells of w x h with their names under them; returns the
// height used.
double Grid(cairo_t* cr, const Output& out, const std::vector<std::pair<std::string, std::string>>& items,
            double x0, double y0, int cols, double w, double h, double gap) {
    for (size_t i = 0; i < items.size(); ++i) {
        // Remainder and whole division turn the index into column and row: with 3 columns, item 4
        // lands in column 1 of row 1. The extra 18 px per row hold the name, whose baseline lies
        // 14 px under the cell.
        const double x = x0 + double(i % cols) * (w + gap), y = y0 + double(i / cols) * (h + gap + 18);
        Thumb(cr, out, items[i].second, x, y, w, h);
        Label(cr, items[i].first, x + 2, y + h + 14, 12);
    }
    // Rounds up so that a part-filled last row counts: with 3 columns, 9 items give 3 rows, 10
    // give 4 and an empty list gives 0. cols must be at least 1. The height includes the gap below
    // the last row, so the next block can start right there.
    const size_t rows = (items.size() + cols - 1) / cols;
    return double(rows) * (h + gap + 18);
}

// Turns a flat JSON object into Grid's pairs, the key as caption and the value as picture path. A
// value that is not a string makes get throw.
std::vector<std::pair<std::string, std::string>> Items(const nlohmann::json& list) {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& [name, path] : list.items()) v.push_back({name, path.get<std::string>()});
    return v;
}

// Covers the whole image, so it has to run before anything else is drawn on the sheet.
void Paper(Image& img) {
    cairo_rectangle(img.cr(), 0, 0, img.width(), img.height());
    SetColour(img.cr(), Hex(0xFFF4E2));
    cairo_fill(img.cr());
}

}  // namespace

namespace story {

// Needs the table and the pictures on disk, so it runs after MakeStory. Throughout, y is the top
// of the free space: each block draws its heading and grid from there and then adds the height
// they used.
void MakeStorySheet(const Output& out) {
    const auto table = home::ReadJsonFile(out.resources / "Sprites/Story/Story.json");
    const double gap = 12, pw = 420, ph = 236;
    // Three columns of 420 and four gaps of 12 make the sheet 1308 wide. The height is only a
    // working space that is cropped at the end, so the blocks together must stay within 2600.
    Image img(int(3 * pw + 4 * gap), 2600);
    cairo_t* cr = img.cr();
    Paper(img);
    double y = 30;
    Label(cr, "story visuals: the nine pictures the story shows over the map", gap, y, 17);
    // Nine visuals fill 3 rows of 236 + 12 + 18 = 266 px, so y goes from 30 to 30 + 14 + 798 =
    // 842.
    y += 14 + Grid(cr, out, Items(table["visuals"]), gap, y + 12, 3, pw, ph, gap);
    Label(cr, "chapter pictures (the popup writes the title on the ribbon) and new areas", gap, y + 14, 17);
    y += 26 + Grid(cr, out, Items(table["chapterTransitions"]), gap, y + 26, 4, 311, 175, gap);
    // No heading of its own, since the one above names both groups, so this grid starts directly
    // at y.
    y += Grid(cr, out, Items(table["newAreas"]), gap, y, 3, pw, 243, gap);
    Label(cr, "subtask icons", gap, y + 14, 17);
    y += 26 + Grid(cr, out, Items(table["taskIcons"]), gap, y + 26, 8, 148, 96, gap);
    Label(cr, "cutscene stills: the Intro and Finale shots", gap, y + 14, 17);
    std::vector<std::pair<std::string, std::string>> shots;
    // The numbering restarts with each cutscene, giving captions such as "Intro 1" and "Intro 2".
    for (const auto& [name, c] : table["cutscenes"].items()) {
        int n = 1;
        for (const auto& s : c["shots"]) shots.push_back({name + " " + std::to_string(n++), s["still"]});
    }
    y += 26 + Grid(cr, out, shots, gap, y + 26, 3, pw, ph, gap);
    // Crop to what was laid out.
    Image cropped(img.width(), int(y + gap));
    // Both images share the same width and origin, so painting one onto the other only cuts off
    // the empty part below.
    cairo_set_source_surface(cropped.cr(), img.surface(), 0, 0);
    cairo_paint(cropped.cr());
    cropped.Save(out.sheets / "home-story.png");
}

}  // namespace story

namespace cookbook {

// Works like the story sheet, with y as the running top. The widest grid, nine cells of 130 with
// gaps of 12 between and beside them, takes 1290 of the 1300 px; a larger cell or another column
// needs a wider image.
void MakeCookbookSheet(const Output& out) {
    const auto table = home::ReadJsonFile(out.resources / "Sprites/Cookbook/Cookbook.json");
    const double gap = 12;
    Image img(1300, 1400);
    cairo_t* cr = img.cr();
    Paper(img);
    double y = 30;
    Label(cr, "cookbook: the seven cakes by RecipeType", gap, y, 17);
    y += 14 + Grid(cr, out, Items(table["cakes"]), gap, y + 12, 7, 170, 170, gap);
    Label(cr, "ingredients, the oven while empty, baking and done, and the locked cake", gap, y + 14, 17);
    std::vector<std::pair<std::string, std::string>> row = Items(table["ingredients"]);
    // Entries of the oven table that are not strings are no picture paths, and get would throw on
    // them, so they are passed over.
    for (const auto& [name, path] : table["oven"].items())
        if (path.is_string()) row.push_back({"oven " + name, path.get<std::string>()});
    row.push_back({"locked", table["lockedCake"].get<std::string>()});
    y += 26 + Grid(cr, out, row, gap, y + 26, 9, 130, 130, gap);
    Label(cr, "collection badges, locked and unlocked, and the exclusive reward", gap, y + 14, 17);
    std::vector<std::pair<std::string, std::string>> badges;
    // Each badge is followed by its locked version so the two can be compared. With seven columns
    // the fourth pair is split between two rows.
    for (const auto& [name, c] : table["collections"].items()) {
        badges.push_back({name, c["badge"].get<std::string>()});
        badges.push_back({name + " locked", c["locked"].get<std::string>()});
    }
    badges.push_back({"exclusive reward", table["exclusiveReward"].get<std::string>()});
    y += 26 + Grid(cr, out, badges, gap, y + 26, 7, 170, 170, gap);
    Label(cr, "the shop window: locked, empty, and with each step's decorations", gap, y + 14, 17);
    std::vector<std::pair<std::string, std::string>> window = {{"locked", table["shopWindow"]["locked"]},
                                                               {"window", table["shopWindow"]["window"]}};
    int step = 1;
    for (const auto& d : table["shopWindow"]["steps"]) window.push_back({"step " + std::to_string(step++), d});
    y += 26 + Grid(cr, out, window, gap, y + 26, 5, 240, 200, gap);
    Image cropped(img.width(), int(y + gap));
    cairo_set_source_surface(cropped.cr(), img.surface(), 0, 0);
    cairo_paint(cropped.cr());
    cropped.Save(out.sheets / "home-cookbook.png");
}

}  // namespace cookbook

}  // namespace art
