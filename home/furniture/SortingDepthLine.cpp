/*
 * Turns a polyline in object space into map heights, writing the mean into z on waking.
 */
#include "home/furniture/SortingDepthLine.h"

void SortingDepthLine::Awake() {
    engine::Vector3 p = transform()->position();
    p.z = Depth();
    transform()->SetPosition(p);
}

float SortingDepthLine::Depth() const {
    const engine::Vector3 at = transform()->position();
    if (points.empty()) return at.y;
    float sum = 0;
    // Points at heights 1 and 3 on an object at y 10 give 12.
    for (const auto& q : points) sum += q.y;
    return at.y + sum / static_cast<float>(points.size());
}

float SortingDepthLine::DepthAt(float worldX) const {
    const engine::Vector3 at = transform()->position();
    if (points.size() < 2) return Depth();
    const float x = worldX - at.x;
    if (x <= points.front().x) return at.y + points.front().y;
    // Points must run left to right, since the first one not left of x ends the segment used.
    for (size_t i = 1; i < points.size(); ++i) {
        const auto a = points[i - 1], b = points[i];
        if (x <= b.x) return at.y + (b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y);
    }
    return at.y + points.back().y;
}
