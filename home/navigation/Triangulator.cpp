/*
 * Cuts a polygon by ear clipping: Triangulate walks the remaining corners, and Snip accepts a
 * corner whose triangle is convex and holds no other remaining corner. An accepted corner leaves
 * the list, until two are left. Area and Snip read the shared m_points, so Triangulate fills it
 * before calling them.
 */
#include "home/navigation/Triangulator.h"

#include <algorithm>
#include <limits>

using engine::Vector2;

std::vector<int> Triangulator::Triangulate(const std::vector<Vector2>& points) {
    m_points = points;
    std::vector<int> indices;
    const int n = static_cast<int>(m_points.size());
    if (n < 3) return indices;

    // Visit the corners counter-clockwise whatever the outline's winding.
    std::vector<int> V(static_cast<size_t>(n));
    if (Area() > 0)
        for (int v = 0; v < n; v++) V[static_cast<size_t>(v)] = v;
    else
        for (int v = 0; v < n; v++) V[static_cast<size_t>(v)] = (n - 1) - v;

    int nv = n;
    // Two rounds without a cut end the search, and each cut renews the allowance: 5 corners get 10
    // tries, the 4 left after a cut get 8.
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        if ((count--) <= 0) return indices;  // a self-crossing or degenerate outline: what was found
        int u = v;
        if (nv <= u) u = 0;
        v = u + 1;
        if (nv <= v) v = 0;
        int w = v + 1;
        if (nv <= w) w = 0;
        if (Snip(u, v, w, nv, V)) {
            indices.push_back(V[static_cast<size_t>(u)]);
            indices.push_back(V[static_cast<size_t>(v)]);
            indices.push_back(V[static_cast<size_t>(w)]);
            V.erase(V.begin() + v);
            nv--;
            count = 2 * nv;
        }
    }
    // Reversing the flat list also turns each triangle's winding, so the counter-clockwise cuts
    // come out clockwise.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

float Triangulator::Area() {
    const int n = static_cast<int>(m_points.size());
    float A = 0.0f;
    // Starting p at the last point closes the outline. A counter-clockwise unit square sums to 2
    // and returns 1.
    for (int p = n - 1, q = 0; q < n; p = q++) {
        const Vector2 pval = m_points[static_cast<size_t>(p)];
        const Vector2 qval = m_points[static_cast<size_t>(q)];
        A += pval.x * qval.y - qval.x * pval.y;
    }
    return A * 0.5f;
}

bool Triangulator::Snip(int u, int v, int w, int n, const std::vector<int>& V) {
    const Vector2 A = m_points[static_cast<size_t>(V[static_cast<size_t>(u)])];
    const Vector2 B = m_points[static_cast<size_t>(V[static_cast<size_t>(v)])];
    const Vector2 C = m_points[static_cast<size_t>(V[static_cast<size_t>(w)])];
    // Rejects a cross product of zero or less, meaning a straight or inward corner. (0,0), (1,0),
    // (1,1) gives 1 and passes.
    if (std::numeric_limits<float>::denorm_min() > (((B.x - A.x) * (C.y - A.y)) - ((B.y - A.y) * (C.x - A.x))))
        return false;
    for (int p = 0; p < n; p++) {
        if (p == u || p == v || p == w) continue;
        const Vector2 P = m_points[static_cast<size_t>(V[static_cast<size_t>(p)])];
        if (InsideTriangle(A, B, C, P)) return false;
    }
    return true;
}

bool Triangulator::InsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 P) {
    const float ax = C.x - B.x, ay = C.y - B.y;
    const float bx = A.x - C.x, by = A.y - C.y;
    const float cx = B.x - A.x, cy = B.y - A.y;
    const float apx = P.x - A.x, apy = P.y - A.y;
    const float bpx = P.x - B.x, bpy = P.y - B.y;
    const float cpx = P.x - C.x, cpy = P.y - C.y;
    const float aCROSSbp = ax * bpy - ay * bpx;
    const float cCROSSap = cx * apy - cy * apx;
    const float bCROSScp = bx * cpy - by * cpx;
    // Zero counts as inside, so a point lying on an edge also blocks the cut.
    return aCROSSbp >= 0.0f && bCROSScp >= 0.0f && cCROSSap >= 0.0f;
}
