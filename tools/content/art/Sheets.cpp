// Contact sheets: the generated sprites laid out on one page, read back from the written files so the
// sheet shows exactly what the game loads (9-slices are drawn stretched with their documented borders).
#include "Kit.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace art {

namespace {

// Owns one cairo surface for the lifetime of the object. Copying is disabled because two owners
// would release the same surface twice.
class Png {
public:
    explicit Png(const std::filesystem::path& file) : s_(cairo_image_surface_create_from_png(file.c_str())) {
        // Cairo returns an error surface instead of null when a file cannot be loaded, so the
        // status has to be asked for. Throwing here stops the sheet at the missing sprite instead
        // of leaving a gap in it.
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

// Drawing helpers bound to one page. It borrows out and cr without owning them, so the Image
// behind cr must outlive it. The members are filled by position at the call sites, so their order
// matters.
struct Sheet {
    const Output& out;
    cairo_t* cr;
    // Needed by Draw9 alone. BallSheet and ScenerySheet leave it empty and must not call Draw9,
    // whose lookups with at() would throw.
    nlohmann::ordered_json slices;

    // Places the sprite's top-left corner at (x, y). It adds to the transform already set on cr,
    // which ScenerySheet uses to draw a turned path.
    void Draw(const std::string& gamePath, double x, double y, double scale = 1.0, double alpha = 1.0) {
        Png png(out.File(gamePath));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        // The context holds its own reference to the surface, and the restore below puts the
        // former source back, so the local Png can go at the end of the call.
        cairo_set_source_surface(cr, png.get(), 0, 0);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }

    void DrawFrame(const std::string& gamePath, int frame, int frameW, double x, double y, double scale = 1.0) {
        Png png(out.File(gamePath));
        cairo_save(cr);
        // The window is clipped in page coordinates before the strip is moved, so only the wanted
        // frame shows through it.
        cairo_rectangle(cr, x, y, frameW * scale, png.h() * scale);
        cairo_clip(cr);
        // Shifts the whole strip left until the frame sits in the window. Frame 4 of 128 px at
        // scale 0.6 needs 307.2 px.
        cairo_translate(cr, x - frame * frameW * scale, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, png.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    // Draws a sliced sprite stretched to w x h with the borders from slices.json.
    void Draw9(const std::string& gamePath, double x, double y, double w, double h) {
        Png png(out.File(gamePath));
        // A sprite without an entry under "sliced" throws here. The border comes in the order
        // left, top, right, bottom.
        auto b = slices.at("sliced").at(gamePath).at("border");
        const double L = b[0], T = b[1], R = b[2], B = b[3];
        const double sw = png.w(), sh = png.h();
        // Cuts both the source and the target into a 3 by 3 grid. Corners keep their size, edges
        // stretch along one axis and the middle along both. With borders of 20, a 100 px sprite
        // drawn 440 px wide stretches its middle 60 px to 400.
        const double sx[4] = {0, L, sw - R, sw}, sy[4] = {0, T, sh - B, sh};
        const double dx[4] = {x, x + L, x + w - R, x + w}, dy[4] = {y, y + T, y + h - B, y + h};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                double srcW = sx[i + 1] - sx[i], srcH = sy[j + 1] - sy[j];
                double dstW = dx[i + 1] - dx[i], dstH = dy[j + 1] - dy[j];
                // A zero border gives an empty cell, and a target smaller than its borders gives a
                // negative one. Going on would divide by zero or give cairo a scale it cannot
                // invert, which puts the context into a lasting error state.
                if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0) continue;
                cairo_save(cr);
                cairo_rectangle(cr, dx[i], dy[j], dstW, dstH);
                cairo_clip(cr);
                cairo_translate(cr, dx[i], dy[j]);
                cairo_scale(cr, dstW / srcW, dstH / srcH);
                cairo_set_source_surface(cr, png.get(), -sx[i], -sy[j]);
                // Stretching blends neighbouring pixels; padding repeats the edge pixels where
                // that reaches past the sprite, which would otherwise fade into transparency. It
                // must follow the source call, as that creates a new pattern.
                cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                cairo_paint(cr);
                cairo_restore(cr);
            }
    }

    // Here (x, y) is the left end of the text baseline, so the letters stand above y.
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
        // The art:: prefix is required: inside this member the plain name would find the member
        // itself and hide the free function.
        art::Text(cr, text, cx, cy, size, LogoFamily(), true, {1, 1, 1}, 5, Hex(0x5A2A10), 0.5);
    }
};

nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
    std::ifstream f(file);
    // A file that could not be opened reads as empty input, which makes parse throw. The ordered
    // type keeps the order of the file, and the sheets that loop over entries follow it.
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

// Lays out the UI sprites by fixed coordinates, later calls covering earlier ones. The sprites and
// slices.json must already have been written.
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
    s.Draw(ui + "toggle_on", 1080, 118, 0.85);
    s.Draw(ui + "icon_music", 1230, 120, 0.6);
    s.Draw(ui + "toggle_off", 1080, 176, 0.85);
    s.Draw(ui + "icon_sound", 1230, 170, 0.6);
    s.Draw(ui + "checkbox", 1290, 250, 0.7);
    s.Draw(ui + "icon_check", 1286, 242, 0.5);
    s.Draw(ui + "icon_settings", 1140, 250, 0.6);
    s.Draw9(ui + "tooltip", 1060, 260, 70, 46);

