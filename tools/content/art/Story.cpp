// The story's pictures: the nine story visuals ("Visuals/<VisualType>"), the chapter pictures
// ("ChapterTransitions/<name>"), the new-area pictures, the subtask icons and the cutscene stills. Each
// scene is composed from the written map pieces, seen close, with the characters posed in front of them
// by the same rig as their sprite sheets, so the pictures match the map the player knows.
#include "Story.h"

#include "Symbols.h"

#include <algorithm>
#include <array>

namespace art::story {

using home::Box;
using home::Cylinder;
using home::FloorShadow;
using home::Ink;
using home::InkOf;
using home::Stroke;

namespace {

// At a scale of 250 pixels per world unit, this size shows about 5.5 x 3.1 units of the map. A
// scene's framing therefore depends on both its ppu and these constants: changing them crops or
// widens the shots.
constexpr int kVisualW = 1366, kVisualH = 768;  // full screen at the design resolution
constexpr int kStillW = 1280, kStillH = 720;    // a cutscene still: room to pan over the 1024 x 576 video
constexpr int kAreaW = 900, kAreaH = 520;
constexpr int kIcon = 192;

// Linear search by exact name. An unknown name throws, so a misspelt actor stops the run with its
// name in the message instead of leaving a picture with someone missing.
const chars::Look& LookOf(const std::string& name) {
    for (const chars::Look& l : chars::Looks())
        if (name == l.name) return l;
    throw std::runtime_error("no character " + name);
}

// Picks the clip from those this look has and lets it compute the pose. The frame wraps at the
// clip's length, so frame 6 of a 4-frame clip gives frame 2, and a scene can't run past the end. A
// clip the look doesn't have throws with both names.
chars::Pose PoseOf(const chars::Look& look, const std::string& clip, int frame) {
    for (const chars::Clip& c : chars::ClipsFor(look))
        if (c.name == clip) return c.pose(look, frame % c.frames);
    throw std::runtime_error(std::string(look.name) + " has no clip " + clip);
}

// Expects the world-unit, y-up matrix that Render sets. The clip's pose is taken first and the
// scene's adjust runs on it afterwards, so whatever adjust sets wins over the clip. The
// translation comes before the scaling, so a.x and a.y stay in map units whatever the actor's own
// scale is.
void DrawActor(cairo_t* cr, const Actor& a) {
    const chars::Look& look = LookOf(a.name);
    chars::Pose p = PoseOf(look, a.clip, a.frame);
    if (a.adjust) a.adjust(p);
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    cairo_scale(cr, a.scale, a.scale);
    // The shadow is laid before the rotation, so it stays flat on the ground, and it is left out
    // for a figure that lies down. A dog gets a wider one, 0.3 against 0.21.
    if (a.lie == 0) FloorShadow(cr, 0, 0.01, look.dog ? 0.3 : 0.21, 0.07, 0.3);
    // Radians. With y up, a quarter turn (kPi / 2) carries the figure's upward direction to -x, so
    // a sleeper's head points left.
    cairo_rotate(cr, a.lie);
    chars::DrawFigure(cr, look, p, a.degrees);
    cairo_restore(cr);
}

// Works in a square from -1 to 1 stretched over the picture, which turns the round gradient into
// an ellipse of the picture's own shape. The darkening starts at 0.55. The middle of an edge, at
// 1, gets half of strength, and a corner, at 1.41, gets about 96% of it. It paints with the
// context's current operator, so callers must have put that back to OVER.
void Vignette(cairo_t* cr, double w, double h, double strength) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1.45);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.22, 0.12, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.22, 0.12, 0.05, strength);
    cairo_rectangle(cr, -1, -1, 2, 2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A four-pointed glint in picture pixels.
void Glint(cairo_t* cr, double x, double y, double r, Rgb c = Hex(0xFFF2B0), double alpha = 1) {
    // The inner radius is 0.28 of the outer one, which gives four thin points.
    Star(cr, x, y, r, r * 0.28, 4, 0);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

}  // namespace

// Turns a map point into picture pixels, with the origin at the top left and y down. It is the
// same mapping Render uses, so overlays can aim at things on the map. With cx -1.25, cy 3.15, ppu
// 340 and a 1366 x 768 picture, the point (-1.2, 3.4) lands at x = 683 + 0.05 * 340 = 700 and y =
// 384 - 0.25 * 340 = 299.
std::pair<double, double> OnPicture(const Scene& sc, int w, int h, double x, double y) {
    const double left = sc.cx - w / 2.0 / sc.ppu, top = sc.cy + h / 2.0 / sc.ppu;
    return {(x - left) * sc.ppu, (top - y) * sc.ppu};
}

// Builds the picture from back to front: map, behind, actors, front, evening or night light,
// overlay, vignette. The callbacks behind and front draw in world units with y up, while overlay
// draws in pixels with y down. The map and the scene are only read, so several pictures can be
// rendered from one map at once.
std::unique_ptr<Image> Render(const Output& out, const nlohmann::json& map, const Scene& sc, int w, int h) {
    const double left = sc.cx - w / 2.0 / sc.ppu, top = sc.cy + h / 2.0 / sc.ppu;
    // The map gets an image of its own so that the blur softens it alone. The characters and props
    // are drawn later on the second image and stay sharp.
    Image bg(w, h);
    cairo_t* b = bg.cr();
    SetColour(b, Hex(0x9CC46E));  // the lawn, under anything the map leaves open
    cairo_paint(b);
    home::ComposeMap(b, out, map, sc.ppu, sc.versions, false, left, top);
    // A band recomposes the map with other piece versions, clipped to a strip from x0 to x1 over
    // the full height. The view is unchanged, so the pieces line up at the seam. Where bands
    // overlap, the later one covers the earlier.
    for (const Scene::Band& band : sc.bands) {
        cairo_save(b);
        cairo_rectangle(b, (band.x0 - left) * sc.ppu, 0, (band.x1 - band.x0) * sc.ppu, h);
        cairo_clip(b);
        home::ComposeMap(b, out, map, sc.ppu, band.versions, false, left, top);
        cairo_restore(b);
    }
    // Comes after the bands, so their seams are softened along with the rest. The radius is cut to
    // a whole number.
    if (sc.blur > 0) Blur(bg, int(sc.blur), 3);

    auto img = std::make_unique<Image>(w, h);
    cairo_t* cr = img->cr();
    cairo_set_source_surface(cr, bg.surface(), 0, 0);
    cairo_paint(cr);
    cairo_save(cr);
    // Maps the world point (left, top) to pixel (0, 0) and flips y. From here to the matching
    // restore, lengths, line widths included, are in world units: 0.025 at 300 pixels per unit is
    // a 7.5 pixel line.
    cairo_translate(cr, -left * sc.ppu, top * sc.ppu);
    cairo_scale(cr, sc.ppu, -sc.ppu);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (sc.behind) sc.behind(cr);
    // Pointers are sorted instead of the actors, since the scene is const and copying an Actor
    // would copy its adjust function too.
    std::vector<const Actor*> order;
    for (const Actor& a : sc.actors) order.push_back(&a);
    // A larger y is further back and is drawn first, so those nearer the viewer cover those
    // behind. An actor at -4.5 covers one at -3.6, whatever their order in the list. With equal y
    // the stable sort keeps the list's order and the later one ends on top.
    std::stable_sort(order.begin(), order.end(), [](const Actor* a, const Actor* b) { return a->y > b->y; });
    for (const Actor* a : order) DrawActor(cr, *a);
    if (sc.front) sc.front(cr);
    cairo_restore(cr);

    // Time 0 is plain day and skips this block. 1 is evening and 2 is night, and the same number
    // picks the entry of the map's cycle.
    if (sc.time > 0) {
        const auto& cycle = map["timeOfDay"]["cycle"][sc.time];
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgba(cr, cycle["tint"][0], cycle["tint"][1], cycle["tint"][2], cycle["tint"][3]);
        // Multiplying darkens and colours what is already drawn, characters and props included.
        // The operator goes back to OVER straight away so that it doesn't leak into later drawing.
        cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        const char* key = sc.time == 1 ? "evening" : "night";
        // The fades and lamp glows are added after the tint. Drawn before it, they would be
        // darkened with everything else and no longer read as light.
        for (const auto& f : map["timeOfDay"]["fades"])
            home::DrawSprite(cr, out, f["sprite"], f["position"][0], f["position"][1], sc.ppu, left, top,
                             f[key], CAIRO_OPERATOR_ADD);
        for (const auto& l : map["lamps"])
            home::DrawSprite(cr, out, l["glow"], l["position"][0], l["position"][1], sc.ppu, left, top,
                             sc.time == 1 ? 0.5 : 0.7, CAIRO_OPERATOR_ADD);
    }
    // Runs after the tint, so the moon, the Z letters and the torch beam keep their own colours at
    // night. The vignette still falls over them.
    if (sc.overlay) sc.overlay(cr, w, h);
    Vignette(cr, w, h, sc.time == 2 ? 0.5 : 0.32);
    return img;
}

namespace {

// ---- Props, in world units on the map (y up) ---------------------------------------------------------

void Suitcase(cairo_t* cr, double x, double y, Rgb colour) {
    // Here x is the middle of the case and y its bottom edge on the ground.
    FloorShadow(cr, x, y + 0.05, 0.22, 0.05, 0.3);
    // cairo_arc draws a line from a current point to the start of the arc, so the path is cleared
    // first. With y up, 0 to kPi is the upper half of the circle, the handle.
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 0.3, 0.06, 0, kPi);
    Stroke(cr, Hex(0x6B4226), 0.025);
    Box(cr, x, y, 0.36, 0.12, 0.28, colour, 0.04);
    for (double sx : {-0.1, 0.1}) {
        cairo_rectangle(cr, x + sx - 0.015, y, 0.03, 0.28);
        SetColour(cr, Darker(colour, 0.35));
        cairo_fill(cr);
    }
    cairo_arc(cr, x + 0.04, y + 0.15, 0.045, 0, 2 * kPi);  // a travel sticker
    Ink(cr, Hex(0xFFE07A), 0.008);
}

// A heap of worn boxes and junk, drawn in front of whoever is stuck in it.
void JunkPile(cairo_t* cr, double x, double y) {
    // Drawn from back to front within the heap: two boxes on the ground, a third on top, then
    // tape, plank and cobweb. The sizes are fixed, so only its place can be chosen.
    FloorShadow(cr, x, y + 0.12, 0.62, 0.14, 0.3);
    const Rgb card = Hex(0xC49A6C), card2 = Hex(0xB08658);
    Box(cr, x - 0.34, y, 0.42, 0.26, 0.3, card);
    Box(cr, x + 0.3, y + 0.02, 0.46, 0.24, 0.26, card2);
    // The origin moves to the middle of the box's base before the turn, so the box tilts in place.
    // Turning about the map's origin would swing it away from the heap.
    cairo_save(cr);
    cairo_translate(cr, x - 0.05, y + 0.27);
    cairo_rotate(cr, -0.18);
    Box(cr, 0, 0, 0.38, 0.22, 0.24, Hex(0xD2AC7E));
    cairo_restore(cr);
    // Tape across the tops and a leaning plank.
    for (double tx : {x - 0.34, x + 0.3}) {
        cairo_move_to(cr, tx, y + 0.3);
        cairo_line_to(cr, tx, y + 0.56);
    }
    Stroke(cr, Hex(0xE8D9B8), 0.03, 0.8);
    // The plank stands at x + 0.55 and leans left on the heap. Turned by 0.35 radians, its 0.72
    // length puts the top about 0.25 further left and 0.68 up.
    cairo_save(cr);
    cairo_translate(cr, x + 0.55, y + 0.02);
    cairo_rotate(cr, 0.35);
    cairo_rectangle(cr, -0.04, 0, 0.08, 0.72);
    Ink(cr, Hex(0x9A8068));
    cairo_restore(cr);
    home::Cobweb(cr, x - 0.55, y + 0.3, 0.14, 1, 1);
}

void PaintBucket(cairo_t* cr, double x, double y, Rgb paint) {
    FloorShadow(cr, x, y + 0.06, 0.14, 0.05, 0.3);
    Cylinder(cr, x, y, 0.1, 0.045, 0.18, Hex(0xC8CED4));
    // The paint's surface is a unit circle squeezed into an ellipse at the top of the cylinder,
    // 0.085 wide against the bucket's 0.1, so a metal rim stays visible. The path survives the
    // restore, because cairo_save doesn't cover it.
    cairo_save(cr);
    cairo_translate(cr, x, y + 0.045 + 0.18);
    cairo_scale(cr, 0.085, 0.036);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, paint);
    cairo_fill(cr);
    cairo_move_to(cr, x + 0.05, y + 0.21);  // a drip down the side
    cairo_curve_to(cr, x + 0.06, y + 0.16, x + 0.045, y + 0.12, x + 0.055, y + 0.09);
    Stroke(cr, paint, 0.025);
    cairo_new_path(cr);
    cairo_arc(cr, x, y + 0.2, 0.1, 0.2, kPi - 0.2);
    Stroke(cr, Hex(0x7A8088), 0.012);
}

