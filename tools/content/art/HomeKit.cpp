/*
 * Provides the drawing, styling and saving tools that furniture art is built with, working in
 * world units with y pointing up. Standing, Mounted and Flat describe a piece as a local box plus
 * a draw function. A WorldCanvas maps that box to pixels, and the draw function fills it using the
 * shape and wear helpers, coloured from a Style. WorldCanvas::Save then trims the picture, writes
 * it with a JSON sidecar and returns its edges and pivot in terms of the same local origin. The
 * shape helpers share the cairo context, and most of them end with a fill or stroke that clears
 * the current path for the next shape.
 */
#include "Home.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace art::home {

// Keeps three decimals, so 1.2346 becomes 1.235. Halves round away from zero.
double Round3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

nlohmann::ordered_json ToJson(Vec v) {
    return nlohmann::ordered_json::array({Round3(v.x), Round3(v.y)});
}

// Writes a list of [x, y] pairs; an empty polygon gives an empty array, not null.
nlohmann::ordered_json ToJson(const Polygon& p) {
    auto a = nlohmann::ordered_json::array();
    for (Vec v : p) a.push_back(ToJson(v));
    return a;
}

// Corners run counter-clockwise with y up when x0 < x1 and y0 < y1. The first corner is not
// repeated at the end.
Polygon Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Starts at the rightmost point and goes counter-clockwise with y up, without repeating the start.
// With n = 4 the points are right, top, left and bottom.
Polygon EllipseOutline(double cx, double cy, double rx, double ry, int n) {
    Polygon p;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

Polygon Translate(const Polygon& p, Vec by) {
    Polygon q = p;
    for (Vec& v : q) v = {v.x + by.x, v.y + by.y};
    return q;
}

const char* LayerName(Layer l) {
    return l == Layer::Ground ? "ground" : l == Layer::Overhead ? "overhead" : "sorted";
}

// ---- Canvas -----------------------------------------------------------------------------------------

WorldCanvas::WorldCanvas(double x0, double y0, double x1, double y1, double ppu)
    : x0_(x0),
      y0_(y0),
      x1_(x1),
      y1_(y1),
      ppu_(ppu),
      img_(static_cast<int>(std::ceil((x1 - x0) * ppu)), static_cast<int>(std::ceil((y1 - y0) * ppu))) {
    // Puts the box's top left corner at pixel (0, 0) and flips y. With x0 = -1, y1 = 2 and 100
    // pixels per unit, the local origin lands on pixel (100, 200). The translation comes before
    // the scale because its offsets are in pixels.
    cairo_t* c = img_.cr();
    cairo_translate(c, -x0 * ppu, y1 * ppu);
    cairo_scale(c, ppu, -ppu);
    // Round joins and caps are set once here and apply to whatever is stroked on this canvas,
    // unless a draw function changes them.
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
}

void WriteSidecar(const Output& out, const SpriteInfo& s) {
    nlohmann::ordered_json j;
    j["pixelsPerUnit"] = s.ppu;
    j["pivot"] = nlohmann::ordered_json::array({Round3(s.pivotX), Round3(s.pivotY)});
    // The suffix is appended to the whole path, not swapped for an extension, so a dot in the
    // sprite name survives.
    const auto file = out.resources / (s.path + ".sprite.json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file);
    f << j.dump() << "\n";
    // A file that could not be opened leaves the stream in a failed state too, so this check also
    // covers that case.
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

namespace {

// True for a number, or for arrays of numbers nested up to three deep. A list of polygons such as
// [[[0,0],[1,0]]] therefore passes, while a string or object anywhere inside makes it false.
bool Inline(const nlohmann::ordered_json& j, int depth) {
    if (j.is_number()) return true;
    if (!j.is_array() || depth > 2) return false;
    for (const auto& e : j)
        if (!Inline(e, depth + 1)) return false;
    return true;
}

// Writes JSON that is easy to compare line by line: non-empty objects open out with one key per
// line, and purely numeric arrays stay on one line. Empty containers and plain values use the
// library's own compact form.
void Dump(std::ostream& o, const nlohmann::ordered_json& j, int indent) {
    const std::string pad(indent + 2, ' '), close(indent, ' ');
    if (j.is_object() && !j.empty()) {
        o << "{\n";
        size_t i = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++i) {
            // The key passes through a JSON value so that it comes out quoted and escaped.
            o << pad << nlohmann::ordered_json(it.key()).dump() << ": ";
            Dump(o, it.value(), indent + 2);
            o << (i + 1 < j.size() ? ",\n" : "\n");
        }
        o << close << "}";
    } else if (j.is_array() && !j.empty() && !Inline(j, 0)) {
        o << "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            o << pad;
            Dump(o, j[i], indent + 2);
            o << (i + 1 < j.size() ? ",\n" : "\n");
        }
        o << close << "]";
    } else {
        o << j.dump();
    }
}

}  // namespace

// Creates the parent folders, replaces an existing file and ends the text with a newline. Keys
// keep their insertion order because the table is an ordered_json.
void WriteTable(const std::filesystem::path& file, const nlohmann::ordered_json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file);
    Dump(f, j, 0);
    f << "\n";
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

// Trims the canvas to what was drawn, saves the picture and its sidecar, and returns where the
// trimmed picture sits around the local origin. With crop off, the whole canvas is kept, even if
// it is blank.
SpriteInfo WorldCanvas::Save(const Output& out, const std::string& gamePath, bool crop) {
    const int w = img_.width(), h = img_.height();
    // Minimums start past the far edge and maximums at -1, so the first visible pixel sets all
    // four, and maxX stays at -1 when there is none.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    if (crop) {
        for (int y = 0; y < h; ++y) {
            const uint32_t* row = img_.Row(y);
            for (int x = 0; x < w; ++x)
                if ((row[x] >> 24) > 2) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        }
        if (maxX < 0) throw std::runtime_error(gamePath + ": nothing was drawn");
        const int margin = 2;
        // Adds two pixels around the drawing but never leaves the canvas. On a canvas 100 wide,
        // pixels 10 to 59 become 8 to 61, a width of 54.
        minX = std::max(0, minX - margin), minY = std::max(0, minY - margin);
        maxX = std::min(w - 1, maxX + margin), maxY = std::min(h - 1, maxY + margin);
    } else {
        minX = 0, minY = 0, maxX = w - 1, maxY = h - 1;
    }
    const int cw = maxX - minX + 1, ch = maxY - minY + 1;
    Image cropped(cw, ch);
    cairo_set_source_surface(cropped.cr(), img_.surface(), -minX, -minY);
    // Copies pixels with their alpha instead of blending them over the new image.
    cairo_set_operator(cropped.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cropped.cr());
    // Soft pictures (backdrop, clouds, glows) keep all their colours; the flat cartoon art takes a palette.
    if (ppu_ >= kGroundPpu)
        SaveIndexed(out, cropped, gamePath);
    else
        out.Save(cropped, gamePath);

    SpriteInfo s;
    s.path = gamePath;
    s.width = cw, s.height = ch, s.ppu = ppu_;
    const double ox = -x0_ * ppu_, oy = y1_ * ppu_;  // the local origin in canvas pixels
    // The pivot is the local origin as a fraction of the trimmed picture, with y counted from the
    // bottom. If the origin is at pixel (100, 200) and the crop starts at (50, 20) with size 100
    // by 200, the pivot is (0.5, 0.1). It falls outside 0 to 1 when the origin lies outside the
    // crop.
    s.pivotX = (ox - minX) / cw;
    s.pivotY = 1.0 - (oy - minY) / ch;
    // Edges are the outer borders of the pixels, hence the + 1 on the last column and row.
    // MakeIcon relies on them to put the picture back in place.
    s.left = x0_ + minX / ppu_, s.right = x0_ + (maxX + 1) / ppu_;
    s.top = y1_ - minY / ppu_, s.bottom = y1_ - (maxY + 1) / ppu_;
    WriteSidecar(out, s);
    return s;
}

