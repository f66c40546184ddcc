// Contact sheets: the generated sprites laid out on one page, read back from the written files so the
// sheet shows exactly what the game loads (9-slices are drawn stretched with their documented borders).
#include "Kit.h"

#include <fstream>
#include <stdexcept>

namespace art {

namespace {

class Png {
public:
    explicit Png(const std::filesystem::path& file) : s_(cairo_image_surface_create_from_png(file.c_str())) {
        if (cairo_surface_status(s_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + file.string());
    }
    ~Png() { cairo_surface_destroy(s_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    cairo_surface_t* get() const { return s_; }
    int w() const { return cairo_image_surface_get_width(s_); }
    int h() const { return cairo_image_surface_get_height(s_); }

private:
    cairo_surface_t* s_;
};

struct Sheet {
    const Output& out;
    cairo_t* cr;
    nlohmann::ordered_json slices;

    void Draw(const std::string& gamePath, double x, double y, double scale = 1.0, double alpha = 1.0) {
        Png png(out.File(gamePath));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, png.get(), 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }

    void DrawFrame(const std::string& gamePath, int frame, int frameW, double x, double y, double scale = 1.0) {
        Png png(out.File(gamePath));
        cairo_save(cr);
        cairo_rectangle(cr, x, y, frameW * scale, png.h() * scale);
        cairo_clip(cr);
        cairo_translate(cr, x - frame * frameW * scale, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, png.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    // Draws a sliced sprite stretched to w x h with the borders from slices.json.
    void Draw9(const std::string& gamePath, double x, double y, double w, double h) {
        Png png(out.File(gamePath));
        auto b = slices.at("sliced").at(gamePath).at("border");
        const double L = b[0], T = b[1], R = b[2], B = b[3];
        const double sw = png.w(), sh = png.h();
        const double sx[4] = {0, L, sw - R, sw}, sy[4] = {0, T, sh - B, sh};
        const double dx[4] = {x, x + L, x + w - R, x + w}, dy[4] = {y, y + T, y + h - B, y + h};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                double srcW = sx[i + 1] - sx[i], srcH = sy[j + 1] - sy[j];
                double dstW = dx[i + 1] - dx[i], dstH = dy[j + 1] - dy[j];
                if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) continue;
                cairo_save(cr);
                cairo_rectangle(cr, dx[i], dy[j], dstW, dstH);
                cairo_clip(cr);
                cairo_translate(cr, dx[i], dy[j]);
                cairo_scale(cr, dstW / srcW, dstH / srcH);
                cairo_set_source_surface(cr, png.get(), -sx[i], -sy[j]);
                cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                cairo_paint(cr);
                cairo_restore(cr);
            }
    }

    void Label(const std::string& text, double x, double y, double size = 15) {
        cairo_save(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, x, y);
        cairo_set_source_rgba(cr, 0.35, 0.18, 0.1, 0.9);
        cairo_show_text(cr, text.c_str());
        cairo_restore(cr);
    }

    void Text(const std::string& text, double cx, double cy, double size) {
        art::Text(cr, text, cx, cy, size, LogoFamily(), true, {1, 1, 1}, 5, Hex(0x5A2A10), 0.5);
    }
};

nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
    std::ifstream f(file);
    return nlohmann::ordered_json::parse(f);
}

void Backdrop(cairo_t* cr, double h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, Hex(0xFFF4E4));
    AddStop(p, 1, Hex(0xFFE2C8));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void UiSheet(const Output& out) {
    const int W = 1400, H = 1000;
    Image img(W, H);
    Sheet s{out, img.cr(), ReadJson(out.resources / "Sprites/UI/slices.json")};
    Backdrop(s.cr, H);
    const std::string ui = "Sprites/UI/";
    s.Draw(ui + "logo", 20, 0, 0.75);
    // A popup made of the 9-slices, the way the game stretches them.
    s.Draw9(ui + "panel", 580, 20, 440, 330);
    s.Draw9(ui + "panel_header", 640, 0, 320, 84);
    s.Text("Level 7", 800, 56, 34);
    s.Draw9(ui + "panel_inner", 620, 100, 360, 130);
    for (int i = 0; i < 3; ++i) s.Draw(ui + (i < 2 ? "icon_star" : "icon_star_empty"), 660 + i * 100, 108, 0.9);
    s.Draw9(ui + "button_green_normal", 690, 250, 220, 90);
    s.Text("Play", 800, 306, 38);
    s.Draw(ui + "button_close_normal", 975, 0, 0.8);
    // Tabs.
    s.Draw9(ui + "tab_active", 1060, 40, 150, 70);
    s.Draw9(ui + "tab_inactive", 1210, 40, 150, 70);
    s.Draw9(ui + "panel_inner", 1060, 108, 300, 130);
    s.Draw(ui + "toggle_on", 1080, 130, 1.0);
    s.Draw(ui + "icon_music", 1230, 120, 0.6);
    s.Draw(ui + "toggle_off", 1080, 180, 1.0);
    s.Draw(ui + "icon_sound", 1230, 170, 0.6);
    s.Draw(ui + "checkbox", 1290, 250, 0.7);
    s.Draw(ui + "icon_check", 1280, 240, 0.6);
    s.Draw(ui + "icon_settings", 1140, 250, 0.6);
    s.Draw9(ui + "tooltip", 1060, 260, 70, 46);

    // Buttons in every colour and state.
    const char* colours[] = {"green", "orange", "blue", "pink"};
    const char* states[] = {"normal", "pressed", "disabled"};
    s.Label("buttons: normal / pressed / disabled (9-slice, stretched)", 20, 250);
    for (int c = 0; c < 4; ++c)
        for (int st = 0; st < 3; ++st) {
            double x = 20 + st * 180, y = 262 + c * 86;
            s.Draw9(ui + "button_" + colours[c] + "_" + states[st], x, y, 170, 80);
        }
    s.Label("round buttons, close, back", 20, 620);
    for (int c = 0; c < 4; ++c)
        for (int st = 0; st < 3; ++st) s.Draw(ui + "button_round_" + colours[c] + "_" + states[st], 20 + (c * 3 + st) * 62, 630, 0.5);
    for (int st = 0; st < 3; ++st) {
        s.Draw(ui + "button_close_" + std::string(states[st]), 20 + st * 70, 700, 0.6);
        s.Draw(ui + "button_back_" + std::string(states[st]), 240 + st * 70, 700, 0.6);
    }
    // Bars.
    s.Label("bars and the loading bar", 580, 400);
    const char* fills[] = {"green", "orange", "blue", "pink"};
    for (int i = 0; i < 4; ++i) {
        double y = 414 + i * 54;
        s.Draw9(ui + "bar_frame", 580, y, 360, 48);
        s.Draw9(ui + "bar_fill_" + std::string(fills[i]), 587, y + 7, 80 + i * 80, 34);
    }
    s.Draw9(ui + "loading_bar_frame", 960, 420, 420, 72);
    s.Draw9(ui + "loading_bar_fill", 969, 435, 280, 42);
    s.Text("67%", 1170, 470, 28);
    // Icons.
    s.Label("icons", 580, 650);
    const char* icons[] = {"coin", "star", "star_empty", "life", "check", "lock", "close", "back", "plus", "music", "sound",
                           "settings"};
    for (int i = 0; i < 12; ++i) s.Draw(ui + "icon_" + std::string(icons[i]), 580 + i * 66, 660, 0.5);
    s.Label("boosters: Bomb, ColorMist, ColorBomb, Smasher, Thunderbolt, Superstorm, Chakra", 580, 760);
    const char* boosters[] = {"Bomb", "ColorMist", "ColorBomb", "Smasher", "Thunderbolt", "Superstorm", "Chakra"};
    for (int i = 0; i < 7; ++i) {
        s.Draw9(ui + "panel_inner", 580 + i * 112, 772, 104, 104);
        s.Draw(ui + "icon_booster_" + std::string(boosters[i]), 586 + i * 112, 778, 0.72);
    }
    s.Label("start-up background", 20, 790);
    s.Draw("Sprites/Backgrounds/startup_background", 20, 800, 0.25);
    s.Draw(ui + "logo", 20 + 0.25 * 1366 / 2 - 0.25 * 720 / 2 * 1.0, 810, 0.25);
    std::filesystem::create_directories(out.sheets);
    img.Save(out.sheets / "ui-kit.png");
}

void BallSheet(const Output& out) {
    const int W = 1400, H = 980;
    Image img(W, H);
    Sheet s{out, img.cr(), {}};
    Backdrop(s.cr, H);
    auto looks = ReadJson(out.resources / "Sprites/Balls/BallLooks.json");
    s.Label("looks by texture id, with a rolled frame strip (every 2nd frame)", 20, 24);
    int i = 0;
    for (auto& [id, look] : looks["looks"].items()) {
        double y = 34 + i * 100;
        s.Draw(look["sprite"], 20, y, 0.75);
        s.Label(id + " " + std::string(look["name"]), 120, y + 50);
        for (int f = 0; f < 16; f += 2) {
            s.DrawFrame(look["spin"], f, 128, 230 + f / 2 * 82, y, 0.6);
            s.Draw(looks["overlay"], 230 + f / 2 * 82, y, 0.6);
        }
        s.Draw(look["surface"], 900, y + 10, 0.6);
        ++i;
    }
    s.Label("marks and layers", 1080, 24);
    const char* overColour[][2] = {{"reverse", "4_red"}, {"slow", "2_blue"}, {"stop", "3_green"}, {"plus5", "1_yellow"},
                                   {"bomb", "7_special"}, {"bomb_fragment", "7_special"}, {"color_mist", "7_special"},
                                   {"rainbow", "7_special"}, {"thunderbolt", "0_orange"}, {"skull", "7_special"},
                                   {"mine", "7_special"}, {"pearl", "6_pearl"}, {"chakra", "5_purple"}};
    for (int k = 0; k < 13; ++k) {
        double x = 1080 + (k % 3) * 100, y = 34 + (k / 3) * 100;
        s.Draw("Sprites/Balls/ball_" + std::string(overColour[k][1]), x, y, 0.75);
        s.Draw(looks["marks"][overColour[k][0]], x, y, 0.75);
    }
    const char* layerOver[] = {"frozen", "frozen", "frozen", "frozen"};
    (void)layerOver;
    for (int k = 0; k < 4; ++k) {
        double x = 20 + k * 100, y = 850;
        s.Draw("Sprites/Balls/ball_2_blue", x, y, 0.75);
        s.Draw(looks["layers"]["frozen"][k], x, y, 0.75);
    }
    s.Draw("Sprites/Balls/ball_4_red", 420, 850, 0.75);
    s.Draw(looks["layers"]["gummy"], 420, 850, 0.75);
    s.Draw("Sprites/Balls/ball_1_yellow", 520, 850, 0.75);
    s.Draw(looks["layers"]["honey"], 520, 850, 0.75);
    s.Draw("Sprites/Balls/ball_3_green", 644, 850, 0.75);
    s.Draw(looks["layers"]["candyWrap"], 620, 850, 0.75);
    s.Draw(looks["marks"]["firefly"], 1280, 34 + 4 * 100, 1.0);
    // Particles on a dark strip, so white sprites show.
    cairo_rectangle(s.cr, 1080, 560, 300, 280);
    SetColour(s.cr, Hex(0x40304A));
    cairo_fill(s.cr);
    int p = 0;
    for (auto& [name, path] : looks["particles"].items()) {
        s.Draw(path, 1090 + (p % 3) * 96, 570 + (p / 3) * 90, 0.6);
        ++p;
    }
    // A chain as it rolls: frames rotated with the heading, gloss unrotated.
    s.Label("a chain on a curve (frames turned with the path, gloss fixed)", 760, 850);
    for (int k = 0; k < 8; ++k) {
        double a = -0.6 + k * 0.17, cx = 800 + k * 54, cy = 930 - 40 * std::sin(k * 0.5);
        std::string id = std::to_string((k * 5) % 6);
        auto& look = looks["looks"][id];
        Png spin(out.File(look["spin"]));
        cairo_save(s.cr);
        cairo_translate(s.cr, cx, cy);
        cairo_rotate(s.cr, a);
        cairo_scale(s.cr, 0.45, 0.45);
        cairo_rectangle(s.cr, -64, -64, 128, 128);
        cairo_clip(s.cr);
        cairo_set_source_surface(s.cr, spin.get(), -64 - 128 * ((k * 3) % 16), -64);
        cairo_paint(s.cr);
        cairo_restore(s.cr);
        s.Draw(looks["overlay"], cx - 64 * 0.45, cy - 64 * 0.45, 0.45);
    }
    std::filesystem::create_directories(out.preview);
    img.Save(out.preview / "balls-sheet.png");
}

void ScenerySheet(const Output& out) {
    const int W = 1400, H = 1000;
    Image img(W, H);
    Sheet s{out, img.cr(), {}};
    Backdrop(s.cr, H);
    auto scenery = ReadJson(out.resources / "Sprites/Scenery/Scenery.json");
    auto shooter = ReadJson(out.resources / "Sprites/Shooter/Shooter.json");
    int i = 0;
    for (auto& bg : scenery["backgrounds"]) {
        double x = 20 + (i % 3) * 455, y = 20 + (i / 3) * 265;
        s.Draw(bg["sprite"], x, y, 0.33);
        s.Label(std::to_string(int(bg["index"])) + " " + std::string(bg["theme"]), x + 6, y + 20);
        ++i;
    }
    s.Draw("Sprites/Backgrounds/startup_background", 20 + 2 * 455, 20 + 265, 0.33);
    // Path strip: pattern tiled, tunnel at its start, a crossing, rims, the hole at its end.
    const double py = 600;
    s.Draw(scenery["backgrounds"][0]["sprite"], 0, 540, 1.0, 1.0);
    for (int k = 0; k < 9; ++k) s.Draw(scenery["pathPattern"]["sprite"], 40 + k * 128, py, 1.0);
    s.Draw(scenery["pathTunnel"]["sprite"], 40, py - 32, 1.0);
    s.Draw(scenery["hole"]["sprite"], 1120, py - 96, 0.85);
    s.Draw(scenery["hole"]["lip"], 1120, py - 96, 0.85);
    for (int k = 0; k < 6; ++k) {
        double x = 200 + k * 80;
        std::string look = std::to_string((k * 5) % 6);
        auto looks = ReadJson(out.resources / "Sprites/Balls/BallLooks.json");
        s.Draw(looks["looks"][look]["sprite"], x, py - 32, 1.0 * 0.5 * 1.0 + 0.0);
    }
    s.Draw(scenery["pathBridge"]["sprite"], 720, py - 32, 1.0);
    s.Draw(scenery["holeRim"]["sprite"], 170, py - 62, 0.482);
    s.Draw(scenery["holeRim"]["sprite"], 720, py - 62, 0.482);
    // Vertical path crossing over the bridge.
    cairo_save(s.cr);
    cairo_translate(s.cr, 848 + 32, py - 200);
    cairo_rotate(s.cr, kPi / 2);
    for (int k = 0; k < 4; ++k) s.Draw(scenery["pathPattern"]["sprite"], k * 128, 0, 1.0);
    cairo_restore(s.cr);
    // Shooter on its stand, and a spot marker.
    s.Draw(shooter["stand"]["sprite"], 180, 740, 0.9);
    s.Draw(shooter["turret"]["sprite"], 180 + 115 - 108, 740 + 115 - 115, 0.9);
    s.Draw("Sprites/Balls/ball_4_red", 180 + 7 + (120 + 116) * 0.9 - 64 * 0.9, 740 + 128 * 0.9 - 64 * 0.9, 0.9);
    s.Draw("Sprites/Balls/ball_2_blue", 180 + 7 + 120 * 0.9 - 64 * 0.54, 740 + 128 * 0.9 - 64 * 0.54, 0.54);
    s.Draw(shooter["spot"]["sprite"], 560, 780, 0.9);
    // Corner decorations.
    int c = 0;
    for (auto& corner : scenery["corners"]) {
        s.Draw(corner["sprite"], 780 + (c % 2) * 310, 760 + (c / 2) * 0, 0.6);
        ++c;
        if (c == 2) break;
    }
    std::filesystem::create_directories(out.preview);
    img.Save(out.preview / "scenery-sheet.png");
}

}  // namespace

void MakeContactSheets(const Output& out) {
    if (!out.sheets.empty()) UiSheet(out);
    if (!out.preview.empty()) {
        BallSheet(out);
        ScenerySheet(out);
    }
}

}  // namespace art