// A lumpy blanket over a sleeper lying along x from x0 to x1 at height y.
void Blanket(cairo_t* cr, double x0, double x1, double y, Rgb colour) {
    // The outline is highest near x0, at about y + 0.22, and falls to y + 0.14 just before x1. So
    // x0 has to be the shoulder end and x1 the feet. The control points are measured from both
    // ends, which ties the shape to a length near the 0.74 it is used with.
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y - 0.02);
    cairo_curve_to(cr, x0 - 0.04, y + 0.12, x0 + 0.1, y + 0.24, x0 + 0.25, y + 0.22);
    cairo_curve_to(cr, x0 + 0.45, y + 0.2, x1 - 0.3, y + 0.2, x1 - 0.1, y + 0.14);
    cairo_curve_to(cr, x1, y + 0.1, x1 + 0.02, y + 0.02, x1, y - 0.02);
    cairo_close_path(cr);
    home::InkGradient(cr, y, Darker(colour, 0.12), y + 0.22, Lighter(colour, 0.1));
    for (double px : {x0 + 0.2, x0 + 0.45, x1 - 0.25}) {  // patches
        cairo_rectangle(cr, px, y + 0.04, 0.09, 0.08);
        SetColour(cr, Lighter(colour, 0.3), 0.8);
        cairo_fill(cr);
    }
}