// ---- Colours and styles -----------------------------------------------------------------------------

Rgb InkOf(Rgb fill) {
    return Mix(Darker(fill, 0.5), Hex(0x5B3A22), 0.45);
}

// Fills the current path and outlines it; the final stroke clears the path. Line width follows the
// transform in force here, so undo an uneven scale before calling or the outline will be
// stretched.
void Ink(cairo_t* cr, Rgb fill, double line, double alpha) {
    SetColour(cr, fill, alpha);
    cairo_fill_preserve(cr);
    SetColour(cr, InkOf(fill), alpha);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Colours run from y0 to y1 in the caller's units, and parts of the path beyond either end keep
// the nearest end colour. The outline is taken from the midpoint of the two.
void InkGradient(cairo_t* cr, double y0, Rgb bottom, double y1, Rgb top, double line) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, bottom);
    AddStop(p, 1, top);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this one can be released as soon as
    // the source is set.
    cairo_pattern_destroy(p);
    SetColour(cr, InkOf(Mix(bottom, top, 0.5)));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void Stroke(cairo_t* cr, Rgb c, double width, double alpha) {
    SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Rgb Weather(Rgb c) {
    // The weights add up to 1, so a neutral grey keeps its brightness in this step; pure red gives
    // a grey of 0.30.
    const double grey = 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
    return Mix(Mix(c, {grey, grey, grey}, 0.6), Hex(0x9A8670), 0.25);
}

// Gives the palette that pieces of one version share. The number itself is stored as well, since
// shapes such as FrontChair choose their form by it.
Style StyleFor(int version) {
    Style s;
    s.version = version;
    switch (version) {
        case 0:
            // Only version 0 turns this on. Drawing code reads it to add tilt and cracks.
            s.worn = true;
            s.wood = Hex(0xA08A70), s.woodDark = Hex(0x76624F), s.paint = Hex(0xBDB3A0),
            s.paint2 = Hex(0x958C80);
            s.fabric = Hex(0xA49380), s.fabric2 = Hex(0x857868), s.accent = Hex(0x9A8468),
            s.metal = Hex(0x9A7458);
            s.leaf = Hex(0x9A9A5E), s.flower = Hex(0xAE9A78), s.stone = Hex(0xA09A8E),
            s.glass = Hex(0xB4BEB8);
            break;
        case 1:
            s.wood = Hex(0xDCA468), s.woodDark = Hex(0xAA7040), s.paint = Hex(0xFFF0D6),
            s.paint2 = Hex(0xEC6456);
            s.fabric = Hex(0xEC5F52), s.fabric2 = Hex(0xFFF3DF), s.accent = Hex(0xF4B73E),
            s.metal = Hex(0xCFA765);
            s.leaf = Hex(0x6CC05A), s.flower = Hex(0xFF6F7A), s.stone = Hex(0xDCCDB6),
            s.glass = Hex(0xCDEFF6);
            break;
        case 2:
            s.wood = Hex(0xF1E2C4), s.woodDark = Hex(0xC7AE84), s.paint = Hex(0x9FE2C9),
            s.paint2 = Hex(0xFFFFFF);
            s.fabric = Hex(0x7CCFB4), s.fabric2 = Hex(0xFFF4B8), s.accent = Hex(0xFFD24F),
            s.metal = Hex(0xB5C5CC);
            s.leaf = Hex(0x58C27A), s.flower = Hex(0xFFE15A), s.stone = Hex(0xD2DBD5),
            s.glass = Hex(0xD6F4FF);
            break;
        // Version 3 and any other number land here. Another number would get these colours but
        // keep its own value in s.version, so checks for 3 would not match it.
        default:
            s.wood = Hex(0xCC8D6C), s.woodDark = Hex(0x98583F), s.paint = Hex(0xFFC8DC),
            s.paint2 = Hex(0xDAC4FF);
            s.fabric = Hex(0xF59CC2), s.fabric2 = Hex(0xE8D8FF), s.accent = Hex(0xF6C44C),
            s.metal = Hex(0xE6C07A);
            s.leaf = Hex(0x74C77E), s.flower = Hex(0xC49BFF), s.stone = Hex(0xF3DAE5),
            s.glass = Hex(0xEAE1FF);
            break;
    }
    return s;
}

// ---- Shapes -----------------------------------------------------------------------------------------

void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.15, 0.08, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0.25, 0.15, 0.08, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.25, 0.15, 0.08, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// cx is the horizontal middle and y the bottom edge. The colour is darker at the foot and reaches
// its full value at the top.
void Panel(cairo_t* cr, double cx, double y, double w, double h, Rgb colour, double r) {
    RoundedRect(cr, cx - w / 2, y, w, h, r);
    InkGradient(cr, y, Darker(colour, 0.12), y + h, colour);
}

// Shows depth as height: the front face is h tall and the top surface sits above it, d tall. With
// y = 0, h = 0.05 and d = 0.2 the box reaches up to 0.25.
void Box(cairo_t* cr, double cx, double y, double w, double d, double h, Rgb colour, double r) {
    Panel(cr, cx, y, w, h, Darker(colour, 0.06), r);
    RoundedRect(cr, cx - w / 2, y + h, w, d, r);
    Ink(cr, Lighter(colour, 0.18));
    // A soft highlight along the front edge of the top sells the volume.
    cairo_move_to(cr, cx - w / 2 + r, y + h + 0.012);
    cairo_line_to(cr, cx + w / 2 - r, y + h + 0.012);
    Stroke(cr, Lighter(colour, 0.5), 0.012, 0.7);
}

void Cylinder(cairo_t* cr, double cx, double y, double rx, double ry, double h, Rgb colour) {
    const double cy = y + ry;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, cy + h);
    cairo_line_to(cr, cx - rx, cy);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    // The path keeps its shape once added, so the scale is undone before stroking; otherwise the
    // outline would be thicker on some sides than on others.
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx, cy + h);
    cairo_close_path(cr);
    // Shades from left to right with the lightest band at 35% of the width, which makes the side
    // look round.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
    AddStop(p, 0, Darker(colour, 0.12));
    AddStop(p, 0.35, Lighter(colour, 0.08));
    AddStop(p, 1, Darker(colour, 0.2));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Stroke(cr, InkOf(colour), kLine);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + h);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The lid is drawn last and in a lighter tone, covering the upper end of the side.
    Ink(cr, Lighter(colour, 0.2));
}

