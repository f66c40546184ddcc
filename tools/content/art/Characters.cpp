// The six characters' looks and clips, their sprite sheets in eight directions, shadow, dark cloud and name
// tags, and the characters table.
#include "Characters.h"

#include <fstream>

namespace art::chars {

using home::Ink;
using home::InkOf;
using home::Stroke;

// The order here is the row order of the sheets and of the table's "directions" list, so an
// entry's index is its row. MakeCharacterSheets counts on it too, taking row 6 as south-east.
// Angles start at south and pass east at 90, north at 180 and west at 270.
const Direction* Directions() {
    static const Direction d[8] = {{"South", 0},      {"North", 180},     {"East", 90},
                                   {"West", 270},     {"NorthEast", 135}, {"NorthWest", 225},
                                   {"SouthEast", 45}, {"SouthWest", 315}};
    return d;
}

// Built once, on the first call, and constant afterwards, which lets MakeCharacters keep pointers
// to the elements in its jobs. The order matters: the position in this list becomes the
// character's "type" number in the table.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks = [] {
        std::vector<Look> v;
        Look zado;  // the baker: orange bun with a tansy flower, yellow dress and white apron
        zado.name = "Zado";
        zado.skin = Hex(0xFFD9BE), zado.hair = Hex(0xE0703A), zado.top = Hex(0xFFD45A),
        zado.top2 = Hex(0xFFFFFF);
        zado.bottom = Hex(0xFFC23A), zado.shoes = Hex(0x8A5A3A), zado.accent = Hex(0xE85A6A),
        zado.eye = Hex(0x3A2418);
        zado.hairStyle = Hair::Bun, zado.outfit = Outfit::ApronDress, zado.flower = true, zado.lashes = true;
        // Kept as a plain number, apart from the drawing colours: NameTag tints the banner with it
        // and Colour writes it to the table.
        zado.colour = 0xFFB84A;
        v.push_back(zado);
        Look phil;  // tall and slim: dark quiff, striped blue shirt, red neck scarf
        phil.name = "Phillipe";
        // Only proportions that differ from the defaults of Look are set, here and for the others.
        phil.height = 1.1, phil.legLen = 0.26, phil.torsoH = 0.22, phil.torsoW = 0.11;
        phil.skin = Hex(0xE8B890), phil.hair = Hex(0x4A2E22), phil.top = Hex(0x6CB8E8),
        phil.top2 = Hex(0xFFFFFF);
        phil.bottom = Hex(0x2E3E6A), phil.shoes = Hex(0x4A3A30), phil.accent = Hex(0xE8434C),
        phil.eye = Hex(0x2A1C14);
        phil.hairStyle = Hair::Quiff, phil.outfit = Outfit::ShirtTrousers, phil.scarf = true;
        phil.colour = 0x5AA8E8;
        v.push_back(phil);
        Look dog;  // a shaggy white sheepdog with grey ears and a red collar
        dog.name = "Sheepie";
        dog.dog = true, dog.headR = 0.12;
        dog.skin = Hex(0xF8F4EC), dog.hair = Hex(0x9A948E), dog.top = Hex(0xF6F1E8), dog.top2 = Hex(0xFFFFFF);
        // The bottom copies the top colour, so top has to be assigned first.
        dog.bottom = dog.top, dog.shoes = Hex(0xD8CFC2), dog.accent = Hex(0xE8434C), dog.eye = Hex(0x2A2222);
        dog.colour = 0xB8B0A8;
        v.push_back(dog);
        Look xav;  // stout in a purple suit, bowler hat, grey moustache
        xav.name = "Xavier";
        xav.legLen = 0.18, xav.belly = 0.05, xav.torsoH = 0.22;
        xav.skin = Hex(0xF6D0BC), xav.hair = Hex(0xB8B4B0), xav.top = Hex(0x7A4AA8), xav.top2 = Hex(0xFFFFFF);
        xav.bottom = Hex(0x5A3A80), xav.shoes = Hex(0x2A2226), xav.accent = Hex(0x4FB84A),
        xav.eye = Hex(0x2A1C14);
        xav.hairStyle = Hair::Side, xav.outfit = Outfit::Suit, xav.moustache = true, xav.bowler = true;
        xav.colour = 0x8A5AC8;
        v.push_back(xav);
        Look sarah;  // small and quick: brown ponytail, green hoodie, jeans, red sneakers
        sarah.name = "Sarah";
        sarah.height = 0.88;
        sarah.skin = Hex(0xFFDCC4), sarah.hair = Hex(0x8A5A36), sarah.top = Hex(0x6CC05A),
        sarah.top2 = Hex(0xFFFFFF);
        sarah.bottom = Hex(0x4A6AA8), sarah.shoes = Hex(0xE8434C), sarah.accent = Hex(0xFFD84A),
        sarah.eye = Hex(0x3A2418);
        sarah.hairStyle = Hair::Ponytail, sarah.outfit = Outfit::Hoodie, sarah.freckles = true,
        sarah.lashes = true;
        sarah.colour = 0x5CC24E;
        v.push_back(sarah);
        Look vero;  // tall and elegant: a cloud of dark curls, a long magenta gown, pearls
        vero.name = "Veronica";
        vero.height = 1.08, vero.torsoW = 0.11;
        vero.skin = Hex(0xB87A58), vero.hair = Hex(0x2A1E24), vero.top = Hex(0xD8408A),
        vero.top2 = Hex(0xFFFFFF);
        vero.bottom = Hex(0xD8408A), vero.shoes = Hex(0x8A2A5A), vero.accent = Hex(0xFFB8D8),
        vero.eye = Hex(0x1E1418);
        vero.hairStyle = Hair::Curls, vero.outfit = Outfit::Gown, vero.lashes = true;
        vero.colour = 0xE85AA0;
        v.push_back(vero);
        return v;
    }();
    return looks;
}