// A ragged hole through a wall, dark inside, with splintered board ends round it.
void WallHole(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Leaves the ragged outline as the current path and paints nothing: the caller fills it or
    // clips to it. The seed is fixed, so two calls with the same arguments give the same outline,
    // which the wall scene relies on.
    Rng rng(41);
    cairo_new_path(cr);
    const int n = 18;
    for (int i = 0; i < n; ++i) {
        // The 18 corners lie at even angles, each pushed to between 0.78 and 1.08 of the radius,
        // so the rim is jagged but doesn't cross itself.
        const double a = 2 * kPi * i / n, k = rng.Uniform(0.78, 1.08);
        const double px = cx + std::cos(a) * rx * k, py = cy + std::sin(a) * ry * k;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void Zs(cairo_t* cr, double x, double y, double size) {
    // In pixels, with y down, so the letters climb to the right while they shrink. At size 64 each
    // step goes 44.8 right and 54.4 up, and the sizes are 64, about 50 and about 36. Text draws
    // them, so a scene that calls this must be marked as text.
    for (int i = 0; i < 3; ++i)
        Text(cr, "Z", x + i * size * 0.7, y - i * size * 0.85, size * (1 - 0.22 * i), LogoFamily(), true,
             Hex(0xF4F0FF), size * 0.09, Hex(0x3A3A70));
}

// Sound rings spreading from a point (picture pixels), towards the upper right.
void Rings(cairo_t* cr, double x, double y, double r0, Rgb c, double angle) {
    // Three arcs, each 1.2 radians wide and centred on angle, grow and fade outwards. With r0 at
    // 40 the radii are 40, 68 and 96 and the opacities 0.9, 0.68 and 0.46. Since y is down here, a
    // negative angle points up.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r0 * (1 + 0.7 * i), angle - 0.6, angle + 0.6);
        Stroke(cr, c, r0 * 0.16, 0.9 - 0.22 * i);
    }
}

// ---- The scenes ----------------------------------------------------------------------------------------

int GardenRenewed(int type) {
    // Piece types below 100 are shown renewed. The others get version 0, the state before renewal.
    return type < 100 ? home::Renewed(type) : 0;
}
int BakeryRenewed(int type) {
    // The limit is 200, not a range from 100, so the types below 100 are renewed here as well.
    return type < 200 ? home::Renewed(type) : 0;
}
int GardenHalfDone(int type) {
    // Renews the odd types below 100, with 17 held back, for a garden that is partly done: 3 is
    // renewed, while 4, 17 and 103 stay at version 0. Type 8 stays at 0 too, and the fence scene
    // changes it separately.
    return type < 100 && type != 8 && type != 17 && type % 2 == 1 ? home::Renewed(type) : 0;
}

// One picture waiting to be drawn. The start of path matters beyond the place it is saved to:
// MakeStory reads the prefix to decide whether the picture gets a chapter frame or is cut to a
// card.
struct Picture {
    std::string path;
    Scene scene;
    int w, h;
    bool text = false;  // lettering uses the shared font cache: drawn on the main thread
    std::string key;    // the name it is listed under
};

std::vector<Picture> Visuals() {
    std::vector<Picture> v;
    // The scene is taken by value and moved into the list, so the caller's s is left as it was.
    // The bare name becomes the key and the prefixed one the path.
    auto add = [&](const char* name, Scene s, bool text = false) {
        v.push_back({std::string("Visuals/") + name, std::move(s), kVisualW, kVisualH, text, name});
    };
    {  // Zado arrives at the run-down café with her suitcase.
        Scene s;
        s.cx = -2.0, s.cy = -1.1, s.ppu = 250, s.blur = 2;
        // An actor is given as name, clip, frame, x, y, degrees and adjust, and may add a scale
        // and a lying angle. The point x, y is where the figure's feet stand on the map.
        s.actors = {{"Zado", "surprised", 3, -1.55, -2.35, 20, nullptr}};
        s.behind = [](cairo_t* cr) { Suitcase(cr, -0.95, -2.42, Hex(0x3E9A96)); };
        add("Intro", s);
    }
    {  // Stuck in the bakery's junk.
        Scene s;
        s.cx = -1.25, s.cy = 3.15, s.ppu = 340, s.blur = 2;
        s.actors = {{"Zado", "surprised", 4, -1.2, 2.3, 15, [](chars::Pose& p) {
                         p.wideEyes = true, p.sweat = true, p.mouth = 0.8, p.brows = -1;
                         p.raiseL = p.raiseR = 2.3, p.bendL = p.bendR = 0.4;
                     }}};
        // Drawn as front, so the pile hides her lower body. Its base at 2.05 lies a little below
        // her feet at 2.3.
        s.front = [](cairo_t* cr) { JunkPile(cr, -1.2, 2.05); };
        // The lambda keeps a copy of the scene as it is on this line, which OnPicture needs for
        // cx, cy and ppu. Set the view before assigning the overlay: a later change to s wouldn't
        // reach the copy, and the marks would drift from the map.
        s.overlay = [s](cairo_t* cr, double w, double h) {
            auto [x, y] = OnPicture(s, int(w), int(h), -1.2, 3.4);
            // Three short strokes fan out above her head. The point lands at (700, 299), so they
            // start at x 640, 700 and 760 and end 40 pixels higher at 620, 700 and 780.
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, x + i * 60, y - 10);
                cairo_line_to(cr, x + i * 80, y - 50);
            }
            Stroke(cr, Hex(0x6B4226), 6, 0.7);
        };
        add("ZadoStuck", s);
    }
    {  // Asleep on the makeshift bed under a patched blanket, at night.
        Scene s;
        s.cx = -4.45, s.cy = 2.35, s.ppu = 360, s.time = 2, s.blur = 1;
        // She stands in the idle pose with eyes shut and is laid on her side by the last value,
        // kPi / 2, head to the left. That non-zero angle also drops the floor shadow.
        s.actors = {{"Zado", "idle1", 0, -4.22, 2.2, 0, [](chars::Pose& p) {
                         p.eyes = 0, p.smile = 0.45, p.mouth = 0.1, p.raiseL = p.raiseR = 0.1;
                     }, 1, kPi / 2}};
        // Must be front: as behind, the blanket would lie under her. It starts at -4.84, the
        // shoulder end, which matches a head pointing left.
        s.front = [](cairo_t* cr) { Blanket(cr, -4.84, -4.1, 2.04, Hex(0x8AA0C8)); };
        s.overlay = [s](cairo_t* cr, double w, double h) {
            // The letters start up and to the left of the sleeper, at about (467, 251) in the
            // picture.
            auto [x, y] = OnPicture(s, int(w), int(h), -5.05, 2.72);
            Zs(cr, x, y, 64);
        };
        // The true marks the picture as holding lettering, which keeps it out of the parallel
        // pass.
        add("ZadoSleep", s, true);
    }
    {  // Xavier at the gate, pleased with himself; Zado wary.
        Scene s;
        s.cx = -1.3, s.cy = -3.7, s.ppu = 260, s.blur = 2;
        // Xavier is listed first but stands nearer the viewer, at -4.5 against -3.6, so Render
        // draws him after Zado.
        s.actors = {{"Xavier", "laugh", 1, -0.55, -4.5, 320, nullptr},
                    {"Zado", "idle1", 2, -2.3, -3.6, 55, [](chars::Pose& p) {
                         p.armsCrossed = true, p.brows = 0.5, p.smile = -0.3, p.halfLid = true;
                     }}};
        add("XavierIntroduction", s);
    }
    {  // Sheepie's head through the hole behind the boards; Zado and Phillipe jump.
        Scene s;
        s.cx = 3.55, s.cy = 0.3, s.ppu = 300, s.blur = 1;
        s.actors = {{"Zado", "surprised", 3, 2.45, -0.7, 35, nullptr},
                    {"Phillipe", "surprised", 3, 4.7, -0.8, 325, nullptr}};
        // Everything about the hole is drawn behind the actors, so Zado and Phillipe stand in
        // front of it.
        s.behind = [](cairo_t* cr) {
            WallHole(cr, 3.6, 0.62, 0.42, 0.36);
            Ink(cr, Hex(0x2E2018), 0.03);
            cairo_save(cr);
            // The first outline was used for the dark fill. The same shape is built again as a
            // clip, so the dog shows inside the hole and nowhere else.
            WallHole(cr, 3.6, 0.62, 0.42, 0.36);
            cairo_clip(cr);
            cairo_save(cr);
            // The figure's base at 0.18 lies below the hole, whose rim reaches down to about 0.23
            // at most. The clip cuts the feet away and the dog seems to look through from behind.
            // DrawFigure is called directly, so there is no floor shadow on the wall.
            cairo_translate(cr, 3.62, 0.18);
            cairo_scale(cr, 1.25, 1.25);
            chars::Pose p = PoseOf(LookOf("Sheepie"), "idle1", 0);
            p.happyEyes = true, p.mouth = 0.8, p.tail = 0.5;
            chars::DrawFigure(cr, LookOf("Sheepie"), p, 0);
            cairo_restore(cr);
            cairo_restore(cr);
            Rng rng(7);
            // Comes after the clip is lifted, or the boards would be cut off at the rim. The seven
            // stand just outside the hole's mean outline, 0.44 x 0.38 against 0.42 x 0.36, and
            // point outwards with up to 0.4 radians of wobble.
            for (int i = 0; i < 7; ++i) {  // splintered board ends round the rim
                const double a = 2 * kPi * i / 7 + 0.3;
                cairo_save(cr);
                cairo_translate(cr, 3.6 + std::cos(a) * 0.44, 0.62 + std::sin(a) * 0.38);
                cairo_rotate(cr, a + rng.Uniform(-0.4, 0.4));
                cairo_move_to(cr, 0, -0.035);
                cairo_line_to(cr, 0.16, -0.01);
                cairo_line_to(cr, 0.12, 0.0);
                cairo_line_to(cr, 0.18, 0.02);
                cairo_line_to(cr, 0, 0.035);
                cairo_close_path(cr);
                Ink(cr, Hex(0xB09070), 0.012);
                cairo_restore(cr);
            }
        };
        add("HoleInAWall", s);
    }
    {  // Sheepie howls at the moon by the kennel.
        Scene s;
        s.cx = 4.3, s.cy = -1.6, s.ppu = 320, s.time = 2, s.blur = 2;
        s.actors = {{"Sheepie", "howl", 3, 3.9, -2.75, 90, nullptr}};
        s.overlay = [s](cairo_t* cr, double w, double h) {
            // The moon rides above the roof line, its light pale on the wall.
            const double mx = w * 0.82, my = h * 0.16;
            // A soft glow of radius 190 is laid first and the disc of radius 62 goes over it. Both
            // are placed by share of the picture and not by the map, so the moon stays in its
            // corner if the view moves.
            cairo_pattern_t* g = cairo_pattern_create_radial(mx, my, 20, mx, my, 190);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.95, 0.95, 1.0, 0.45);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.95, 1.0, 0);
            cairo_arc(cr, mx, my, 190, 0, 2 * kPi);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_arc(cr, mx, my, 62, 0, 2 * kPi);
            Ink(cr, Hex(0xFFF6D8), 5);
            for (auto c : {std::array<double, 3>{-18, -14, 12}, {20, 12, 9}, {-4, 24, 7}}) {
                cairo_arc(cr, mx + c[0], my + c[1], c[2], 0, 2 * kPi);
                SetColour(cr, Hex(0xE8DDB8), 0.8);
                cairo_fill(cr);
            }
            // Starts the rings beside the dog's head, at about (657, 576). An angle of -0.9 sends
            // them up and to the right, towards the moon.
            auto [x, y] = OnPicture(s, int(w), int(h), 4.22, -2.2);
            Rings(cr, x, y, 40, Hex(0xF4F0FF), -0.9);
            Rng rng(5);
            // The stars stay in the upper left: x ends at 0.7 * 1366 = 956, short of the disc's
            // left edge at about 1058.
            for (int i = 0; i < 9; ++i) Glint(cr, rng.Uniform(0.05, 0.7) * w, rng.Uniform(0.04, 0.3) * h, 9, Hex(0xFFF8D8), 0.85);
        };
        add("HowlingSheepie", s);
    }
    {  // Sarah creeps to a window at night, torch in hand.
        Scene s;
        s.cx = -0.7, s.cy = 0.1, s.ppu = 300, s.time = 2, s.blur = 1;
        s.actors = {{"Sarah", "sneak", 2, -0.1, -0.9, 300, [](chars::Pose& p) { p.lookX = -0.6; }}};
        s.overlay = [s](cairo_t* cr, double w, double h) {
            // The beam is a triangle from the hand, at about (797, 540), to two points either side
            // of the window, at about (458, 119) and (758, 229). The gradient runs along its
            // middle, from 0.55 at the hand to 0.08 at the glass.
            auto [hx, hy] = OnPicture(s, int(w), int(h), -0.32, -0.42);
            auto [wx, wy] = OnPicture(s, int(w), int(h), -0.95, 0.75);
            cairo_move_to(cr, hx, hy);
            cairo_line_to(cr, wx - 150, wy - 70);
            cairo_line_to(cr, wx + 150, wy + 40);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(hx, hy, wx, wy);
            cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.95, 0.6, 0.55);
            cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.95, 0.6, 0.08);
            cairo_set_source(cr, g);
            // Added to the night picture, so the beam brightens what it crosses. OVER has to be
            // restored before the overlay returns, because the vignette is painted next on the
            // same context.
            cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_pattern_destroy(g);
        };
        add("SarahBreakingAndEntering", s);
    }
    {  // Veronica comes through the gate to meet the new neighbour.
        Scene s;
        s.cx = -1.3, s.cy = -3.7, s.ppu = 260, s.blur = 2;
        s.versions = GardenHalfDone;
        s.actors = {{"Veronica", "talk", 2, -0.5, -4.5, 325, nullptr},
                    {"Zado", "talk", 4, -2.2, -3.65, 50,
                     [](chars::Pose& p) { p.raiseR = 2.4, p.bendR = 0.3, p.smile = 1, p.happyEyes = true; }},
                    {"Sheepie", "idle1", 1, -1.45, -3.1, 40, nullptr, 0.9}};
        add("MeetingTheNeighbour", s);
    }
    {  // Zado paints the fence: the left of it done, the right still grey.
        Scene s;
        s.cx = 2.1, s.cy = -4.2, s.ppu = 300, s.blur = 1;
        s.versions = GardenHalfDone;
        // Same versions as the rest of the scene except for type 8, the fence, which switches to
        // version 3. Nothing else changes at the band's edge.
        auto painted = [](int type) { return type == 8 ? 3 : GardenHalfDone(type); };
        // The band starts off the picture on the left, where the view begins at about -0.18, and
        // ends at 2.05, pixel 668. Zado stands at 2.35, just past the seam, so the paint ends next
        // to her. If she is moved, the band's end must move too.
        s.bands = {{-7, 2.05, painted}};
        s.actors = {{"Zado", "paint", 2, 2.35, -4.72, 150, nullptr},
                    {"Sheepie", "idle1", 3, 0.95, -4.1, 70, [](chars::Pose& p) { p.happyEyes = true; }, 0.9}};
        s.behind = [](cairo_t* cr) { PaintBucket(cr, 2.95, -4.78, Hex(0xF59CC2)); };
        s.overlay = [s](cairo_t* cr, double w, double h) {
            Rng rng(11);
            for (int i = 0; i < 6; ++i) {
                // The range ends at 2.0, so the glints fall on the painted part and not on the
                // grey boards.
                auto [x, y] = OnPicture(s, int(w), int(h), rng.Uniform(0.4, 2.0), rng.Uniform(-4.9, -4.3));
                Glint(cr, x, y, rng.Uniform(8, 14));
            }
        };
        add("PaintingTheFence", s);
    }
    return v;
}

