/*
 * Records where a moving object has been and draws those points as a line. LateUpdate expires and
 * appends points; DrawWorld reverses them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Without this, a re-enabled trail would stretch from its old place to the new one.
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time;
    // Points are appended in time order, so the expired ones form a prefix.
    size_t drop = 0;
    while (drop < points_.size() && now - points_[drop].time > time) ++drop;
    if (drop) points_.erase(points_.begin(), points_.begin() + static_cast<long>(drop));
    // Expiry comes first, so a trail that stops emitting still fades out.
    if (!emitting) return;
    const Vector3 p = transform()->position();
    if (points_.empty() || Vector2::Distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (auto& p : points_) out.push_back(p.position);
    return out;
}

void TrailRenderer::DrawWorld(const Camera&) {
    // Head first, so 0 on the curves is at the object; the head follows the object between points.
    std::vector<Vector3> pts;
    pts.reserve(points_.size() + 1);
    const Vector3 head = transform()->position();
    // Skipped when the newest point is already at the head, avoiding a zero-length segment.
    if (emitting && (points_.empty() || !(points_.back().position == head))) pts.push_back(head);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) pts.push_back(it->position);
    LineStyle st;
    st.width = &widthCurve;
    st.widthMultiplier = widthMultiplier;
    st.color = &colorGradient;
    st.textureMode = textureMode;
    st.tileLength = tileLength;
    DrawLinePoints(pts, st, effectiveMaterial(), mesh_);
}

}  // namespace engine