void Post(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    RoundedRect(cr, x - w / 2, y, w, h, w * 0.3);
    Ink(cr, colour, kLine * 0.8);
}

// The outline goes up the left side, over the top, down the right and back along the bottom. The
// sideways bulge is a fixed 0.03 units, while most other offsets grow with w and h, so small
// cushions look rounder.
void Cushion(cairo_t* cr, double cx, double y, double w, double h, Rgb colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, y + h * 0.2);
    cairo_curve_to(cr, cx - w / 2 - 0.03, y + h * 0.6, cx - w / 2 + 0.02, y + h, cx - w / 2 + w * 0.12,
                   y + h);
    cairo_curve_to(cr, cx - w * 0.2, y + h * 1.06, cx + w * 0.2, y + h * 1.06, cx + w / 2 - w * 0.12, y + h);
    cairo_curve_to(cr, cx + w / 2 - 0.02, y + h, cx + w / 2 + 0.03, y + h * 0.6, cx + w / 2, y + h * 0.2);
    cairo_curve_to(cr, cx + w / 2, y - h * 0.02, cx + w * 0.2, y - h * 0.06, cx, y - h * 0.04);
    cairo_curve_to(cr, cx - w * 0.2, y - h * 0.06, cx - w / 2, y - h * 0.02, cx - w / 2, y + h * 0.2);
    cairo_close_path(cr);
    InkGradient(cr, y, Darker(colour, 0.1), y + h, Lighter(colour, 0.12));
    // The stroke inside InkGradient has cleared the path, so this highlight starts as a circle of
    // its own.
    cairo_arc(cr, cx - w * 0.2, y + h * 0.7, std::min(w, h) * 0.12, 0, 2 * kPi);
    SetColour(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
}