// A chapter picture's frame: a cream mount with rounded corners and a tansy sprig in each corner; the
// chapter's title is the popup's text, not the picture's.
void ChapterFrame(cairo_t* cr, double w, double h) {
    // Drawn over the finished picture in pixels, vignette included, so the mount itself isn't
    // darkened.
    const double m = 26, r = 34;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    // With the even-odd rule, the area inside both the full rectangle and the rounded one isn't
    // filled, which leaves the picture open in the middle. The rule is a lasting setting of the
    // context, so it is put back to WINDING right after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, Hex(0xFFF4E2));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    Stroke(cr, Hex(0xC0884A), 6);
    RoundedRect(cr, m - 12, m - 12, w - 2 * m + 24, h - 2 * m + 24, r + 10);
    Stroke(cr, Hex(0xE8C898), 3);
    const double corners[][2] = {{m, m}, {w - m, m}, {m, h - m}, {w - m, h - m}};
    for (auto c : corners) {
        // Three flowers 2.1 radians apart, close to a third of a turn, 16 pixels from the corner
        // point. The left and right corners start at different angles so that the sprigs don't
        // look stamped.
        for (int i = 0; i < 3; ++i) {
            const double a = i * 2.1 + (c[0] < w / 2 ? 0.3 : 1.2);
            home::Flower(cr, c[0] + std::cos(a) * 16, c[1] + std::sin(a) * 16, 13, Hex(0xFFD24F), Hex(0xF0A81A));
        }
    }
    // A ribbon across the top for the popup's title.
    const double rw = w * 0.42, rh = 62, rx = (w - rw) / 2, ry = m - 10;
    // The two ribbon ends come first, with a notch cut 18 pixels into their outer edge. They reach
    // 10 pixels in under the band and hang 8 lower, so the band drawn next covers the join and
    // they look folded behind it.
    cairo_new_path(cr);
    cairo_move_to(cr, rx - 40, ry + 8);
    cairo_line_to(cr, rx + 10, ry + 8);
    cairo_line_to(cr, rx + 10, ry + rh + 8);
    cairo_line_to(cr, rx - 40, ry + rh + 8);
    cairo_line_to(cr, rx - 22, ry + rh / 2 + 8);
    cairo_close_path(cr);
    cairo_move_to(cr, rx + rw + 40, ry + 8);
    cairo_line_to(cr, rx + rw - 10, ry + 8);
    cairo_line_to(cr, rx + rw - 10, ry + rh + 8);
    cairo_line_to(cr, rx + rw + 40, ry + rh + 8);
    cairo_line_to(cr, rx + rw + 22, ry + rh / 2 + 8);
    cairo_close_path(cr);
    Ink(cr, Hex(0xC8443E), 3);
    RoundedRect(cr, rx, ry, rw, rh, 10);
    home::InkGradient(cr, ry + rh, Hex(0xD8504A), ry, Hex(0xF27A64), 3);
}