// ---- Clips ------------------------------------------------------------------------------------------

namespace {

// A sine that completes one cycle in the given number of frames, so a clip of that length, or a
// whole multiple of it, loops without a jump. Wave(2, 8) is the peak, 1, and Wave(4, 8) is back at
// 0. The offset is a fraction of a cycle: 0.25 starts at the peak.
double Wave(int frame, int frames, double offset = 0) {
    return std::sin(2 * kPi * (double(frame) / frames + offset));
}

// Slow breathing, with body, arms and tail all on the same eight-frame wave. Talk and most of the
// characters' own clips start from this pose and override parts of it, so a change here shows in
// those as well.
Pose Idle(const Look& l, int i) {
    Pose p;
    p.squash = 1 + 0.015 * Wave(i, 8);
    p.bob = 0.004 * Wave(i, 8);
    p.swingL = 0.05 * Wave(i, 8), p.swingR = -0.05 * Wave(i, 8);
    p.raiseL = p.raiseR = 0.12;
    // A blink lasting one frame of the eight.
    p.eyes = i == 6 ? 0.1 : 1;
    p.tail = l.dog ? 0.5 * Wave(i, 8) : 0;
    return p;
}

Pose Walk(const Look& l, int i) {
    Pose p;
    // The divisor is a double because integer division would leave the phase at 0. It runs from 0
    // to 0.875, and the next frame would be the first again.
    p.phase = i / 8.0;
    p.stride = l.dog ? 0.55 : 0.42;
    // The absolute value gives two rises per cycle, one for each step: -0.006 at frames 0 and 4,
    // and 0.008 at frames 2 and 6.
    p.bob = 0.014 * std::abs(Wave(i, 8)) - 0.006;
    p.swingL = 0.38 * Wave(i, 8), p.swingR = -0.38 * Wave(i, 8);
    p.raiseL = p.raiseR = 0.1;
    p.bendL = p.bendR = 0.25;
    p.lean = 0.05;
    // A quarter cycle ahead of the arms, so the tail is at its widest when the arms pass through
    // the middle.
    p.tail = l.dog ? 0.6 * Wave(i, 8, 0.25) : 0;
    return p;
}

// The closing animation of a furniture upgrade: crouch, jump with arms thrown up, land, ta-da.
Pose FinishUpgrade(const Look& l, int i) {
    Pose p;
    p.smile = 1;
    p.raiseL = p.raiseR = 0.12;
    // Frames 0 to 2 sink step by step, with crouch at 0.3, 0.6 and 0.9 and squash at 0.96, 0.92
    // and 0.88.
    if (i < 3) {
        p.crouch = 0.3 * (i + 1);
        p.squash = 1 - 0.04 * (i + 1);
        p.raiseL = p.raiseR = 0.4;
        p.swingL = p.swingR = -0.4;
    } else if (i < 8) {
        // t goes from 0 at frame 3 to 1 at frame 7, so the sine leaves the ground and returns to
        // it within this branch. The top, 0.2, is at frame 5.
        const double t = (i - 3) / 4.0;
        p.jump = 0.2 * std::sin(kPi * t);
        p.raiseL = p.raiseR = 2.6;
        p.mouth = 0.7;
        p.eyes = 0.1;
        p.sparkle = i >= 4;
        p.tail = l.dog ? 0.8 * Wave(i, 4) : 0;
    } else if (i < 9) {
        // Frame 8 alone is the landing: a shallower crouch, with the arms already on their way
        // down.
        p.crouch = 0.4;
        p.squash = 0.93;
        p.raiseL = p.raiseR = 1.6;
        p.sparkle = true;
    } else {
        // The arms rise a little over the last three frames, 2.3, 2.4 and 2.5. The clip does not
        // loop, so it ends on the highest of them.
        p.raiseL = p.raiseR = 2.3 + 0.1 * (i - 9);
        p.bendL = p.bendR = -0.3;
        p.mouth = 0.5;
        p.sparkle = true;
        p.tail = l.dog ? 0.8 * Wave(i, 3) : 0;
    }
    return p;
}

Pose Talk(const Look& l, int i) {
    Pose p = Idle(l, i);
    // Undoes the blink that Idle puts in frame 6. The other clips built on Idle that set the eyes
    // replace it in the same way.
    p.eyes = 1;
    // Opens on odd frames and nearly closes on even ones, giving four syllables per loop.
    p.mouth = (i % 2) ? 0.55 : 0.15;
    p.raiseR = 0.5 + 0.35 * Wave(i, 8);
    p.swingR = 0.7;
    p.bendR = 0.9;
    p.headTilt = 0.05 * Wave(i, 8);
    p.smile = 0.6;
    return p;
}

Pose Cheer(const Look& l, int i) {
    Pose p;
    // Two hops per loop, at their highest, 0.09, in frames 2 and 6. The feet are down in frames 0
    // and 4, the same frames in which the next line squashes the body.
    p.jump = 0.09 * std::abs(Wave(i, 8));
    p.squash = i % 4 == 0 ? 0.95 : 1.0;
    // A period of four frames makes the arms pump twice per loop, in step with the hops.
    p.raiseL = p.raiseR = 2.6 + 0.2 * Wave(i, 4);
    p.mouth = 0.75;
    p.eyes = 0.1;
    p.smile = 1;
    p.tail = l.dog ? 0.9 * Wave(i, 4) : 0;
    return p;
}

Pose Surprised(const Look& l, int i) {
    Pose p;
    // A short start upwards: 0.06, 0.12, 0.04, then on the ground from frame 3.
    p.jump = i < 2 ? 0.06 * (i + 1) : i < 3 ? 0.04 : 0;
    p.lean = -0.12;
    p.raiseL = p.raiseR = 1.2;
    p.swingL = p.swingR = 0.8;
    p.bendL = p.bendR = 1.4;
    p.mouth = 0.8;
    p.brows = -0.6;
    p.sweat = i >= 2;
    p.tail = l.dog ? 0.1 : 0;
    p.headTilt = l.dog ? -0.2 : 0;
    return p;
}

Pose Sad(const Look& l, int i) {
    Pose p;
    p.headTilt = l.dog ? 0.35 : 0.25;
    p.lean = 0.08;
    // The wave has six frames to match the length of this clip; the two must be changed together.
    p.squash = 0.97 + 0.01 * Wave(i, 6);
    p.raiseL = p.raiseR = 0.05;
    p.eyes = 0.55;
    p.smile = -0.8;
    p.brows = -1;
    p.tear = i >= 2;
    p.crouch = l.dog ? 0.3 : 0;
    return p;
}

}  // namespace

