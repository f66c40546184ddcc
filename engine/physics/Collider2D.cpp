/*
 * Keeps a list of enabled colliders and answers point and overlap queries by walking it. Shapes
 * are turned into world-space polygons on demand, with nothing cached, so a query sees the current
 * transforms. Two shapes overlap when their edges touch or one lies within the other;
 * OverlapColliderAll first discards pairs whose bounding boxes are apart. Circles answer point
 * queries exactly but take part in shape overlaps as polygons.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> all;
    return all;
}

// The offset is added before the transform, so it turns and scales with the object.
std::vector<Vector2> ToWorld(const Transform* t, Vector2 offset, const std::vector<Vector2>& local) {
    std::vector<Vector2> out;
    out.reserve(local.size());
    for (Vector2 p : local) out.push_back(t->TransformPoint(Vector3(p + offset)));
    return out;
}

// Even-odd rule with points on an edge counting as inside.
bool InsidePolygon(const std::vector<Vector2>& poly, Vector2 p) {
    const size_t n = poly.size();
    if (n < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested too.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        // Zero when p lies on the line through a and b; the range checks then limit that to the
        // edge itself.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::fabs(cross) < 1e-6f && p.x >= std::min(a.x, b.x) - 1e-6f && p.x <= std::max(a.x, b.x) + 1e-6f &&
            p.y >= std::min(a.y, b.y) - 1e-6f && p.y <= std::max(a.y, b.y) + 1e-6f)
            return true;
        // Counts the edges crossed to the right of p. Horizontal edges fail the first test, so the
        // division never has a zero divisor. In a square from (0,0) to (2,2), point (1,1) crosses
        // only the side at x = 2, and one flip means inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Positive when c is to the left of the direction a to b, negative to the right, zero on the line:
// (0,0), (1,0), (0,1) gives 1.
float Orient(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool SegmentsTouch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a), o4 = Orient(c, d, b);
    // A true crossing: each segment has its ends on opposite sides of the other. Ends that lie on
    // the other segment, and collinear overlaps, are left to the test below.
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
    auto on = [](Vector2 p, Vector2 q, Vector2 r, float o) {
        return std::fabs(o) < 1e-6f && r.x >= std::min(p.x, q.x) && r.x <= std::max(p.x, q.x) &&
               r.y >= std::min(p.y, q.y) && r.y <= std::max(p.y, q.y);
    };
    return on(a, b, c, o1) || on(a, b, d, o2) || on(c, d, a, o3) || on(c, d, b, o4);
}

bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.empty() || b.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (SegmentsTouch(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    // With no edges touching, the shapes are either apart or one is wholly inside the other, so a
    // single vertex of each settles it.
    return InsidePolygon(a, b.front()) || InsidePolygon(b, a.front());
}

}  // namespace

void Collider2D::OnEnable() { Registry().push_back(this); }

// The list holds bare pointers, so a collider must leave it before it is destroyed. The removal
// keeps the others in enabling order.
void Collider2D::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }

bool Collider2D::OverlapPoint(Vector2 world) const { return InsidePolygon(WorldOutline(), world); }

Rect Collider2D::bounds() const {
    const auto outline = WorldOutline();
    if (outline.empty()) return {};
    float x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
    for (Vector2 p : outline) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Rect takes a corner and a size: x from -1 to 3 gives a width of 4.
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Vector2> BoxCollider2D::WorldOutline() const {
    const float hx = size.x / 2, hy = size.y / 2;
    return ToWorld(transform(), offset, {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

Vector2 CircleCollider2D::WorldCentre() const { return transform()->TransformPoint(Vector3(offset)); }

float CircleCollider2D::WorldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // Absolute values keep the radius positive on mirrored objects: radius 0.5 with scale (2, -3)
    // gives 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

std::vector<Vector2> CircleCollider2D::WorldOutline() const {
    const Vector2 c = WorldCentre();
    const float r = WorldRadius();
    std::vector<Vector2> out;
    // The vertices lie on the circle, so the sides cut slightly inside it: at radius 1 the middle
    // of a side is about 0.991 from the centre.
    for (int i = 0; i < 24; ++i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / 24.f;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    const float r = WorldRadius();
    return (world - WorldCentre()).SqrMagnitude() <= r * r;
}

std::vector<Vector2> PolygonCollider2D::WorldOutline() const { return ToWorld(transform(), offset, points); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::All())
        if (c->OverlapPoint(point)) out.push_back(c);
    return out;
}

bool Physics2D::Overlaps(const Collider2D& a, const Collider2D& b) {
    return PolygonsOverlap(a.WorldOutline(), b.WorldOutline());
}

std::vector<Collider2D*> Physics2D::OverlapColliderAll(const Collider2D& c) {
    std::vector<Collider2D*> out;
    const auto mine = c.WorldOutline();
    const Rect box = c.bounds();
    for (Collider2D* other : Collider2D::All()) {
        if (other == &c) continue;
        const Rect ob = other->bounds();
        // Strict comparisons let boxes that merely share an edge through to the exact test, since
        // touching counts as overlap.
        if (ob.xMin() > box.xMax() || ob.xMax() < box.xMin() || ob.yMin() > box.yMax() || ob.yMax() < box.yMin())
            continue;
        if (PolygonsOverlap(mine, other->WorldOutline())) out.push_back(other);
    }
    return out;
}

}  // namespace engine