    // Buttons in every colour and state.
    const char* colours[] = {"green", "orange", "blue", "pink"};
    const char* states[] = {"normal", "pressed", "disabled"};
    s.Label("buttons: normal / pressed / disabled (9-slice, stretched)", 20, 250);
    for (int c = 0; c < 4; ++c)
        for (int st = 0; st < 3; ++st) {
            // The 170 by 80 buttons sit on a grid of 180 by 86, which leaves gaps of 10 and 6 px.
            double x = 20 + st * 180, y = 262 + c * 86;
            s.Draw9(ui + "button_" + colours[c] + "_" + states[st], x, y, 170, 80);
        }
    s.Label("round buttons, close, back", 20, 620);
    for (int c = 0; c < 4; ++c)
        for (int st = 0; st < 3; ++st)
            s.Draw(ui + "button_round_" + colours[c] + "_" + states[st], 20 + ((c % 2) * 3 + st) * 88, 630 + (c / 2) * 70, 0.5);
    for (int st = 0; st < 3; ++st) {
        s.Draw(ui + "button_close_" + std::string(states[st]), 20 + st * 88, 770, 0.6);
        s.Draw(ui + "button_back_" + std::string(states[st]), 284 + st * 88, 770, 0.6);
    }
    // Bars.
    s.Label("bars and the loading bar", 580, 400);
    const char* fills[] = {"green", "orange", "blue", "pink"};
    for (int i = 0; i < 4; ++i) {
        double y = 414 + i * 54;
        s.Draw9(ui + "bar_frame", 580, y, 360, 48);
        // The fills are inset 7 px from the frame and grow from 80 to 320 px, which shows the
        // stretched caps at several lengths.
        s.Draw9(ui + "bar_fill_" + std::string(fills[i]), 587, y + 7, 80 + i * 80, 34);
    }
    s.Draw9(ui + "loading_bar_frame", 960, 420, 420, 72);
    s.Draw9(ui + "loading_bar_fill", 969, 435, 280, 42);
    s.Text("67%", 1170, 470, 28);
    // Icons.
    s.Label("icons", 580, 650);
    const char* icons[] = {"coin", "star", "star_empty", "life", "check", "lock", "close", "back", "plus", "music", "sound",
                           "settings", "profile", "language", "help", "info"};
    for (int i = 0; i < 16; ++i) s.Draw(ui + "icon_" + std::string(icons[i]), 580 + i * 50, 666, 0.38);
    s.Label("boosters: Bomb, ColorMist, ColorBomb, Smasher, Thunderbolt, Superstorm, Chakra", 580, 760);
    const char* boosters[] = {"Bomb", "ColorMist", "ColorBomb", "Smasher", "Thunderbolt", "Superstorm", "Chakra"};
    for (int i = 0; i < 7; ++i) {
        s.Draw9(ui + "panel_inner", 580 + i * 112, 772, 104, 104);
        s.Draw(ui + "icon_booster_" + std::string(boosters[i]), 586 + i * 112, 778, 0.72);
    }
    s.Label("start-up background", 20, 862);
    s.Draw("Sprites/Backgrounds/startup_background", 20, 870, 0.16);
    // Centres a 720 px logo drawn at 0.12 over the 1366 px background drawn at 0.16: 20 + 109.28 -
    // 43.2 gives x of about 86.
    s.Draw(ui + "logo", 20 + 0.16 * 1366 / 2 - 0.12 * 720 / 2, 880, 0.12);
    std::filesystem::create_directories(out.sheets);
    img.Save(out.sheets / "ui-kit.png");
}

// Gets most sprite paths from BallLooks.json, so a new look or particle shows up without a change
// here. The base balls under the marks and layers are named directly and must exist as files.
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
        // The JSON value converts to a string on the way in. A missing key yields null from this
        // kind of lookup, and the conversion then throws.
        s.Draw(look["sprite"], 20, y, 0.75);
        s.Label(id + " " + std::string(look["name"]), 120, y + 50);
        for (int f = 0; f < 16; f += 2) {
            // Since f goes up in twos, f / 2 is the column: frame 14 is the eighth and sits at x =
            // 804. The gloss is drawn over it separately because it is not part of the rolling
            // frames.
            s.DrawFrame(look["spin"], f, 128, 230 + f / 2 * 82, y, 0.6);
            s.Draw(looks["overlay"], 230 + f / 2 * 82, y, 0.6);
        }
        s.Draw(look["surface"], 900, y + 10, 0.6);
        ++i;
    }
    s.Label("marks and layers", 1080, 24);
    // Pairs a key under "marks" with the ball sprite drawn beneath it. The loop below has its
    // length of 13 written out, so adding a pair means changing that as well.
    const char* overColour[][2] = {{"reverse", "4_red"}, {"slow", "2_blue"}, {"stop", "3_green"}, {"plus5", "1_yellow"},
                                   {"bomb", "7_slate"}, {"bomb_fragment", "7_slate"}, {"color_mist", "7_slate"},
                                   {"rainbow", "7_slate"}, {"thunderbolt", "0_orange"}, {"skull", "7_slate"},
                                   {"mine", "7_slate"}, {"pearl", "6_pearl"}, {"chakra", "5_purple"}};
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
    // The wrap starts 24 px left of its ball, which at scale 0.75 lets 32 texture pixels stick out
    // on that side.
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
        // The clip is set after the turn, so it rotates along with the frame and hides its
        // neighbours in the strip.
        cairo_rectangle(s.cr, -64, -64, 128, 128);
        cairo_clip(s.cr);
        // Puts the centre of the chosen frame at the origin, so the rotation turns the ball about
        // its middle. For k = 6 the frame is 18 % 16 = 2 and the offset is -320.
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
    // Nine 128 px tiles are laid edge to edge from 40 to 1192, so a seam in the pattern would be
    // visible here.
    for (int k = 0; k < 9; ++k) s.Draw(scenery["pathPattern"]["sprite"], 40 + k * 128, py, 1.0);
    // The tunnel texture is 128 px high and the track 64, so starting 32 px higher centres it on
    // the track.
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
    // After the quarter turn local x runs down the page and the tile's height runs to the left.
    // The extra 32 px, half the track's width, puts the path's centre at 848, the middle of the
    // bridge that starts at 720.
    cairo_translate(s.cr, 848 + 32, py - 200);
    cairo_rotate(s.cr, kPi / 2);
    for (int k = 0; k < 4; ++k) s.Draw(scenery["pathPattern"]["sprite"], k * 128, 0, 1.0);
    cairo_restore(s.cr);
    // Shooter on its stand, and a spot marker.
    s.Draw(shooter["stand"]["sprite"], 180, 740, 0.9);
    s.Draw(shooter["turret"]["sprite"], 180 + 115 - 108, 740 + 115 - 115, 0.9);
    // Places the ball by its centre: the turret's left edge at 187, plus 236 texture pixels at
    // 0.9, minus half of a 128 px ball at the same scale. The next line does the same for the
    // second ball at 120 and a smaller scale.
    s.Draw("Sprites/Balls/ball_4_red", 180 + 7 + (120 + 116) * 0.9 - 64 * 0.9, 740 + 128 * 0.9 - 64 * 0.9, 0.9);
    s.Draw("Sprites/Balls/ball_2_blue", 180 + 7 + 120 * 0.9 - 64 * 0.54, 740 + 128 * 0.9 - 64 * 0.54, 0.54);
    s.Draw(shooter["spot"]["sprite"], 560, 780, 0.9);
    // Corner decorations.
    int c = 0;
    for (auto& corner : scenery["corners"]) {
        s.Draw(corner["sprite"], 780 + (c % 2) * 310, 760 + (c / 2) * 0, 0.6);
        ++c;
        // Stops after the first two entries, which are the top corners in the order MakeScenery
        // writes them.
        if (c == 2) break;
    }
    std::filesystem::create_directories(out.preview);
    img.Save(out.preview / "scenery-sheet.png");
}