std::vector<Picture> Chapters() {
    std::vector<Picture> v;
    // None of the chapter pictures holds lettering, so they are all drawn in the parallel pass.
    // The prefix is what gives them their frame.
    auto add = [&](const char* name, Scene s) {
        v.push_back({std::string("ChapterTransitions/") + name, std::move(s), kVisualW, kVisualH, false, name});
    };
    {
        Scene s;  // the garden, renewed, by day: what the first chapter works towards
        // 140 pixels per unit shows nearly 10 units across, while the close visuals run at 250 to
        // 360. The types from 100 up keep version 0 in this view.
        s.cx = -0.3, s.cy = -2.0, s.ppu = 140, s.versions = GardenRenewed;
        s.actors = {{"Zado", "cheer", 2, -1.3, -3.5, 20, nullptr}, {"Sheepie", "idle1", 0, -0.6, -3.7, 330, nullptr}};
        add("HouseFront", s);
    }
    {
        Scene s;  // the bakery, renewed, in the evening
        s.cx = -3.0, s.cy = 3.0, s.ppu = 215, s.versions = BakeryRenewed, s.time = 1;
        s.actors = {{"Zado", "talk", 1, -2.9, 1.6, 10, nullptr}, {"Phillipe", "wave", 2, -1.9, 1.7, 340, nullptr}};
        add("Kitchen", s);
    }
    {
        Scene s;  // the bedroom, renewed, at night with the reading lamp on
        s.cx = 3.5, s.cy = 3.0, s.ppu = 215, s.versions = home::Renewed, s.time = 2;
        s.actors = {{"Sarah", "cheer", 3, 3.1, 1.65, 15, nullptr}, {"Veronica", "talk", 0, 4.3, 1.6, 340, nullptr}};
        add("Bedroom", s);
    }
    {
        Scene s;  // the whole home, renewed, everyone in the garden at dusk
        // The widest chapter view: at 118 pixels per unit the picture covers about 11.6 x 6.5
        // units.
        s.cx = 0, s.cy = 0.2, s.ppu = 118, s.versions = home::Renewed, s.time = 1;
        s.actors = {{"Zado", "cheer", 1, -1.3, -3.4, 0, nullptr},    {"Phillipe", "cheer", 4, -0.4, -3.2, 0, nullptr},
                    {"Sheepie", "idle1", 2, 0.4, -3.6, 0, nullptr},  {"Xavier", "laugh", 2, 1.2, -3.3, 0, nullptr},
                    {"Sarah", "cheer", 6, -2.1, -3.7, 0, nullptr},   {"Veronica", "talk", 2, 2.0, -3.5, 0, nullptr}};
        add("Home", s);
    }
    return v;
}

// What each locked area looks like the moment it opens: the worn rooms under a burst of light.
std::vector<Picture> NewAreas() {
    std::vector<Picture> v;
    // The areas differ just in their view. No versions and no time are set, so the scene's
    // defaults decide how the rooms look.
    auto add = [&](const char* area, double cx, double cy, double ppu) {
        Scene s;
        s.cx = cx, s.cy = cy, s.ppu = ppu;
        s.overlay = [](cairo_t* cr, double w, double h) {
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            // Sixteen thin wedges, 0.07 radians wide and about 0.39 apart, go into one path and
            // are filled in one go. Their radius is the full width, so their ends lie outside the
            // picture.
            for (int i = 0; i < 16; ++i) {
                const double a = 2 * kPi * i / 16;
                cairo_move_to(cr, 0, 0);
                cairo_arc(cr, 0, 0, w, a, a + 0.07);
                cairo_close_path(cr);
            }
            // The light fades to nothing at 0.6 * 900 = 540 pixels, just past the corners at about
            // 520, so the rays end softly instead of being cut by the border.
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 10, 0, 0, w * 0.6);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.3);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
            cairo_set_source(cr, g);
            cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
            Rng rng(23);
            for (int i = 0; i < 14; ++i) Glint(cr, rng.Uniform(0.05, 0.95) * w, rng.Uniform(0.05, 0.95) * h, rng.Uniform(7, 16));
        };
        // This prefix is what makes MakeStory cut the picture to a rounded card. The overlay
        // captures nothing and works from the w and h it is given.
        v.push_back({std::string("Sprites/Story/NewArea/") + area, s, kAreaW, kAreaH, false, area});
    };
    add("HouseFront", -0.6, -2.6, 150);
    add("Kitchen", -3.0, 2.9, 165);
    add("Bedroom", 3.5, 2.9, 165);
    return v;
}

// The cutscenes' stills: shots a cutscene pans and zooms over, each with the point it centres on.
struct Shot {
    Picture picture;
    double focusX, focusY;  // normalised, from the top-left
};