// Returns the seven shared clips plus one chosen by name; a look with any other name gets just the
// shared ones. MakeCharacters calls this once for the sheets and again for the table, so both
// calls must give the same list. Clip names become part of the file names and the keys in the
// table, and the frame counts have to suit the periods used in the pose functions.
std::vector<Clip> ClipsFor(const Look& look) {
    std::vector<Clip> c = {
        {"idle1", 8, 6, true, Idle},
        {"walk", 8, 10, true, Walk},
        {"FinishUpgrade1", 12, 12, false, FinishUpgrade},
        {"talk", 8, 8, true, Talk},
        {"cheer", 8, 10, true, Cheer},
        {"surprised", 6, 10, false, Surprised},
        {"sad", 6, 6, true, Sad},
    };
    const std::string name = look.name;
    if (name == "Zado")
        c.push_back({"paint", 8, 8, true, [](const Look& l, int i) {
                         Pose p = Idle(l, i);
                         p.eyes = 1;
                         p.brush = true;
                         p.raiseR = 0.35;
                         // Sweeps the brush arm between 0.65 and 1.55, one stroke back and forth
                         // per loop.
                         p.swingR = 1.1 + 0.45 * Wave(i, 8);
                         p.bendR = 0.5;
                         p.smile = 0.8;
                         p.lean = 0.06;
                         return p;
                     }});
    else if (name == "Phillipe")
        c.push_back({"wave", 8, 8, true, [](const Look& l, int i) {
                         Pose p = Idle(l, i);
                         p.eyes = 1;
                         p.raiseR = 2.5;
                         // The forearm swings to both sides of straight, twice per loop, while the
                         // raised upper arm stays still.
                         p.bendR = -0.45 * Wave(i, 4);
                         p.smile = 1;
                         p.mouth = 0.3;
                         return p;
                     }});
    else if (name == "Sheepie")
        c.push_back({"howl", 8, 6, true, [](const Look& l, int i) {
                         Pose p = Idle(l, i);
                         p.headTilt = -0.9;
                         p.mouth = 0.7 + 0.2 * Wave(i, 8);
                         p.eyes = 0.1;
                         p.crouch = 0.5;
                         // Stops the wag that Idle gives the dog.
                         p.tail = 0;
                         return p;
                     }});
    else if (name == "Xavier")
        c.push_back({"laugh", 8, 10, true, [](const Look& l, int i) {
                         Pose p = Idle(l, i);
                         p.lean = -0.14;
                         p.handsOnHips = true;
                         p.mouth = i % 2 ? 0.9 : 0.6;
                         p.eyes = 0.1;
                         p.brows = 1;
                         // Replaces the slow breathing of Idle with a shake twice as fast and
                         // twice as strong, and the bob below follows the same beat.
                         p.squash = 1 + 0.03 * Wave(i, 4);
                         p.bob = 0.01 * Wave(i, 4);
                         return p;
                     }});
    else if (name == "Sarah")
        c.push_back({"sneak", 8, 8, true, [](const Look& l, int i) {
                         // Builds on Walk to keep its leg phase and bob, then shortens the stride
                         // from 0.42 to 0.28 and bends the body low.
                         Pose p = Walk(l, i);
                         p.stride = 0.28;
                         p.crouch = 0.45;
                         p.lean = 0.22;
                         // Both arms are held forward around 0.9 and sway against each other by
                         // just 0.1, in place of the wide swing of Walk.
                         p.swingL = 0.9 + 0.1 * Wave(i, 8), p.swingR = 0.9 - 0.1 * Wave(i, 8);
                         p.bendL = p.bendR = 1.3;
                         p.brows = -0.3;
                         p.smile = 0.2;
                         return p;
                     }});
    else if (name == "Veronica")
        c.push_back({"scoff", 6, 6, true, [](const Look& l, int i) {
                         Pose p = Idle(l, i);
                         p.armsCrossed = true;
                         p.headTurn = 0.45;
                         p.headTilt = -0.15;
                         p.eyes = 0.55;
                         p.smile = -0.2;
                         p.brows = 0.3;
                         return p;
                     }});
    return c;
}