// Five petals 72 degrees apart, the first pointing up. Petal centres lie at 0.62 r and their
// radius is 0.5 r, so the flower reaches about 1.12 r, a little beyond the given radius.
void Flower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb centre) {
    for (int i = 0; i < 5; ++i) {
        double a = kPi / 2 + i * 2 * kPi / 5;
        cairo_arc(cr, x + r * 0.62 * std::cos(a), y + r * 0.62 * std::sin(a), r * 0.5, 0, 2 * kPi);
        cairo_close_path(cr);
    }
    Ink(cr, petal, r * 0.16);
    cairo_arc(cr, x, y, r * 0.36, 0, 2 * kPi);
    Ink(cr, centre, r * 0.12);
}

// Leaves fan out from (x, y), and the seed decides their angles and lengths. Another random draw
// added between existing ones would change the leaves and flowers that follow it for the same
// seed.
void Plant(cairo_t* cr, double x, double y, double size, Rgb leaf, Rgb flower, bool flowers, uint64_t seed) {
    Rng rng(seed);
    const int leaves = 7;
    for (int i = 0; i < leaves; ++i) {
        // Spreads the seven leaves from 27 to 153 degrees, with leaf 3 pointing straight up before
        // the small random turn.
        const double a = kPi * (0.15 + 0.7 * i / (leaves - 1)) + rng.Uniform(-0.12, 0.12);
        const double len = size * rng.Uniform(0.65, 1.0);
        const double tipX = x + std::cos(a) * len * 0.7, tipY = y + std::sin(a) * len;
        // An offset across the leaf, added on the way to the tip and subtracted on the way back,
        // which gives the leaf its width.
        const double nx = -std::sin(a) * size * 0.16, ny = std::cos(a) * size * 0.1;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + nx + (tipX - x) * 0.4, y + ny + (tipY - y) * 0.4, tipX + nx * 0.6,
                       tipY + ny * 0.6, tipX, tipY);
        cairo_curve_to(cr, tipX - nx * 0.6, tipY - ny * 0.6, x - nx + (tipX - x) * 0.4,
                       y - ny + (tipY - y) * 0.4, x, y);
        cairo_close_path(cr);
        Ink(cr, i % 2 ? leaf : Lighter(leaf, 0.15), size * 0.035);
    }
    // Flowers come after the leaves both in drawing and in random draws, so switching them off
    // leaves the foliage unchanged.
    if (flowers)
        for (int i = 0; i < 3; ++i) {
            const double a = kPi * (0.3 + 0.2 * i) + rng.Uniform(-0.1, 0.1);
            Flower(cr, x + std::cos(a) * size * 0.5, y + std::sin(a) * size * 0.85, size * 0.17, flower,
                   Hex(0xFFE07A));
        }
}