std::vector<std::pair<std::string, std::vector<Shot>>> Cutscenes() {
    std::vector<std::pair<std::string, std::vector<Shot>>> v;
    // The caller gives the focus as a map point and it is stored as a share of the still, rounded
    // by Round3. For the first intro shot, (-1.2, -4.0) with cx -0.4, cy -2.4 and ppu 150 lands at
    // (520, 600), stored as 0.406 and 0.833. It is worked out before s is moved away. The key
    // stays empty because stills are listed by path under their cutscene.
    auto shot = [](const std::string& cutscene, int n, Scene s, double fx, double fy) {
        auto [px, py] = OnPicture(s, kStillW, kStillH, fx, fy);
        return Shot{{"Sprites/Story/Cutscenes/" + cutscene + "/shot_" + std::to_string(n), std::move(s), kStillW,
                     kStillH, false, ""},
                    home::Round3(px / kStillW), home::Round3(py / kStillH)};
    };
    std::vector<Shot> intro;
    {
        Scene s;  // dusk: the run-down café from the lane, a small figure at the gate
        s.cx = -0.4, s.cy = -2.4, s.ppu = 150, s.time = 1;
        s.actors = {{"Zado", "walk", 2, -1.2, -4.5, 180, nullptr}};
        s.behind = [](cairo_t* cr) { Suitcase(cr, -0.8, -4.6, Hex(0xE8634F)); };
        intro.push_back(shot("Intro", 1, s, -1.2, -4.0));
    }
    {
        Scene s;  // close on Zado: this is the place?
        s.cx = -1.6, s.cy = -3.2, s.ppu = 430, s.blur = 5, s.time = 1;
        // adjust runs after the clip has set its pose, so this takes the tear away whatever the
        // sad clip does.
        s.actors = {{"Zado", "sad", 1, -1.6, -3.95, 15, [](chars::Pose& p) { p.tear = false, p.brows = -0.6; }}};
        intro.push_back(shot("Intro", 2, s, -1.6, -3.3));
    }
    {
        Scene s;  // inside the dusty bakery, hands on hips: we'll fix it
        s.cx = -3.1, s.cy = 2.5, s.ppu = 300, s.blur = 2;
        s.actors = {{"Zado", "idle1", 0, -3.0, 1.5, 0, [](chars::Pose& p) {
                         p.handsOnHips = true, p.smirk = 1, p.smile = 0.6, p.brows = 0.3;
                     }}};
        intro.push_back(shot("Intro", 3, s, -3.0, 2.3));
    }
    // The same name must be used here and in the shot calls: this one is the key in the table, the
    // other the folder of the stills.
    v.push_back({"Intro", std::move(intro)});
    std::vector<Shot> finale;
    {
        Scene s;  // the renewed home in the evening, every lamp lit
        s.cx = 0, s.cy = 0.2, s.ppu = 105, s.versions = home::Renewed, s.time = 1;
        // No actors here: the shot is of the house, and its focus sits left of the centre, at 640
        // - 2.6 * 105 = 367 pixels.
        finale.push_back(shot("Finale", 1, s, -2.6, 0.5));
    }
    {
        Scene s;  // everyone cheers in the garden
        s.cx = -0.2, s.cy = -2.9, s.ppu = 250, s.versions = home::Renewed, s.time = 1, s.blur = 2;
        s.actors = {{"Zado", "cheer", 2, -0.9, -3.6, 0, nullptr},   {"Phillipe", "wave", 3, -0.1, -3.3, 345, nullptr},
                    {"Sheepie", "idle1", 4, 0.5, -3.9, 330, [](chars::Pose& p) { p.happyEyes = true, p.mouth = 0.8; }},
                    {"Xavier", "laugh", 4, 1.3, -3.4, 320, nullptr}, {"Sarah", "cheer", 5, -1.7, -3.9, 20, nullptr},
                    {"Veronica", "idle1", 2, 2.1, -3.7, 320, [](chars::Pose& p) { p.happyEyes = true, p.smile = 0.9; }}};
        finale.push_back(shot("Finale", 2, s, 0.0, -3.1));
    }
    {
        Scene s;  // the bakery open at last: Zado and Phillipe behind the counter
        s.cx = -2.8, s.cy = 3.0, s.ppu = 330, s.versions = home::Renewed, s.time = 1, s.blur = 3;
        // Both have the same y, so their drawing order is the list's order and Phillipe is drawn
        // after Zado.
        s.actors = {{"Zado", "talk", 3, -3.3, 2.95, 10, [](chars::Pose& p) { p.happyEyes = true; }},
                    {"Phillipe", "idle1", 1, -2.3, 2.95, 350, [](chars::Pose& p) { p.smile = 1; }}};
        finale.push_back(shot("Finale", 3, s, -2.8, 3.5));
    }
    v.push_back({"Finale", std::move(finale)});
    return v;
}

// ---- Subtask icons: one symbol on a round badge, for the tablet's task cards ------------------------

void Badge(cairo_t* cr, Rgb colour) {
    // The centre is 96 and the radius about 84.5. The white ring reaches 3.5 further and the dark
    // ring ends 5 out, at about 89.5, so both fit in the 192 pixel square.
    const double c = kIcon / 2.0, r = kIcon * 0.44;
    SoftShadow(cr, [&](double s) { cairo_arc(cr, c, c + 4, r + s, 0, 2 * kPi); }, 0, 2, 6, 0.35);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, c - r, 0, c + r);
    AddStop(g, 0, Lighter(colour, 0.35));
    AddStop(g, 1, colour);
    cairo_set_source(cr, g);
    // The path is kept so that the white ring can follow the same circle.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Stroke(cr, Hex(0xFFFFFF), 7);
    cairo_arc(cr, c, c, r + 3.5, 0, 2 * kPi);
    Stroke(cr, InkOf(colour), 3);
}

// Fills and outlines in icon pixels.
void Fill(cairo_t* cr, Rgb c, double line = 4) {
    // Fills the current path, then outlines it. The stroke uses the path up, so the next shape
    // starts clean. The line width follows the current matrix: call this after undoing an uneven
    // scale, or the outline comes out thicker one way than the other.
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x5B3A22));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

struct TaskIcon {
    const char* name;
    uint32_t badge;
    std::function<void(cairo_t*)> draw;  // in a 192 x 192 square, y down
};