// ---- Sheets and the table ---------------------------------------------------------------------------

namespace {

// One sheet to draw. The look is a pointer into the static list of Looks, while the clip is a copy
// because ClipsFor returns a temporary list.
struct SheetJob {
    const Look* look;
    Clip clip;
};

// The path has no extension: DrawSheet saves the image under it and adds the sidecar's suffix, and
// the table stores it for readers. The walk of Zado gives Sprites/Characters/Zado/Zado_walk.
std::string SheetPath(const Look& l, const std::string& clip) {
    return std::string("Sprites/Characters/") + l.name + "/" + l.name + "_" + clip;
}

// Draws a clip as a grid with one column per frame and one row per direction, then writes the
// image and its sidecar. The pose depends on the look and frame alone, so the eight cells of a
// column show the same moment from different angles.
void DrawSheet(const Output& out, const Look& l, const Clip& clip) {
    const int fw = int(std::lround(kFrameW * kPpu)), fh = int(std::lround(kFrameH * kPpu));
    Image img(fw * clip.frames, fh * 8);
    cairo_t* cr = img.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int row = 0; row < 8; ++row)
        for (int f = 0; f < clip.frames; ++f) {
            cairo_save(cr);
            // Clipped to the cell in pixels, before the axes change, so a raised arm or a jump
            // cannot spill into the next frame.
            cairo_rectangle(cr, f * fw, row * fh, fw, fh);
            cairo_clip(cr);
            // Moves the origin to the feet. Image y runs downwards while kFeetY is measured up
            // from the bottom of the frame, hence the subtraction.
            cairo_translate(cr, f * fw + kFeetX * kPpu, row * fh + (kFrameH - kFeetY) * kPpu);
            // From here on the units are world units with y pointing up, which is what the
            // negative scale is for.
            cairo_scale(cr, kPpu, -kPpu);
            DrawFigure(cr, l, clip.pose(l, f), Directions()[row].degrees);
            cairo_restore(cr);
        }
    const std::string path = SheetPath(l, clip.name);
    home::SaveIndexed(out, img, path);
    std::ofstream s(out.resources / (path + ".sprite.json"));
    s << nlohmann::ordered_json{{"pixelsPerUnit", kPpu},
                                {"pivot", {kFeetX / kFrameW, kFeetY / kFrameH}},
                                {"grid", {{"columns", clip.frames}, {"rows", 8}}}}
             .dump()
      << "\n";
    // Tested after writing, so a file that could not be opened and a write that failed are both
    // caught here.
    if (!s) throw std::runtime_error("cannot write " + path + ".sprite.json");
}