void Pot(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - w * 0.38, y);
    cairo_line_to(cr, x + w * 0.38, y);
    cairo_line_to(cr, x + w * 0.5, y + h * 0.82);
    cairo_line_to(cr, x - w * 0.5, y + h * 0.82);
    cairo_close_path(cr);
    InkGradient(cr, y, Darker(colour, 0.15), y + h, colour);
    // The rim starts at 0.78 h while the body ends at 0.82 h; the overlap hides the joint.
    RoundedRect(cr, x - w * 0.55, y + h * 0.78, w * 1.1, h * 0.24, h * 0.08);
    Ink(cr, Lighter(colour, 0.12));
}

void PlankLines(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb colour,
                double alpha) {
    // Draws only the seams between boards: a count of 4 over a height of 1 gives lines at 0.25,
    // 0.5 and 0.75, and a count of 1 gives none.
    for (int i = 1; i < count; ++i) {
        const double y = y0 + (y1 - y0) * i / count;
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    Stroke(cr, colour, kLine * 0.6, alpha);
}

void Stripes(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour,
             double alpha) {
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    // Stripe and gap are equally wide, and the clip trims a last stripe that runs past x1. width
    // must be above zero, or x never reaches the end.
    for (double x = x0; x < x1; x += 2 * width) cairo_rectangle(cr, x, y0, width, y1 - y0);
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws the chair from the far parts to the near ones, since later shapes cover earlier ones. The
// direction it faces decides whether the back comes before or after the seat.
void FrontChair(cairo_t* cr, const Style& s, bool facingCamera, uint64_t seed) {
    const double w = 0.34, d = 0.2, seatH = 0.34, backH = 0.5;
    FloorShadow(cr, 0, d / 2, 0.22, 0.09);
    const Rgb frame = Pick(s, Hex(0x8A7A68), s.woodDark, Hex(0xFFFFFF), s.paint);
    const Rgb pad = Pick(s, Hex(0x9E8E7C), s.fabric, s.paint, s.paint2);
    const double tilt = s.worn ? 0.09 : 0.0;
    auto legs = [&](double y) {
        for (int k = -1; k <= 1; k += 2)
            Post(cr, k * (w / 2 - 0.04), y, 0.035, seatH - (s.worn && k > 0 && y == 0 ? 0.05 : 0), frame);
    };
    auto back = [&](double y) {
        cairo_save(cr);
        // Moves to the foot of the back before rotating, so a worn back leans about its base.
        cairo_translate(cr, 0, y);
        cairo_rotate(cr, tilt);
        cairo_new_path(cr);
        if (s.version == 2) {
            cairo_move_to(cr, -w / 2 + 0.02, 0);
            cairo_line_to(cr, -w / 2 + 0.02, backH * 0.6);
            // Rounds the top as a half circle of radius 0.15 starting at height 0.3, so this back
            // is 0.45 tall.
            cairo_arc_negative(cr, 0, backH * 0.6, w / 2 - 0.02, kPi, 0);
            cairo_line_to(cr, w / 2 - 0.02, 0);
        } else if (s.version == 3) {
            cairo_move_to(cr, -w / 2 + 0.02, 0);
            cairo_line_to(cr, -w / 2, backH * 0.8);
            cairo_curve_to(cr, -w / 4, backH * 1.15, w / 4, backH * 1.15, w / 2, backH * 0.8);
            cairo_line_to(cr, w / 2 - 0.02, 0);
        } else {
            cairo_move_to(cr, -w / 2 + 0.02, 0);
            cairo_line_to(cr, -w / 2 + 0.02, backH);
            cairo_line_to(cr, w / 2 - 0.02, backH);
            cairo_line_to(cr, w / 2 - 0.02, 0);
        }
        cairo_close_path(cr);
        Ink(cr, frame);
        // Details go over the filled frame: slats for version 1 and the worn one, a rounded pad
        // for version 2, a heart for the rest.
        if (s.version == 1 || s.worn) {
            for (double x : {-0.07, 0.0, 0.07}) {
                cairo_move_to(cr, x, 0.06);
                cairo_line_to(cr, x, backH - 0.08);
            }
            Stroke(cr, InkOf(frame), kLine * 0.5, 0.6);
        } else if (s.version == 2) {
            RoundedRect(cr, -w / 2 + 0.07, backH * 0.3, w - 0.14, backH * 0.5, 0.06);
            Ink(cr, pad, kLine * 0.6);
        } else {
            Heart(cr, 0, backH * 0.55, 0.16);
            Ink(cr, pad, kLine * 0.6);
        }
        // Runs before the restore, so the cracks tilt along with the back.
        if (s.worn) Cracks(cr, -w / 2, 0, w / 2, backH, 1, seed);
        cairo_restore(cr);
    };
    if (facingCamera) {
        legs(d);
        // The back stands on the far edge of the seat, at 0.2 + 0.34 = 0.54. The seat is drawn
        // afterwards and covers the tops of the front legs.
        back(d + seatH);
        legs(0);
        Box(cr, 0, seatH - 0.05, w, d, 0.05, pad, 0.03);
    } else {
        legs(d);
        Box(cr, 0, seatH - 0.05, w, d, 0.05, pad, 0.03);
        legs(0);
        // Seen from behind, the back is the nearest part, so it is drawn last and starts at the
        // near edge of the seat, at 0.34.
        back(seatH);
    }
}

void Boards(cairo_t* cr, double x0, double x1, double height, double boardHeight, Rgb a, Rgb b, Rgb seam,
            uint64_t seed) {
    Rng rng(seed);
    for (double y = 0; y < height; y += boardHeight) {
        // Each row starts up to 1.2 units left of x0, so the joints of neighbouring rows seldom
        // line up. Planks can run past x0, x1 and height, so the caller must clip them or let the
        // canvas edge cut them.
        for (double x = x0 - rng.Uniform(0, 1.2); x < x1; x += rng.Uniform(1.0, 1.8)) {
            // Planks are 2.0 long but the next starts at most 1.8 further on and paints over the
            // excess, so no gap can open between them.
            cairo_rectangle(cr, x, y, 2.0, boardHeight);
            SetColour(cr, Mix(a, b, rng.Uniform(0, 1)));
            cairo_fill(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + boardHeight);
            Stroke(cr, seam, kLine * 0.5, 0.7);
        }
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        Stroke(cr, seam, kLine * 0.6, 0.7);
    }
}

// The shade is strongest at y0 and gone at y1. Either may be the larger, which is why the
// rectangle uses min and abs.
void EdgeShade(cairo_t* cr, double x0, double x1, double y0, double y1, double alpha) {
    cairo_rectangle(cr, x0, std::min(y0, y1), x1 - x0, std::abs(y1 - y0));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.3, 0.18, 0.08, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.18, 0.08, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

PngFile::PngFile(const std::filesystem::path& file) : s_(cairo_image_surface_create_from_png(file.c_str())) {
    if (cairo_surface_status(s_) != CAIRO_STATUS_SUCCESS) {
        // On failure cairo still returns a surface object that needs releasing, and the destructor
        // does not run when a constructor throws.
        cairo_surface_destroy(s_);
        throw std::runtime_error("cannot read " + file.string());
    }
}
PngFile::~PngFile() {
    cairo_surface_destroy(s_);
}
int PngFile::w() const {
    return cairo_image_surface_get_width(s_);
}
int PngFile::h() const {
    return cairo_image_surface_get_height(s_);
}

// ---- Wear -------------------------------------------------------------------------------------------

void Cracks(cairo_t* cr, double x0, double y0, double x1, double y1, int count, uint64_t seed) {
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    // Step lengths follow the shorter side, so cracks suit the size of the part: a box of 0.34 by
    // 0.5 gets steps of about 0.03 to 0.07.
    const double span = std::min(x1 - x0, y1 - y0);
    for (int i = 0; i < count; ++i) {
        double x = rng.Uniform(x0, x1), y = rng.Uniform(y0, y1);
        double a = rng.Uniform(0, 2 * kPi);
        cairo_move_to(cr, x, y);
        // A crack is four short steps, each turning up to 0.9 radians from the last, which makes a
        // jagged line and not a scribble.
        for (int k = 0; k < 4; ++k) {
            a += rng.Uniform(-0.9, 0.9);
            const double len = span * rng.Uniform(0.08, 0.2);
            x += std::cos(a) * len, y += std::sin(a) * len;
            cairo_line_to(cr, x, y);
        }
    }
    // All cracks are stroked as one path, so crossings do not get darker. This must happen before
    // the restore, while the clip still holds them inside the box.
    Stroke(cr, Hex(0x5A4535), kLine * 0.55, 0.65);
    cairo_restore(cr);
}

void Stains(cairo_t* cr, double x0, double y0, double x1, double y1, int count, uint64_t seed) {
    Rng rng(seed);
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    const double span = std::min(x1 - x0, y1 - y0);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Uniform(x0, x1), y = rng.Uniform(y0, y1), r = span * rng.Uniform(0.08, 0.22);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.0, rng.Uniform(0.5, 0.9));
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_restore(cr);
        // Each blot is filled on its own at low opacity, so overlapping blots build up, and the
        // two tones alternate.
        SetColour(cr, Hex(i % 2 ? 0x6E5A44 : 0x8A8064), 0.18);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Spans a quarter circle from the corner (x, y); dx and dy, each 1 or -1, choose the direction.
// With both at -1 the web spreads left and down, as in a top right corner.
void Cobweb(cairo_t* cr, double x, double y, double size, int dx, int dy) {
    for (int i = 0; i <= 4; ++i) {
        const double a = (kPi / 2) * i / 4;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dx * size * std::cos(a), y + dy * size * std::sin(a));
    }
    for (int ring = 1; ring <= 3; ++ring) {
        // Dividing by 3.5 keeps the outer ring at about 0.86 of the size, so the spokes stick out
        // beyond it.
        const double r = size * ring / 3.5;
        for (int i = 0; i <= 4; ++i) {
            const double a = (kPi / 2) * i / 4;
            const double px = x + dx * r * std::cos(a), py = y + dy * r * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
    }
    Stroke(cr, Hex(0xF4F0E8), kLine * 0.4, 0.8);
}

void BoardPatch(cairo_t* cr, double cx, double cy, double w, double h, double angle, Rgb wood) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    RoundedRect(cr, -w / 2, -h / 2, w, h, h * 0.2);
    Ink(cr, wood);
    // The nail heads are placed while the rotation is active, so they stay near the ends of the
    // board at any angle.
    for (double x : {-w / 2 + h * 0.4, w / 2 - h * 0.4}) {
        cairo_arc(cr, x, 0, h * 0.12, 0, 2 * kPi);
        SetColour(cr, Hex(0x5A5048));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---- Piece declarations ------------------------------------------------------------------------------

PieceSpec Standing(Vec position, double w, double d, double h,
                   std::function<void(cairo_t*, const Style&)> draw, double margin) {
    PieceSpec p;
    p.position = position;
    // Height and depth add up because depth is drawn as height, as in Box. The strip of 0.25 below
    // the ground line leaves room for things like a floor shadow.
    p.left = -w / 2 - margin, p.right = w / 2 + margin, p.bottom = -0.25, p.top = h + d + margin;
    p.draw = std::move(draw);
    // The outline is slightly narrower than the piece, by 0.03 a side or a tenth of the width if
    // that is less, and at least 0.05 deep. With w = 0.2 and d = 0.06 the inset is 0.02 and the
    // depth 0.05.
    const double inset = std::min(0.03, w * 0.1);
    p.outlines = {Rect(-w / 2 + inset, 0.0, w / 2 - inset, std::max(d - inset, 0.05))};
    p.depthA = {-w / 2, 0}, p.depthB = {w / 2, 0};
    return p;
}

PieceSpec Mounted(Vec position, double w, double bottom, double top,
                  std::function<void(cairo_t*, const Style&)> draw, double margin) {
    // For pieces that do not stand on the floor: bottom and top are heights relative to the
    // position, and no outline is set. The depth line lies 0.02 lower than that of a Standing
    // piece at the same position.
    PieceSpec p;
    p.position = position;
    p.left = -w / 2 - margin, p.right = w / 2 + margin, p.bottom = bottom - margin, p.top = top + margin;
    p.draw = std::move(draw);
    p.depthA = {-w / 2, -0.02}, p.depthB = {w / 2, -0.02};
    return p;
}

PieceSpec Flat(Vec position, double left, double bottom, double right, double top,
               std::function<void(cairo_t*, const Style&)> draw, int order, double ppu) {
    // The box is used as given, with no margin, so drawing beyond it is lost. ppu also affects
    // saving: below kGroundPpu, WorldCanvas::Save keeps full colour and skips the palette.
    PieceSpec p;
    p.position = position;
    p.left = left, p.bottom = bottom, p.right = right, p.top = top;
    p.draw = std::move(draw);
    p.depthA = {left, top}, p.depthB = {right, top};
    p.layer = Layer::Ground;
    p.order = order;
    p.ppu = ppu;
    return p;
}

// Sets the icon frame of the first slot with this name, in the first piece's local units. MakeIcon
// uses it only if r is greater than l and the slot has no swatch. An unknown name throws, so a
// misspelling cannot go unnoticed.
void SetCrop(std::vector<SlotSpec>& slots, const char* name, double l, double b, double r, double t) {
    for (SlotSpec& s : slots)
        if (std::string(s.name) == name) {
            s.crop[0] = l, s.crop[1] = b, s.crop[2] = r, s.crop[3] = t;
            return;
        }
    throw std::runtime_error(std::string("no furniture slot ") + name);
}

// ---- Jobs -------------------------------------------------------------------------------------------

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
    // hardware_concurrency may report 0, which becomes one thread; 16 cores are capped at 6.
    const unsigned threads = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // The atomic increment hands each index to a single thread. A thread stops once it
            // draws a number at or past count, so a count of 0 runs nothing.
            for (size_t i; (i = next++) < count;) {
                try {
                    job(i);
                } catch (...) {
                    std::lock_guard<std::mutex> lock(failureLock);
                    // Keeps the first exception only. The other indexes still run, so one failure
                    // does not stop the rest of the work.
                    if (!failure) failure = std::current_exception();
                }
            }
        });
    // Joining comes before the rethrow because the workers use this function's local variables by
    // reference, and a thread object destroyed while joinable ends the program.
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace art::home