std::vector<TaskIcon> TaskIcons() {
    // The order here is the order in the table. The draw functions run in parallel, one image
    // apiece, so they must keep no shared state and use no Text. Within an icon, later shapes
    // cover earlier ones.
    return {
        {"Clean", 0x8FD0E8,
         [](cairo_t* cr) {  // a broom sweeping dust
             cairo_move_to(cr, 128, 40);
             cairo_line_to(cr, 84, 112);
             Stroke(cr, Hex(0x9A6A3A), 12);
             cairo_new_path(cr);
             cairo_move_to(cr, 70, 104);
             cairo_line_to(cr, 98, 120);
             cairo_line_to(cr, 84, 156);
             cairo_line_to(cr, 44, 134);
             cairo_close_path(cr);
             Fill(cr, Hex(0xF4C85A));
             // Three puffs that rise and shrink away from the broom: radii 7, 6 and 5 at x 120,
             // 134 and 148.
             for (int i = 0; i < 3; ++i) {
                 cairo_arc(cr, 120 + i * 14, 146 - i * 6, 7 - i, 0, 2 * kPi);
                 SetColour(cr, Hex(0xB8A890), 0.8);
                 cairo_fill(cr);
             }
         }},
        {"Repair", 0xF4B56A,
         [](cairo_t* cr) {  // a hammer over a nail
             cairo_save(cr);
             // The tool is drawn around its own middle and tilted as a whole. The head comes after
             // the handle to cover its top end.
             cairo_translate(cr, 96, 96);
             cairo_rotate(cr, -0.6);
             RoundedRect(cr, -8, -20, 16, 84, 6);
             Fill(cr, Hex(0xC8884A));
             RoundedRect(cr, -34, -44, 68, 26, 6);
             Fill(cr, Hex(0x9AA4B0));
             cairo_restore(cr);
             cairo_rectangle(cr, 124, 118, 8, 34);
             Fill(cr, Hex(0xC8CED4), 3);
         }},
        {"Paint", 0xF59CC2,
         [](cairo_t* cr) {  // a brush with a drip
             cairo_save(cr);
             cairo_translate(cr, 96, 96);
             cairo_rotate(cr, 0.6);
             RoundedRect(cr, -9, -10, 18, 76, 8);
             Fill(cr, Hex(0xC8884A));
             cairo_rectangle(cr, -16, -26, 32, 18);
             Fill(cr, Hex(0xC8CED4));
             cairo_move_to(cr, -16, -26);
             cairo_curve_to(cr, -16, -56, -4, -66, 0, -70);
             cairo_curve_to(cr, 4, -66, 16, -56, 16, -26);
             cairo_close_path(cr);
             Fill(cr, Hex(0xE84A8A));
             cairo_restore(cr);
             SymbolPath(cr, "drop", 56, 140, 34);
             Fill(cr, Hex(0xE84A8A), 3);
         }},
        {"Plant", 0x9ED86A,
         [](cairo_t* cr) {  // a sprout in a pot
             cairo_move_to(cr, 64, 112);
             cairo_line_to(cr, 128, 112);
             cairo_line_to(cr, 118, 156);
             cairo_line_to(cr, 74, 156);
             cairo_close_path(cr);
             Fill(cr, Hex(0xD8764A));
             cairo_move_to(cr, 96, 112);
             cairo_line_to(cr, 96, 74);
             Stroke(cr, Hex(0x3E8A3A), 7);
             SymbolPath(cr, "leaf", 118, 64, 44);
             Fill(cr, Hex(0x6CC05A));
             // The left leaf is the same symbol mirrored about x = 74. The matrix is undone before
             // the fill, and the path made under it stays in place.
             cairo_save(cr);
             cairo_translate(cr, 74, 72);
             cairo_scale(cr, -1, 1);
             SymbolPath(cr, "leaf", 0, 0, 40);
             cairo_restore(cr);
             Fill(cr, Hex(0x6CC05A));
         }},
        {"Talk", 0xC9A8F0,
         [](cairo_t* cr) {  // two speech bubbles
             RoundedRect(cr, 36, 46, 84, 60, 24);
             // The tail is a second piece of the same path with its third side left open. The fill
             // closes it by itself, and the outline leaves that side undrawn.
             cairo_move_to(cr, 58, 104);
             cairo_line_to(cr, 50, 124);
             cairo_line_to(cr, 76, 106);
             Fill(cr, Hex(0xFFFFFF));
             RoundedRect(cr, 84, 88, 74, 54, 22);
             cairo_move_to(cr, 136, 140);
             cairo_line_to(cr, 146, 158);
             cairo_line_to(cr, 120, 142);
             Fill(cr, Hex(0xFFE07A));
             for (int i = 0; i < 3; ++i) {
                 cairo_arc(cr, 60 + i * 18, 76, 5, 0, 2 * kPi);
                 SetColour(cr, Hex(0x8A5AC8));
                 cairo_fill(cr);
             }
         }},
        {"Bake", 0xFFC88A,
         [](cairo_t* cr) {  // a slice of layer cake with a cherry
             cairo_move_to(cr, 40, 130);
             cairo_line_to(cr, 150, 150);
             cairo_line_to(cr, 150, 100);
             cairo_line_to(cr, 40, 84);
             cairo_close_path(cr);
             Fill(cr, Hex(0xF6D8A8));
             cairo_move_to(cr, 40, 108);
             cairo_line_to(cr, 150, 126);
             Stroke(cr, Hex(0xE8607A), 8);
             cairo_move_to(cr, 40, 84);
             cairo_line_to(cr, 150, 100);
             cairo_line_to(cr, 150, 88);
             cairo_line_to(cr, 96, 60);
             cairo_close_path(cr);
             Fill(cr, Hex(0xFFF4F0));
             cairo_arc(cr, 112, 62, 13, 0, 2 * kPi);
             Fill(cr, Hex(0xE8434C), 3);
         }},
        {"Unlock", 0xFFD86A,
         [](cairo_t* cr) {  // a golden key
             cairo_arc(cr, 66, 80, 28, 0, 2 * kPi);
             // Starts a new piece so that no line joins the two circles. The inner one runs the
             // other way round, so under the winding rule the two cancel and the ring has a real
             // hole.
             cairo_new_sub_path(cr);
             cairo_arc_negative(cr, 66, 80, 12, 2 * kPi, 0);
             Fill(cr, Hex(0xF4B73E));
             cairo_move_to(cr, 88, 96);
             cairo_line_to(cr, 148, 140);
             // A dark 18 pixel line under a gold 10 pixel one leaves a 4 pixel outline on each
             // side of the shaft.
             Stroke(cr, Hex(0x5B3A22), 18);
             cairo_move_to(cr, 88, 96);
             cairo_line_to(cr, 148, 140);
             Stroke(cr, Hex(0xF4B73E), 10);
             // The teeth sit 70% and 90% along the shaft: at 0.7 the start is (130, 126.8), and
             // the tooth goes 14 right and 18 up from there.
             for (double t : {0.7, 0.9}) {
                 cairo_move_to(cr, 88 + 60 * t, 96 + 44 * t);
                 cairo_line_to(cr, 88 + 60 * t + 14, 96 + 44 * t - 18);
             }
             Stroke(cr, Hex(0xF4B73E), 9);
         }},
        {"Letter", 0x8FC8F0,
         [](cairo_t* cr) {  // an envelope with a heart seal
             RoundedRect(cr, 36, 58, 120, 80, 8);
             Fill(cr, Hex(0xFFF8EA));
             cairo_move_to(cr, 38, 62);
             cairo_line_to(cr, 96, 104);
             cairo_line_to(cr, 154, 62);
             Stroke(cr, Hex(0x5B3A22), 4);
             Heart(cr, 96, 104, 30);
             Fill(cr, Hex(0xE8434C), 3);
         }},
        {"Search", 0xA8E0D0,
         [](cairo_t* cr) {  // a magnifying glass
             cairo_move_to(cr, 112, 112);
             cairo_line_to(cr, 152, 152);
             Stroke(cr, Hex(0x5B3A22), 20);
             cairo_move_to(cr, 112, 112);
             cairo_line_to(cr, 150, 150);
             Stroke(cr, Hex(0xC8884A), 12);
             // Drawn after the handle, so the lens and its rim cover the handle's upper end.
             cairo_arc(cr, 84, 84, 38, 0, 2 * kPi);
             Fill(cr, Hex(0xD6F4FF), 8);
             cairo_arc(cr, 72, 72, 12, kPi, 1.5 * kPi);
             Stroke(cr, Hex(0xFFFFFF), 6);
         }},
        {"Night", 0x6A78C8,
         [](cairo_t* cr) {  // a crescent moon and stars
             cairo_arc(cr, 92, 96, 46, 0, 2 * kPi);
             cairo_new_sub_path(cr);
             cairo_arc_negative(cr, 114, 82, 40, 2 * kPi, 0);
             Fill(cr, Hex(0xFFE59A));
             for (auto s : {std::array<double, 3>{138, 60, 12}, {146, 118, 8}, {122, 148, 6}}) {
                 Star(cr, s[0], s[1], s[2], s[2] * 0.4, 5);
                 Fill(cr, Hex(0xFFF4C8), 2);
             }
         }},
        {"Morning", 0xFFC85A,
         [](cairo_t* cr) {  // the sun
             // Each ray is its own piece from radius 46 to 66, leaving a gap round the disc of
             // radius 36.
             for (int i = 0; i < 10; ++i) {
                 const double a = 2 * kPi * i / 10;
                 cairo_move_to(cr, 96 + std::cos(a) * 46, 96 + std::sin(a) * 46);
                 cairo_line_to(cr, 96 + std::cos(a) * 66, 96 + std::sin(a) * 66);
             }
             Stroke(cr, Hex(0xFFF0A0), 9);
             cairo_arc(cr, 96, 96, 36, 0, 2 * kPi);
             Fill(cr, Hex(0xFFD84A));
         }},
        {"Party", 0xF4A0C8,
         [](cairo_t* cr) {  // three balloons
             // The colour shares the array with the coordinates as a double, which holds a 24-bit
             // value exactly, so the cast back below loses nothing.
             const std::array<double, 3> b[] = {{66, 78, 0xE8434C}, {126, 72, 0x5AA8E8}, {96, 58, 0xFFD84A}};
             // The strings get a loop of their own before the balloons, so none crosses a
             // balloon's front. They start at the balloon's lower edge, 30 below its centre, and
             // meet at (96, 162).
             for (auto& k : b) {
                 cairo_move_to(cr, k[0], k[1] + 30);
                 cairo_curve_to(cr, k[0] + 8, k[1] + 60, 90, 130, 96, 162);
                 Stroke(cr, Hex(0x5B3A22), 3);
             }
             for (auto& k : b) {
                 cairo_save(cr);
                 cairo_translate(cr, k[0], k[1]);
                 cairo_scale(cr, 0.85, 1);
                 cairo_arc(cr, 0, 0, 30, 0, 2 * kPi);
                 // The narrowing is undone before Fill, which keeps the outline equally thick all
                 // round.
                 cairo_restore(cr);
                 Fill(cr, Hex(uint32_t(k[2])));
                 cairo_arc(cr, k[0] - 9, k[1] - 11, 6, 0, 2 * kPi);
                 SetColour(cr, Hex(0xFFFFFF), 0.7);
                 cairo_fill(cr);
             }
         }},
        {"Coffee", 0xD8B088,
         [](cairo_t* cr) {  // a steaming cup
             for (int i = 0; i < 2; ++i) {
                 const double x = 82 + i * 24;
                 cairo_move_to(cr, x, 72);
                 cairo_curve_to(cr, x - 12, 58, x + 12, 48, x, 34);
             }
             Stroke(cr, Hex(0xFFFFFF), 6, 0.9);
             cairo_move_to(cr, 52, 84);
             cairo_line_to(cr, 136, 84);
             cairo_curve_to(cr, 136, 130, 120, 150, 94, 150);
             cairo_curve_to(cr, 68, 150, 52, 130, 52, 84);
             cairo_close_path(cr);
             Fill(cr, Hex(0xFFF4F0));
             cairo_new_path(cr);
             // From -kPi / 2 to kPi / 2 is the right half of the circle, the cup's handle.
             cairo_arc(cr, 140, 106, 16, -kPi / 2, kPi / 2);
             Stroke(cr, Hex(0x5B3A22), 8);
             // The coffee is an ellipse 80 wide inside the 84 wide rim. It is drawn after the cup
             // and hides the middle of its top edge.
             cairo_save(cr);
             cairo_translate(cr, 94, 86);
             cairo_scale(cr, 40, 8);
             cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
             cairo_restore(cr);
             SetColour(cr, Hex(0x8A5A3A));
             cairo_fill(cr);
         }},
        {"Sleep", 0xA8B8F0,
         [](cairo_t* cr) {  // a pillow and a little moon
             RoundedRect(cr, 34, 96, 124, 56, 26);
             Fill(cr, Hex(0xFFFFFF));
             cairo_move_to(cr, 60, 124);
             cairo_line_to(cr, 132, 124);
             Stroke(cr, Hex(0xC8D0F0), 5);
             cairo_arc(cr, 128, 60, 24, 0, 2 * kPi);
             cairo_new_sub_path(cr);
             cairo_arc_negative(cr, 140, 52, 20, 2 * kPi, 0);
             Fill(cr, Hex(0xFFE59A), 3);
         }},
        {"Dog", 0xE8D8C0,
         [](cairo_t* cr) {  // a bone
             cairo_save(cr);
             cairo_translate(cr, 96, 96);
             cairo_rotate(cr, -0.5);
             RoundedRect(cr, -46, -12, 92, 24, 10);
             for (double x : {-48.0, 48.0})
                 for (double y : {-14.0, 14.0}) {
                     // Without a new piece, cairo would draw a line from the end of one knob to
                     // the start of the next.
                     cairo_new_sub_path(cr);
                     cairo_arc(cr, x, y, 17, 0, 2 * kPi);
                 }
             Fill(cr, Hex(0xFFF8EA));
             cairo_restore(cr);
         }},
        {"Gift", 0xF49A8A,
         [](cairo_t* cr) {  // a present with a bow
             RoundedRect(cr, 46, 84, 100, 70, 8);
             Fill(cr, Hex(0x6CC05A));
             RoundedRect(cr, 40, 70, 112, 24, 6);
             Fill(cr, Hex(0x8AD878));
             cairo_rectangle(cr, 88, 70, 16, 84);
             Fill(cr, Hex(0xFFD84A), 3);
             // k takes the values -1 and 1, which mirrors one loop of the bow about x = 96.
             for (int k = -1; k <= 1; k += 2) {
                 cairo_move_to(cr, 96, 70);
                 cairo_curve_to(cr, 96 + k * 40, 30, 96 + k * 54, 66, 96, 70);
                 Fill(cr, Hex(0xFFD84A), 3);
             }
         }},
    };
}