struct Pt {
    double x, y;
};

// Points every `step` px along a Catmull-Rom curve through `ctrl`.
std::vector<Pt> CurvePoints(const std::vector<Pt>& ctrl, double step) {
    // Works in two passes: sample the curve densely, then walk those samples and emit points at
    // equal distances, because equal steps of t are not equally long. Needs at least one control
    // point and a step above zero; a zero step would never leave the inner loop.
    std::vector<Pt> dense;
    for (size_t i = 0; i + 1 < ctrl.size(); ++i) {
        // The curve needs a neighbour on both sides of a segment. At the two ends the end point
        // itself stands in for the missing one.
        Pt p0 = ctrl[i ? i - 1 : 0], p1 = ctrl[i], p2 = ctrl[i + 1], p3 = ctrl[std::min(i + 2, ctrl.size() - 1)];
        for (int k = 0; k < 200; ++k) {
            double t = k / 200.0, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            dense.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // The loop stops at t = 0.995 because t = 1 is the first sample of the next segment. The very
    // last point has no such successor and is added here.
    dense.push_back(ctrl.back());
    std::vector<Pt> out{dense.front()};
    double carry = 0;
    for (size_t i = 1; i < dense.size(); ++i) {
        double dx = dense[i].x - dense[i - 1].x, dy = dense[i].y - dense[i - 1].y, len = std::hypot(dx, dy);
        // Carry is the distance walked since the last emitted point. It is below step whenever a
        // new piece begins, so a piece of zero length never enters the loop and is never divided
        // by.
        carry += len;
        while (carry >= step) {
            carry -= step;
            // Steps back from the end of the piece by what is left over. With step 4, carry 3 and
            // a piece of 2 px, carry becomes 5, then 1, and t = 0.5 lies 1 px into the piece. A
            // tail shorter than step yields no point, so the result can end just before the last
            // control point.
            double t = 1 - carry / len;
            out.push_back({dense[i - 1].x + dx * t, dense[i - 1].y + dy * t});
        }
    }
    return out;
}

// Maps a texture along a polyline: u along the length (tiled every `tile` px, or stretched when tile <= 0),
// v across the width.
void Strip(cairo_t* cr, const std::vector<Pt>& pts, size_t from, size_t to, Png& tex, double width, double tile) {
    // Draws one quad for each pair of neighbouring points, from index from to index to inclusive,
    // so to must be a valid index. The total length matters only in the stretched mode.
    double total = 0;
    for (size_t i = from + 1; i <= to; ++i) total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    // Texture pixels per page pixel, along and across. A 128 px texture with tile 100 gives 1.28
    // along; a 64 px height on a width of 80 gives 0.8 across.
    const double su = tile > 0 ? tex.w() / tile : tex.w() / total, sv = tex.h() / width;
    double s = 0;
    for (size_t i = from; i < to; ++i) {
        Pt a = pts[i], b = pts[i + 1];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0) continue;
        // The normal is the direction turned by 90 degrees. For a path running right it points
        // down the page, so the bottom of the texture lies on the right-hand side of travel.
        double dx = (b.x - a.x) / len, dy = (b.y - a.y) / len, nx = -dy, ny = dx;
        const double e = 0.6;  // overlap so the quads leave no seams
        cairo_new_path(cr);
        cairo_move_to(cr, a.x - dx * e + nx * width / 2, a.y - dy * e + ny * width / 2);
        cairo_line_to(cr, b.x + dx * e + nx * width / 2, b.y + dy * e + ny * width / 2);
        cairo_line_to(cr, b.x + dx * e - nx * width / 2, b.y + dy * e - ny * width / 2);
        cairo_line_to(cr, a.x - dx * e - nx * width / 2, a.y - dy * e - ny * width / 2);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(tex.get());
        // In the stretched mode the overlap at both ends reaches slightly past the texture, and
        // padding fills it with edge pixels.
        cairo_pattern_set_extend(p, tile > 0 ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
        cairo_matrix_t m;
        // A pattern matrix maps page to texture, the reverse of a drawing transform. At point a it
        // gives u = su * s and v = half the texture height. Including s, the length covered so
        // far, lets the pattern run on from quad to quad instead of restarting.
        cairo_matrix_init(&m, su * dx, sv * nx, su * dy, sv * ny, su * (s - dx * a.x - dy * a.y),
                          sv * (width / 2 - nx * a.x - ny * a.y));
        cairo_pattern_set_matrix(p, &m);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        s += len;
    }
}

// Draws a sprite centred at (x, y), scaled and turned.
void Centered(cairo_t* cr, Png& png, double x, double y, double scale, double angle, double alpha = 1.0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    // Moves the sprite's middle to the origin before it is scaled and turned, so rotation does not
    // shift it.
    cairo_set_source_surface(cr, png.get(), -png.w() / 2.0, -png.h() / 2.0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Composes a whole level from the written sprites and their JSON data. The drawing order is the
// depth order: background, corners, track, hole, chain, tunnel, shooter and HUD.
void MockLevel(const Output& out, int background) {
    const int W = 1366, H = 768;
    Image img(W, H);
    auto looks = ReadJson(out.resources / "Sprites/Balls/BallLooks.json");
    auto scenery = ReadJson(out.resources / "Sprites/Scenery/Scenery.json");
    auto shooter = ReadJson(out.resources / "Sprites/Shooter/Shooter.json");
    Sheet s{out, img.cr(), ReadJson(out.resources / "Sprites/UI/slices.json")};
    cairo_t* cr = img.cr();
    s.Draw(scenery["backgrounds"][background]["sprite"], 0, 0);
    for (auto& c : scenery["corners"]) {
        Png png(out.File(c["sprite"]));
        double px = c["pivot"][0], py = c["pivot"][1];
        // The pivots have y up, so a positive pivot y means the top of the screen, which is y = 0
        // here.
        double x = px > 0 ? W - png.w() * 0.92 : 0, y = py > 0 ? 0 : H - png.h() * 0.92;
        s.Draw(c["sprite"], x, y, 0.92);
    }
    // A spiral path from the left edge to a hole near the middle right.
    const std::vector<Pt> ctrl = {{-40, 150}, {200, 120}, {520, 90}, {900, 110}, {1200, 200}, {1250, 420},
                                  {1120, 610}, {760, 660}, {380, 640}, {190, 480}, {260, 300}, {560, 250},
                                  {880, 290}, {1010, 420}, {930, 520}};
    // With a step of 4 px an index stands for a distance: pts[i] lies 4 * i px along the path. The
    // chain and the tunnel rely on this.
    auto pts = CurvePoints(ctrl, 4);
    Png pattern(out.File(scenery["pathPattern"]["sprite"]));
    Png tunnel(out.File(scenery["pathTunnel"]["sprite"]));
    Png rim(out.File(scenery["holeRim"]["sprite"]));
    Png hole(out.File(scenery["hole"]["sprite"]));
    Png lip(out.File(scenery["hole"]["lip"]));
    Png overlay(out.File(looks["overlay"]));
    Png shadow(out.File(looks["shadow"]));
    Strip(cr, pts, 0, pts.size() - 1, pattern, 80, 100);
    // Hole at the end, tinted with the background colour under it.
    Pt end = pts.back();
    {
        Image tinted(hole.w(), hole.h());
        cairo_set_source_surface(tinted.cr(), hole.get(), 0, 0);
        cairo_paint(tinted.cr());
        cairo_surface_t* bg = cairo_image_surface_create_from_png(out.File(scenery["backgrounds"][background]["sprite"]).c_str());
        // The stride is in bytes, so the row is found with byte arithmetic before the cast to
        // 32-bit pixels. The colour is read from the background file because the track already
        // covers this spot in img. The path's end must lie inside the background.
        uint32_t px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(bg) +
                                                  int(end.y) * cairo_image_surface_get_stride(bg))[int(end.x)];
        cairo_surface_destroy(bg);
        cairo_set_operator(tinted.cr(), CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(tinted.cr(), ((px >> 16) & 255) / 255.0, ((px >> 8) & 255) / 255.0, (px & 255) / 255.0);
        // Masking with the hole's own alpha limits the tint to the hole. Multiplying over
        // transparent pixels would paint the plain colour there, and a tinted square would appear.
        cairo_mask_surface(tinted.cr(), hole.get(), 0, 0);
        cairo_surface_flush(tinted.surface());
        cairo_save(cr);
        cairo_translate(cr, end.x - 64, end.y - 64);
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, tinted.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        Centered(cr, lip, end.x, end.y, 0.5, 0);
    }
    // The chain: rolled frames turned with the heading, gloss on top unturned.
    Rng rng(3);
    const double spacing = 64;
    const size_t tunnelEnd = 30;  // 120 px of tunnel
    for (int k = 0; k < 26; ++k) {
        // A spacing of 64 px is 16 indices, so the balls sit at 18, 34, 50 and so on. The first is
        // 72 px along, under the 120 px tunnel drawn later.
        size_t i = tunnelEnd - 12 + static_cast<size_t>(k * spacing / 4);
        // The heading needs the next point as well, so the chain ends one index before the path
        // does.
        if (i + 1 >= pts.size()) break;
        double heading = std::atan2(pts[i + 1].y - pts[i].y, pts[i + 1].x - pts[i].x);
        int colour = rng.Int(0, 5);
        // Moves to the next colour at k = 3, 10, 17 and 24; the remainder keeps the id between 0
        // and 5.
        if (k % 7 == 3) colour = (colour + 1) % 6;
        std::string id = std::to_string(colour);
        Png spin(out.File(looks["looks"][id]["spin"]));
        Centered(cr, shadow, pts[i].x + 3, pts[i].y + 5, 0.5, 0, 0.8);
        int frame = rng.Int(0, 15);
        cairo_save(cr);
        cairo_translate(cr, pts[i].x, pts[i].y);
        cairo_rotate(cr, heading);
        cairo_scale(cr, 0.5, 0.5);
        cairo_rectangle(cr, -64, -64, 128, 128);
        cairo_clip(cr);
        cairo_set_source_surface(cr, spin.get(), -64 - 128 * frame, -64);
        cairo_paint(cr);
        cairo_restore(cr);
        Centered(cr, overlay, pts[i].x, pts[i].y, 0.5, 0);
        const char* marks[] = {"reverse", "slow", "stop", "plus5"};
        if (k == 9 || k == 17) {
            Png mark(out.File(looks["marks"][marks[k % 4]]));
            Centered(cr, mark, pts[i].x, pts[i].y, 0.5, 0);
        }
        if (k == 13) {
            Png ice(out.File(looks["layers"]["frozen"][1]));
            Centered(cr, ice, pts[i].x, pts[i].y, 0.5, 0);
        }
    }
    // Start tunnel over the first stretch, with its rim where it ends.
    Strip(cr, pts, 0, tunnelEnd, tunnel, 120, 0);
    {
        Pt a = pts[tunnelEnd], b = pts[0];
        // The rim sprite faces +x, so it is turned to look from the tunnel's end back towards its
        // start.
        Centered(cr, rim, a.x, a.y, 0.482, std::atan2(b.y - a.y, b.x - a.x));
    }
    // Shooter with its spots.
    Png stand(out.File(shooter["stand"]["sprite"]));
    Png spot(out.File(shooter["spot"]["sprite"]));
    Png turret(out.File(shooter["turret"]["sprite"]));
    for (Pt p : {Pt{560, 420}, Pt{760, 460}}) {
        Centered(cr, stand, p.x, p.y, 0.5, 0);
        Centered(cr, spot, p.x, p.y, 0.5, 0);
    }
    const Pt sp{640, 520};
    const double aim = -0.9;
    Centered(cr, stand, sp.x, sp.y, 0.5, 0);
    {
        // The pivot is stored with y up, so it is flipped into the image's y-down rows. The turret
        // then turns about that point rather than about its middle.
        double px = shooter["turret"]["pivot"][0], py = turret.h() - double(shooter["turret"]["pivot"][1]);
        cairo_save(cr);
        cairo_translate(cr, sp.x, sp.y);
        cairo_rotate(cr, aim);
        cairo_scale(cr, 0.5, 0.5);
        cairo_set_source_surface(cr, turret.get(), -px, -py);
        cairo_paint(cr);
        cairo_restore(cr);
        double off = shooter["turret"]["currentBallHolder"]["offset"][0];
        Png cur(out.File(looks["looks"]["4"]["sprite"]));
        Png next(out.File(looks["looks"]["2"]["sprite"]));
        Centered(cr, next, sp.x, sp.y, 0.5 * double(shooter["turret"]["nextBallHolder"]["scale"]), 0);
        // The offset is in texture pixels along the barrel, so it is halved like the sprite and
        // turned by aim. An offset of 100 would move the ball about 31 px right and 39 px up.
        Centered(cr, cur, sp.x + std::cos(aim) * off * 0.5, sp.y + std::sin(aim) * off * 0.5, 0.5, 0);
    }
    // HUD: a top bar with goal progress and lives, booster buttons below.
    const std::string ui = "Sprites/UI/";
    s.Draw9(ui + "panel_inner", 420, 8, 526, 64);
    s.Draw9(ui + "bar_frame", 500, 24, 300, 34);
    s.Draw9(ui + "bar_fill_green", 505, 29, 170, 24);
    s.Draw(ui + "icon_star", 430, 12, 0.45);
    s.Draw(ui + "icon_life", 820, 14, 0.4);
    s.Text("4", 890, 56, 30);
    s.Draw(ui + "button_round_blue_normal", 1290, 8, 0.55);
    s.Draw(ui + "icon_settings", 1297, 14, 0.45);
    const char* boosters[] = {"Smasher", "Thunderbolt", "Superstorm"};
    for (int i = 0; i < 3; ++i) {
        s.Draw(ui + "button_round_orange_normal", 1080 + i * 88, 680, 0.62);
        s.Draw(ui + "icon_booster_" + std::string(boosters[i]), 1090 + i * 88, 686, 0.48);
    }
    std::filesystem::create_directories(out.preview);
    img.Save(out.preview / ("mock-level-" + std::to_string(background) + ".png"));
}

}  // namespace

// Has to run after the sprites and JSON files have been written, because everything drawn here is
// read back from disk. An empty output path switches off its group of sheets.
void MakeContactSheets(const Output& out) {
    if (!out.sheets.empty()) UiSheet(out);
    if (!out.preview.empty()) {
        BallSheet(out);
        ScenerySheet(out);
        for (int bg : {0, 1, 2, 3, 4}) MockLevel(out, bg);
    }
}

}  // namespace art
