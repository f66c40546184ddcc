#pragma once
// Ear clipping: cuts a simple polygon into triangles, so a polygon obstacle can go to the mesh builder.

#include <vector>

#include "engine/core/Math.h"

class Triangulator {
public:
    // Three indices into points per triangle. Fewer than three points give none; an outline that
    // crosses itself gives the triangles found before the cutting stalls.
    static std::vector<int> Triangulate(const std::vector<engine::Vector2>& points);

    // The signed area of m_points (positive when counter-clockwise).
    static float Area();
    static bool Snip(int u, int v, int w, int n, const std::vector<int>& V);
    static bool InsideTriangle(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C, engine::Vector2 P);

    // The polygon being cut; calls are not re-entrant.
    static inline std::vector<engine::Vector2> m_points;
};