// The pictures are saved through here, while the icons go through home::SaveIndexed.
void SaveFullColour(const Output& out, Image& img, const std::string& path) {
    img.Save(out.File(path));
}

}  // namespace

// Draws and saves the pictures first, then the icons, and writes the table last, once their paths
// have been collected. The map is read a single time and shared by the pictures.
void MakeStory(const Output& out) {
    const auto map = home::ReadJsonFile(out.resources / "Sprites/Home/HomeMap.json");
    // The ordered kind keeps entries in the order they are added, so the file's layout follows
    // this function and the scene lists.
    nlohmann::ordered_json table;
    table["about"] =
        "The story's pictures (see docs/design/home-art.md): visuals by VisualType member, chapter pictures by "
        "the name PopupChapterTransition is given, new-area pictures by AreaType, subtask icons for a "
        "subtask's icon, and cutscene stills with the point each shot centres on.";

    auto visuals = Visuals();
    auto chapters = Chapters();
    auto areas = NewAreas();
    auto cutscenes = Cutscenes();
    // Holds pointers into the four lists above. Those lists must not grow or go away before the
    // drawing is done, or the pointers would dangle.
    std::vector<const Picture*> jobs;
    for (const auto* list : {&visuals, &chapters, &areas})
        for (const Picture& p : *list) jobs.push_back(&p);
    for (const auto& [name, shots] : cutscenes)
        for (const Shot& s : shots) jobs.push_back(&s.picture);

    // Called from the parallel loop as well as from this thread. It writes to images of its own
    // and to the picture's own path, so two pictures must not share a path.
    auto draw = [&](const Picture& p) {
        auto img = Render(out, map, p.scene, p.w, p.h);
        // rfind with position 0 tests whether the path starts with the prefix.
        if (p.path.rfind("ChapterTransitions/", 0) == 0) ChapterFrame(img->cr(), p.w, p.h);
        if (p.path.rfind("Sprites/Story/NewArea/", 0) == 0) {
            // The picture sits in the popup as a rounded card.
            Image card(p.w, p.h);
            // The picture is painted through a rounded clip, which leaves the corners transparent.
            // The clip is lifted before the border, or the outer half of the line would be lost.
            // That line reaches 5 pixels beyond the shape, and the inset of 6 leaves room for it.
            RoundedRect(card.cr(), 6, 6, p.w - 12, p.h - 12, 40);
            cairo_clip(card.cr());
            cairo_set_source_surface(card.cr(), img->surface(), 0, 0);
            cairo_paint(card.cr());
            cairo_reset_clip(card.cr());
            RoundedRect(card.cr(), 6, 6, p.w - 12, p.h - 12, 40);
            Stroke(card.cr(), Hex(0xFFF4E2), 10);
            SaveFullColour(out, card, p.path);
            // Leaves here so that the square version isn't saved over the card at the same path.
            return;
        }
        SaveFullColour(out, *img, p.path);
    };
    // Pictures with lettering are skipped here and drawn one by one in the loop that follows, on
    // this thread, because of the shared font cache.
    home::ParallelFor(jobs.size(), [&](size_t i) {
        if (!jobs[i]->text) draw(*jobs[i]);
    });
    for (const Picture* p : jobs)
        if (p->text) draw(*p);

    // Keyed by name, so a repeated name within one list would replace the earlier entry.
    // HouseFront, Kitchen and Bedroom occur both as chapters and as areas, which is why the lists
    // get separate tables.
    auto list = [](const std::vector<Picture>& pictures) {
        nlohmann::ordered_json j;
        for (const Picture& p : pictures) j[p.key] = p.path;
        return j;
    };
    table["visualSize"] = {kVisualW, kVisualH};
    table["visuals"] = list(visuals);
    table["chapterTransitions"] = list(chapters);
    table["newAreas"] = list(areas);

    const std::vector<TaskIcon> icons = TaskIcons();
    // Each icon has its own image and context, and its badge goes down before the symbol.
    home::ParallelFor(icons.size(), [&](size_t i) {
        Image img(kIcon, kIcon);
        cairo_t* cr = img.cr();
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Badge(cr, Hex(icons[i].badge));
        icons[i].draw(cr);
        home::SaveIndexed(out, img, std::string("Sprites/Story/TaskIcons/") + icons[i].name);
    });
    nlohmann::ordered_json iconTable;
    for (const TaskIcon& i : icons) iconTable[i.name] = std::string("Sprites/Story/TaskIcons/") + i.name;
    table["taskIcons"] = iconTable;

    nlohmann::ordered_json cuts;
    for (const auto& [name, shots] : cutscenes) {
        // Made an array from the start, so a cutscene without shots would be written as an empty
        // list and not as null.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Shot& s : shots) list.push_back({{"still", s.picture.path}, {"focus", {s.focusX, s.focusY}}});
        cuts[name] = {{"size", {kStillW, kStillH}}, {"shots", list}};
    }
    table["cutscenes"] = cuts;
    home::WriteTable(out.resources / "Sprites/Story/Story.json", table);
}

}  // namespace art::story
