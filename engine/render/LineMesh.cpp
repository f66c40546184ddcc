/*
 * Turns a list of points into quads and sends them to Graphics. Build measures the running length,
 * fixes a left and right edge point and a colour at every input point, then emits quads between
 * neighbours, so adjoining segments share their edge points and leave no gap at a bend. Each quad
 * adds four vertices, six indices and one depth, and Draw relies on that ratio to reorder whole
 * quads. Draw shows whatever the last Build left. SimplifyPolyline works apart from the mesh and
 * thins a point list.
 */
#include "engine/render/LineMesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }
}  // namespace

// Starts from empty buffers, so fewer than two points, or a line with almost no length, leaves a
// mesh that Draw skips.
void LineMesh::Build(const std::vector<Vector3>& pts, const LineStyle& st, bool textured) {
    vertices_.clear();
    indices_.clear();
    quadDepth_.clear();
    const size_t n = pts.size();
    if (n < 2) return;

    std::vector<float> dist(n, 0.f);
    // Length is measured in x and y; points that differ in z alone add nothing to it.
    for (size_t i = 1; i < n; ++i) dist[i] = dist[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    const float total = dist.back();
    if (total <= 1e-6f) return;

    auto widthAt = [&](float t) {
        float w = st.width && !st.width->keys.empty() ? st.width->Evaluate(t) : 1.f;
        return w * st.widthMultiplier;
    };
    auto colorAt = [&](float t) { return (st.color ? st.color->Evaluate(t) : Color::white()) * st.tint; };

    // Edge points at every input point (left, right of the direction of travel).
    std::vector<Vector2> left(n), right(n);
    std::vector<Color> col(n);
    // Used when a point equals both neighbours; until a real direction has been seen, that is +x.
    Vector2 lastDir{1, 0};
    for (size_t i = 0; i < n; ++i) {
        Vector2 in = i > 0 ? (Vector2(pts[i]) - Vector2(pts[i - 1])).Normalized() : Vector2{};
        Vector2 out = i + 1 < n ? (Vector2(pts[i + 1]) - Vector2(pts[i])).Normalized() : Vector2{};
        if (in.SqrMagnitude() == 0) in = out;
        if (out.SqrMagnitude() == 0) out = in;
        if (in.SqrMagnitude() == 0) in = out = lastDir;  // repeated points keep the last direction
        lastDir = out;
        Vector2 tangent = (in + out).Normalized();
        if (tangent.SqrMagnitude() == 0) tangent = out;  // a full turn back
        Vector2 normal = Perp(tangent);
        const float t = dist[i] / total;
        const float half = widthAt(t) * 0.5f;
        // The mitre keeps the edges parallel to both segments; sharp corners are capped at twice the width.
        float cosHalf = Vector2::Dot(normal, Perp(out));
        // cosHalf is the cosine of half the turn. A right-angle bend gives about 0.707, so the
        // edge moves out 1.41 * half and the segments keep their width. From 0.25 down, a turn of
        // about 151 degrees or more, the fixed offset stops the division from growing without
        // limit.
        float len = cosHalf > 0.25f ? half / cosHalf : half * 2.f;
        left[i] = Vector2(pts[i]) + normal * len;
        right[i] = Vector2(pts[i]) - normal * len;
        col[i] = colorAt(t);
    }

    // With tileLength 2, a distance of 5 gives u = 2.5 before scale and offset. The 1e-4 floor
    // prevents division by zero.
    auto uAt = [&](float d) {
        float u = st.textureMode == LineTextureMode::Tile ? d / std::max(1e-4f, st.tileLength) : d / total;
        return u * st.uvScale.x + st.uvOffset.x;
    };
    const float v0 = st.uvOffset.y, v1 = st.uvOffset.y + st.uvScale.y;

    // s0 and s1 are fractions of segment i, ua and ub the texture coordinates at those cuts. The
    // six indices and the single depth must be pushed together, since Draw finds quad q at indices
    // q * 6.
    auto addQuad = [&](size_t i, float s0, float s1, float ua, float ub, float depth) {
        auto lerp2 = [](Vector2 a, Vector2 b, float k) { return a + (b - a) * k; };
        int base = static_cast<int>(vertices_.size());
        vertices_.push_back({lerp2(left[i], left[i + 1], s0), Color::Lerp(col[i], col[i + 1], s0), {ua, v0}});
        vertices_.push_back({lerp2(right[i], right[i + 1], s0), Color::Lerp(col[i], col[i + 1], s0), {ua, v1}});
        vertices_.push_back({lerp2(right[i], right[i + 1], s1), Color::Lerp(col[i], col[i + 1], s1), {ub, v1}});
        vertices_.push_back({lerp2(left[i], left[i + 1], s1), Color::Lerp(col[i], col[i + 1], s1), {ub, v0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
        quadDepth_.push_back(depth);
    };

    for (size_t i = 0; i + 1 < n; ++i) {
        const float segLen = dist[i + 1] - dist[i];
        if (segLen <= 0) continue;
        const float depth = (pts[i].z + pts[i + 1].z) * 0.5f;
        float ua = uAt(dist[i]), ub = uAt(dist[i + 1]);
        if (!textured) {
            addQuad(i, 0, 1, 0, 0, depth);
            continue;
        }
        // Cut the segment where the texture coordinate crosses a whole number, each piece in 0..1.
        const float span = ub - ua;
        // A span near zero would be a divisor below, and a huge one would emit thousands of quads.
        // Both become one quad; the huge span shows the texture once.
        if (std::fabs(span) < 1e-6f || std::fabs(span) > 4096.f) {
            float f = ua - std::floor(ua);
            addQuad(i, 0, 1, f, f + (std::fabs(span) > 4096.f ? 1.f : 0.f), depth);
            continue;
        }
        float u = ua;
        if (span > 0) {
            while (u < ub - 1e-6f) {
                // From ua 0.5 to ub 2.25 the pieces are 0.5..1, 1..2 and 2..2.25, drawn with
                // 0.5..1, 0..1 and 0..0.25. The 1e-6 stops rounding just below a whole number from
                // producing a sliver.
                const float tile = std::floor(u + 1e-6f);
                const float uEnd = std::min(ub, tile + 1.f);
                addQuad(i, (u - ua) / span, (uEnd - ua) / span, u - tile, uEnd - tile, depth);
                u = uEnd;
            }
        } else {
            while (u > ub + 1e-6f) {
                // Here u falls, as with a negative uvScale.x. At u = 2 the tile is 1, so the piece
                // runs from 1 down to 0 inside the texture.
                const float tile = std::ceil(u - 1e-6f) - 1.f;
                const float uEnd = std::max(ub, tile);
                addQuad(i, (u - ua) / span, (uEnd - ua) / span, u - tile, uEnd - tile, depth);
                u = uEnd;
            }
        }
    }
}

void LineMesh::Draw(const Texture* texture, BlendMode blend) const {
    if (indices_.empty()) return;
    const size_t quads = quadDepth_.size();
    bool flat = std::all_of(quadDepth_.begin(), quadDepth_.end(), [&](float d) { return d == quadDepth_.front(); });
    if (flat) {
        Graphics::DrawGeometry(vertices_, indices_, texture, blend);
        return;
    }
    std::vector<int> order(quads);
    std::iota(order.begin(), order.end(), 0);
    // Larger z is drawn first. The stable sort keeps quads of equal depth in order along the line.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return quadDepth_[a] > quadDepth_[b]; });
    sorted_.clear();
    sorted_.reserve(indices_.size());
    for (int q : order)
        for (int k = 0; k < 6; ++k) sorted_.push_back(indices_[q * 6 + k]);
    Graphics::DrawGeometry(vertices_, sorted_, texture, blend);
}

// Uses an explicit stack of index ranges instead of recursion, so long lines can't exhaust the
// call stack. Distances ignore z, but kept points retain theirs.
std::vector<Vector3> SimplifyPolyline(const std::vector<Vector3>& pts, float tolerance) {
    if (pts.size() < 3 || tolerance <= 0) return pts;
    std::vector<char> keep(pts.size(), 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<size_t, size_t>> stack{{0, pts.size() - 1}};
    const float tol2 = tolerance * tolerance;
    while (!stack.empty()) {
        auto [a, b] = stack.back();
        stack.pop_back();
        if (b <= a + 1) continue;
        Vector2 pa = pts[a], pb = pts[b], ab = pb - pa;
        float len2 = ab.SqrMagnitude();
        float best = -1;
        size_t bestIndex = a;
        for (size_t i = a + 1; i < b; ++i) {
            Vector2 p = pts[i];
            float d2;
            // The range's ends coincide, as in a closed loop, so there is no line to measure from
            // and the distance to the point itself is used.
            if (len2 <= 1e-12f) {
                d2 = (p - pa).SqrMagnitude();
            } else {
                // Squared distance to the line through both ends, without a square root: for
                // (0,0), (4,0) and the point (2,1), cross is 4 and d2 is 16 / 16 = 1.
                float cross = ab.x * (p.y - pa.y) - ab.y * (p.x - pa.x);
                d2 = cross * cross / len2;
            }
            if (d2 > best) {
                best = d2;
                bestIndex = i;
            }
        }
        // A point exactly at the tolerance is dropped. Otherwise the farthest point splits the
        // range and ends both halves.
        if (best > tol2) {
            keep[bestIndex] = 1;
            stack.push_back({a, bestIndex});
            stack.push_back({bestIndex, b});
        }
    }
    std::vector<Vector3> out;
    for (size_t i = 0; i < pts.size(); ++i)
        if (keep[i]) out.push_back(pts[i]);
    return out;
}

}  // namespace engine
