/*
 * Turns one shape description from JSON into the anchors and handles of a smooth path. A generator
 * for the named shape lays down a dense run of points, mirroring and reversal act on that run, and
 * resampling thins it to spaced anchors whose last is the exact end. A separate step then adds
 * curve handles around those anchors. The line and arc helpers extend a run from its last point,
 * so it must hold a start point before either is used. Missing or mistyped points and numbers
 * throw std::runtime_error naming the key.
 */
#include "Shapes.h"

#include <cmath>
#include <stdexcept>

namespace Tansy::Content {

namespace {

using Json = nlohmann::ordered_json;
constexpr double kPi = 3.14159265358979323846;

Point ReadPoint(const Json& shape, const char* key) {
    auto it = shape.find(key);
    if (it == shape.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw std::runtime_error(std::string("\"") + key + "\" must be [x, y]");
    return {(*it)[0].get<double>(), (*it)[1].get<double>()};
}

double ReadNumber(const Json& shape, const char* key) {
    auto it = shape.find(key);
    if (it == shape.end() || !it->is_number()) throw std::runtime_error(std::string("\"") + key + "\" must be a number");
    return it->get<double>();
}

// The fallback covers only a missing key; one that is present but not a number still throws.
double ReadNumber(const Json& shape, const char* key, double fallback) {
    return shape.contains(key) ? ReadNumber(shape, key) : fallback;
}

// Steps of about 2 px: 101 px gives 50 steps. At least one step is taken, so the run ends on the
// target even when it is already there.
void Line(std::vector<Point>& dense, Point to) {
    Point from = dense.back();
    double length = std::hypot(to.x - from.x, to.y - from.y);
    int n = std::max(1, static_cast<int>(length / 2));
    for (int i = 1; i <= n; ++i) dense.push_back({from.x + (to.x - from.x) * i / n, from.y + (to.y - from.y) * i / n});
}

// Around centre by degrees from the current point; positive turns clockwise on screen (y down).
void Arc(std::vector<Point>& dense, Point centre, double degrees) {
    // Radius and start angle come from the current point, so the arc joins the run without a gap
    // and the caller gives only centre and sweep.
    Point from = dense.back();
    double r = std::hypot(from.x - centre.x, from.y - centre.y);
    double a0 = std::atan2(from.y - centre.y, from.x - centre.x);
    double sweep = degrees * kPi / 180;
    int n = std::max(2, static_cast<int>(std::fabs(sweep) * r / 2));
    for (int i = 1; i <= n; ++i) {
        double a = a0 + sweep * i / n;
        dense.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
}

// The two radii of each pair are for x and y, so the spiral may be elliptical. Both change
// linearly with the angle, from radiusStart to radiusEnd. With y down a growing angle turns
// clockwise, hence the sign of dir.
std::vector<Point> Spiral(const Json& s) {
    Point c = ReadPoint(s, "center"), r0 = ReadPoint(s, "radiusStart"), r1 = ReadPoint(s, "radiusEnd");
    double a0 = ReadNumber(s, "angleStart") * kPi / 180;
    double turns = ReadNumber(s, "turns");
    double dir = s.value("clockwise", true) ? 1.0 : -1.0;
    int n = static_cast<int>(turns * 3000);
    std::vector<Point> dense;
    for (int i = 0; i <= n; ++i) {
        double f = double(i) / n;
        double a = a0 + dir * f * turns * 2 * kPi;
        dense.push_back({c.x + (r0.x + (r1.x - r0.x) * f) * std::cos(a), c.y + (r0.y + (r1.y - r0.y) * f) * std::sin(a)});
    }
    return dense;
}

std::vector<Point> Serpentine(const Json& s) {
    int rows = static_cast<int>(ReadNumber(s, "rows"));
    if (rows < 2) throw std::runtime_error("\"rows\" must be 2 or more");
    double top = ReadNumber(s, "top"), bottom = ReadNumber(s, "bottom");
    double left = ReadNumber(s, "left"), right = ReadNumber(s, "right");
    // Half the gap between rows, which is also the radius of the turns: top 100, bottom 500 and 5
    // rows give rows 100 px apart and r = 50.
    double r = (bottom - top) / (rows - 1) / 2;
    bool fromLeft = s.value("startSide", std::string("left")) == "left";
    // The last row runs rightwards when the start side is left and the row count odd, or neither;
    // by default it stops r short of the side it heads for.
    double endX = ReadNumber(s, "endX", fromLeft == (rows % 2 == 1) ? right - r : left + r);
    std::vector<Point> dense{{ReadNumber(s, "startX", fromLeft ? left : right), top}};
    for (int row = 0; row < rows; ++row) {
        double y = top + 2 * r * row;
        bool rightwards = fromLeft == (row % 2 == 0);
        if (row == rows - 1) {
            Line(dense, {endX, y});
            break;
        }
        double turnX = rightwards ? right - r : left + r;
        Line(dense, {turnX, y});
        // The centre lies r below the row, so a half turn starts at the top of the circle, touches
        // the side limit and ends at y + 2r, the height of the next row.
        Arc(dense, {turnX, y + r}, rightwards ? 180 : -180);
    }
    return dense;
}

std::vector<Point> Loops(const Json& s) {
    Point start = ReadPoint(s, "start"), end = ReadPoint(s, "end");
    int loops = static_cast<int>(ReadNumber(s, "loops"));
    double b = ReadNumber(s, "radius");
    if (loops < 1) throw std::runtime_error("\"loops\" must be 1 or more");
    // Horizontal advance per radian. Going from x = 200 to 1200 in 4 loops gives a = 1000 / 25.13,
    // about 39.8. The swing must outrun this for x to move backwards at the top, so the radius has
    // to be larger.
    double a = (end.x - start.x) / (2 * kPi * loops);
    if (std::fabs(a) >= b) throw std::runtime_error("\"radius\" too small for the loops to close");
    // A stretched cycloid: it runs ahead while low and falls back over itself while high, so every
    // loop crosses the path once. It begins at the bottom of a swing, moving fastest.
    std::vector<Point> dense;
    int n = loops * 4000;
    for (int i = 0; i <= n; ++i) {
        double t = kPi + 2 * kPi * loops * i / n;
        dense.push_back({start.x + a * (t - kPi) - (a > 0 ? b : -b) * std::sin(t),
                         start.y + (end.y - start.y) * i / n - b * std::cos(t) - b});
    }
    return dense;
}

std::vector<Point> FigureEight(const Json& s) {
    Point c = ReadPoint(s, "center"), size = ReadPoint(s, "size");
    std::vector<Point> dense;
    if (s.contains("leadIn")) dense.push_back(ReadPoint(s, "leadIn"));
    // A full turn of t would close the figure at its left tip. Leaving 0.35 radians off each end
    // keeps it open there, with the start above the centre line and the end below it for a
    // positive height.
    const double t0 = -kPi / 2 + 0.35, t1 = 3 * kPi / 2 - 0.35;
    int n = 8000;
    for (int i = 0; i <= n; ++i) {
        double t = t0 + (t1 - t0) * i / n;
        Point p{c.x + size.x / 2 * std::sin(t), c.y + size.y * std::sin(t) * std::cos(t)};
        if (dense.empty()) dense.push_back(p);
        else if (i == 0) Line(dense, p);
        else dense.push_back(p);
    }
    return dense;
}

std::vector<Point> Segments(const Json& s) {
    std::vector<Point> dense{ReadPoint(s, "start")};
    auto it = s.find("segments");
    if (it == s.end() || !it->is_array() || it->empty()) throw std::runtime_error("\"segments\" must be a list");
    // Each segment starts where the one before ended, so order matters and an arc's radius follows
    // from that point.
    for (const auto& seg : *it) {
        if (seg.contains("line")) Line(dense, ReadPoint(seg, "line"));
        else if (seg.contains("arc")) Arc(dense, ReadPoint(seg["arc"], "center"), ReadNumber(seg["arc"], "degrees"));
        else throw std::runtime_error("a segment is a \"line\" or an \"arc\"");
    }
    return dense;
}

// Anchors every `spacing` pixels along the dense line, keeping its last point.
std::vector<Point> Resample(const std::vector<Point>& dense, double spacing) {
    std::vector<Point> out{dense.front()};
    double carried = 0;
    for (size_t i = 1; i < dense.size(); ++i) {
        Point a = dense[i - 1], b = dense[i];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        double pos = spacing - carried;
        while (pos <= len) {
            out.push_back({a.x + (b.x - a.x) * pos / len, a.y + (b.y - a.y) * pos / len});
            pos += spacing;
        }
        // Distance covered since the last anchor, carried over the joint. With spacing 60 and
        // pieces of 50 and 40 px, the first carries 50, the second gets an anchor 10 px in and
        // carries 30.
        carried = len - (pos - spacing);
    }
    // The end is the hole: keep it exact, dropping an anchor that would crowd it.
    if (std::hypot(out.back().x - dense.back().x, out.back().y - dense.back().y) < spacing * 0.5) out.pop_back();
    out.push_back(dense.back());
    return out;
}

}  // namespace

std::vector<Point> BuildShape(const Json& shape) {
    std::string kind = shape.value("shape", std::string());
    std::vector<Point> dense;
    if (kind == "spiral") dense = Spiral(shape);
    else if (kind == "serpentine") dense = Serpentine(shape);
    else if (kind == "loops") dense = Loops(shape);
    else if (kind == "figure8") dense = FigureEight(shape);
    else if (kind == "segments") dense = Segments(shape);
    else throw std::runtime_error("unknown shape \"" + kind + "\"");

    if (shape.value("mirrorX", false))
        for (auto& p : dense) p.x = 1366 - p.x;
    if (shape.value("mirrorY", false))
        for (auto& p : dense) p.y = 768 - p.y;
    // Reversal must precede resampling, which keeps the last point exact: the hole then sits
    // precisely on the shape's former start.
    if (shape.value("reverse", false)) std::reverse(dense.begin(), dense.end());
    return Resample(dense, ReadNumber(shape, "spacing", 60));
}

// Each handle lies a sixth of the way between the neighbouring anchors' positions from its own
// anchor, so the curve passes through smoothly. Anchors at x = 0, 60 and 120 give the middle one
// handles at 40 and 80. An end anchor stands in for its absent neighbour and gets one handle, on
// its inner side.
std::vector<Point> WithHandles(const std::vector<Point>& a) {
    std::vector<Point> out;
    for (size_t i = 0; i < a.size(); ++i) {
        Point prev = a[i == 0 ? 0 : i - 1], next = a[i + 1 < a.size() ? i + 1 : i];
        Point tangent{(next.x - prev.x) / 6, (next.y - prev.y) / 6};
        if (i > 0) out.push_back({a[i].x - tangent.x, a[i].y - tangent.y});
        out.push_back(a[i]);
        if (i + 1 < a.size()) out.push_back({a[i].x + tangent.x, a[i].y + tangent.y});
    }
    return out;
}

}  // namespace Tansy::Content
