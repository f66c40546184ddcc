// Contact sheets of the characters (eight directions, then a frame of each clip) and of the portraits,
// read back from the written files and the characters table.
#include "Characters.h"

#include <fstream>

namespace art::chars {

namespace {

// Draws bold text with its baseline starting at (x, y), so y is the foot of the letters and not
// their top. The save and restore pair keeps the font and colour from leaking into later drawing
// on the same context.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    SetColour(cr, Hex(0x6B4226));
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// Draws frame (row, column) of a sheet scaled into a cell.
void Frame(cairo_t* cr, const Output& out, const std::string& sheet, int row, int col, double x, double y,
           double scale) {
    home::PngFile png(out.File(sheet));
    const int fw = int(std::lround(kFrameW * kPpu)), fh = int(std::lround(kFrameH * kPpu));
    cairo_save(cr);
    // The clip is set in canvas pixels, before the translate and scale, and confines the paint to
    // one cell. Without it the neighbouring frames of the sheet would be painted as well.
    cairo_rectangle(cr, x, y, fw * scale, fh * scale);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Negative offsets slide the wanted frame to the origin: row 6, column 4 shifts the sheet left
    // by four frame widths and up by six frame heights.
    cairo_set_source_surface(cr, png.get(), -col * fw, -row * fh);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

// Needs MakeCharacters to have run first, since the table and the images it names are read from
// disk. A missing table makes the parse throw.
void MakeCharacterSheets(const Output& out) {
    std::ifstream f(out.resources / "Sprites/Characters/Characters.json");
    // This JSON type sorts its keys, so rows run alphabetically from Phillipe to Zado and not in
    // the order of Looks.
    const auto table = nlohmann::json::parse(f);
    const double scale = 0.5;
    const int fw = int(kFrameW * kPpu * scale), fh = int(kFrameH * kPpu * scale), head = 40, label = 120;
    // Eight directions of idle1, then seven more clips: the six other shared ones and the
    // character's own. A further clip in ClipsFor needs a larger number here, or its cell falls
    // outside the image.
    const int cols = 8 + 7;
    Image img(label + cols * fw + 20, head + int(table["characters"].size()) * (fh + 8) + 10);
    cairo_t* cr = img.cr();
    cairo_rectangle(cr, 0, 0, img.width(), img.height());
    SetColour(cr, Hex(0xFFF4E2));
    cairo_fill(cr);
    Label(cr,
          "characters: idle1 in the eight directions, then walk, FinishUpgrade1, talk, cheer, surprised, sad "
          "and "
          "each one's own clip",
          12, 26, 15);
    int row = 0;
    for (const auto& [name, c] : table["characters"].items()) {
        const double y = head + row * (fh + 8);
        Label(cr, name, 12, y + fh / 2.0, 16);
        for (int d = 0; d < 8; ++d)
            Frame(cr, out, c["clips"]["idle1"]["sheet"], d, 0, label + d * fw, y, scale);
        int col = 8;
        for (const auto& [clip, info] : c["clips"].items()) {
            if (clip == "idle1") continue;
            // The middle frame shows the action: for the 12 frames of FinishUpgrade1 it is frame
            // 6, which is in mid-jump.
            const int frames = info["frames"];
            // South-east, at a telling moment of the clip.
            Frame(cr, out, info["sheet"], 6, frames / 2, label + col * fw, y, scale);
            ++col;
        }
        ++row;
    }
    img.Save(out.sheets / "home-characters.png");

    // Portraits, one row per character.
    const int pw = 96, ph = 112;
    // The longest row fixes the image width, so the portraits are counted before the image is
    // created.
    int maxCount = 0;
    for (const auto& [name, c] : table["characters"].items())
        maxCount = std::max(maxCount, int(c["portraits"].size()));
    Image sheet(label + maxCount * (pw + 4) + 10, head + int(table["characters"].size()) * (ph + 22) + 10);
    cr = sheet.cr();
    cairo_rectangle(cr, 0, 0, sheet.width(), sheet.height());
    SetColour(cr, Hex(0xFFF4E2));
    cairo_fill(cr);
    Label(cr, "dialogue portraits: every expression, and the unknown speaker (Infos_Error)", 12, 26, 15);
    row = 0;
    for (const auto& [name, c] : table["characters"].items()) {
        const double y = head + row * (ph + 22);
        Label(cr, name, 12, y + ph / 2.0, 16);
        int col = 0;
        for (const auto& [member, path] : c["portraits"].items()) {
            home::PngFile png(out.File(path));
            const double x = label + col * (pw + 4);
            RoundedRect(cr, x, y, pw, ph, 10);
            SetColour(cr, Hex(0xFFFFFF), 0.7);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Width and height are scaled separately, so a portrait fills its cell whatever its
            // own proportions.
            cairo_scale(cr, double(pw) / png.w(), double(ph) / png.h());
            cairo_set_source_surface(cr, png.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
            cairo_paint(cr);
            cairo_restore(cr);
            // Keeps what follows the last underscore, so Infos_Error gives Error. With no
            // underscore, npos + 1 wraps to 0 and the whole name is kept.
            const std::string word = member.substr(member.rfind('_') + 1);
            cairo_save(cr);
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, 9);
            SetColour(cr, Hex(0x6B4226));
            cairo_move_to(cr, x + 2, y + ph + 12);
            cairo_show_text(cr, word.c_str());
            cairo_restore(cr);
            ++col;
        }
        ++row;
    }
    sheet.Save(out.sheets / "home-portraits.png");
}

}  // namespace art::chars