// The drop shadow under every character (scaled per character by the table).
std::string Shadow(const Output& out) {
    home::WorldCanvas c(-0.3, -0.12, 0.3, 0.12, kPpu);
    home::FloorShadow(c.cr(), 0, 0, 0.28, 0.1, 0.45);
    return c.Save(out, "Sprites/Characters/shadow", false).path;
}

// The puffs of the dark cloud around a fully darkened character: four frames for the particles.
std::string DarkCloud(const Output& out) {
    const int size = 96;
    Image img(size * 4, size);
    cairo_t* cr = img.cr();
    for (int f = 0; f < 4; ++f) {
        // A fixed seed per frame gives the same puffs on every run, yet makes the four frames
        // differ from each other.
        Rng rng(900 + f);
        for (int k = 0; k < 6; ++k) {
            // A puff stays inside its own cell without clipping: at most 18 off centre plus a
            // radius of 24 is 42, and the cell reaches 48 to each side.
            const double x = f * size + size / 2.0 + rng.Uniform(-18, 18),
                         y = size / 2.0 + rng.Uniform(-14, 14);
            const double r = rng.Uniform(14, 24);
            // The inner point sits up and to the left of the centre, which puts the lighter spot
            // there and makes the puff look round.
            cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(p, 0, 0.32, 0.24, 0.38, 0.95);
            cairo_pattern_add_color_stop_rgba(p, 0.7, 0.2, 0.14, 0.26, 0.8);
            // Fades to fully transparent at the rim, so overlapping puffs blend with no hard edge.
            cairo_pattern_add_color_stop_rgba(p, 1, 0.16, 0.1, 0.2, 0);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            // The context holds its own reference to the pattern, so this releases just the one
            // made above.
            cairo_pattern_destroy(p);
        }
    }
    const std::string path = "Sprites/Characters/dark_cloud";
    out.Save(img, path);
    std::ofstream s(out.resources / (path + ".sprite.json"));
    s << nlohmann::ordered_json{{"pixelsPerUnit", 100}, {"grid", {{"columns", 4}, {"rows", 1}}}}.dump()
      << "\n";
    return path;
}

// A name banner for the dialogue portraits, in the character's colour (the popup writes the name on it).
std::string NameTag(const Output& out, const Look& l) {
    Image img(280, 72);
    cairo_t* cr = img.cr();
    const Rgb c = Hex(l.colour);
    // Draws the two ribbon tails as mirror images, with k as the sign. The left one runs from x =
    // 10 to 44 with its notch at 22, the right one from 270 to 236 with its notch at 258.
    for (int k = -1; k <= 1; k += 2) {
        cairo_new_path(cr);
        const double x = k < 0 ? 10 : 270;
        cairo_move_to(cr, x, 22);
        cairo_line_to(cr, x + k * -34, 22);
        cairo_line_to(cr, x + k * -34, 62);
        cairo_line_to(cr, x, 62);
        cairo_line_to(cr, x + k * -12, 42);
        cairo_close_path(cr);
        SetColour(cr, Darker(c, 0.2));
        // Keeps the path after filling so that the stroke below can outline the same shape.
        cairo_fill_preserve(cr);
        SetColour(cr, InkOf(c));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Painted after the tails: the banner spans x = 30 to 250 and covers their inner ends.
    RoundedRect(cr, 30, 8, 220, 50, 14);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 58);
    AddStop(p, 0, Lighter(c, 0.2));
    AddStop(p, 1, Darker(c, 0.06));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, InkOf(c));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A translucent white strip near the top edge, as a gloss.
    RoundedRect(cr, 40, 14, 200, 12, 6);
    SetColour(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    const std::string path = std::string("Sprites/Characters/NameTags/") + l.name;
    out.Save(img, path);
    std::ofstream s(out.resources / (path + ".sprite.json"));
    s << nlohmann::ordered_json{{"border", {40, 12, 40, 12}}}.dump() << "\n";
    return path;
}

// Gives the table a list of red, green, blue and an alpha that is fixed at 1.
nlohmann::ordered_json Colour(uint32_t hex) {
    const Rgb c = Hex(hex);
    return {home::Round3(c.r), home::Round3(c.g), home::Round3(c.b), 1.0};
}

}  // namespace

// Draws the sheets, the shared sprites, the portraits and the name tags, and writes the table
// last, with the paths they were saved under. MakeCharacterSheets reads that table afterwards.
void MakeCharacters(const Output& out) {
    std::vector<SheetJob> jobs;
    for (const Look& l : Looks())
        for (const Clip& c : ClipsFor(l)) jobs.push_back({&l, c});
    // Six looks with eight clips each make 48 jobs. They can run side by side because each draws
    // on its own image and writes to paths made from its own look and clip names.
    home::ParallelFor(jobs.size(), [&](size_t i) { DrawSheet(out, *jobs[i].look, jobs[i].clip); });

    // The ordered type keeps the keys in the order they are added here, so the file lists the
    // characters as Looks does.
    nlohmann::ordered_json j;
    j["about"] =
        "The six story characters: a sheet per clip, one row per direction in the order of "
        "\"directions\" (CharacterOrientation South 1 .. SouthWest 8), frames left to right; the sheet's "
        "sidecar gives the grid, pixels per unit and the pivot at the feet. bubblePoint is where a "
        "speech bubble points (units above the feet). See docs/design/home-art.md.";
    j["pixelsPerUnit"] = kPpu;
    j["frameSize"] = {int(std::lround(kFrameW * kPpu)), int(std::lround(kFrameH * kPpu))};
    j["pivot"] = {kFeetX / kFrameW, kFeetY / kFrameH};
    auto dirs = nlohmann::ordered_json::array();
    for (int i = 0; i < 8; ++i) dirs.push_back(Directions()[i].name);
    j["directions"] = dirs;
    j["shadow"] = Shadow(out);
    j["darkCloud"] = DarkCloud(out);
    nlohmann::ordered_json portraits;
    // Fills the list of portraits by character name, so it has to come before the loop below that
    // copies each entry.
    MakePortraits(out, portraits);
    nlohmann::ordered_json chars;
    int type = 0;
    for (const Look& l : Looks()) {
        nlohmann::ordered_json c;
        // Numbered from 0 in the order of Looks, so inserting a character anywhere but at the end
        // renumbers those after it.
        c["type"] = type++;
        c["color"] = Colour(l.colour);
        c["nameTag"] = NameTag(out, l);
        // Taller and stouter people get a larger shadow: a belly of 0.05, as for Xavier, adds a
        // tenth. The dog has a fixed value.
        c["shadowScale"] = l.dog ? 1.25 : l.height * (1 + 2 * l.belly);
        // Just above the head for people, so Phillipe at height 1.1 gets 1.122; the dog uses its
        // own fixed height.
        c["bubblePoint"] = {0.0, home::Round3(l.dog ? 0.55 : 1.02 * l.height)};
        c["agent"] = {{"radius", l.dog ? 0.26 : 0.2}, {"speed", l.dog ? 1.5 : 1.15}, {"acceleration", 8.0}};
        nlohmann::ordered_json clips;
        for (const Clip& clip : ClipsFor(l))
            clips[clip.name] = {{"sheet", SheetPath(l, clip.name)},
                                {"frames", clip.frames},
                                {"fps", clip.fps},
                                {"loop", clip.loop},
                                {"length", home::Round3(clip.frames / clip.fps)}};
        c["clips"] = clips;
        c["portraits"] = portraits[l.name];
        chars[l.name] = c;
    }
    j["characters"] = chars;
    home::WriteTable(out.resources / "Sprites/Characters/Characters.json", j);
}

}  // namespace art::chars
