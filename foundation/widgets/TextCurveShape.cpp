/*
 * Lays out a text afresh on each LateUpdate, then moves its character corners to follow
 * VertexCurve. Bend first measures the horizontal extent of the visible characters, then uses it
 * to turn each one's centre into a 0..1 position on the curve. It does nothing until
 * m_TextComponent is set, by a field or by OnEnable.
 */
#include "foundation/widgets/TextCurveShape.h"

#include <cmath>

#include "engine/ui/Text.h"

namespace Tansy {

engine::AnimationCurve TextCurveShape::DefaultCurve() {
    engine::AnimationCurve c;
    c.interpolation = engine::Interpolation::Smooth;
    c.keys = {{0, 0, 0, 0}, {0.25f, 2, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, 2, 0, 0}, {1, 0, 0, 0}};
    return c;
}

void TextCurveShape::OnEnable() {
    if (!m_TextComponent) m_TextComponent = GetComponent<engine::Text>();
    VertexCurve.SortKeys();
}

void TextCurveShape::LateUpdate() { Bend(); }

void TextCurveShape::Bend() {
    if (!m_TextComponent) return;
    // The corners are overwritten in place below, so each pass needs a fresh layout; otherwise
    // lift and turn would add up frame after frame.
    m_TextComponent->ForceMeshUpdate();
    auto& characters = m_TextComponent->layout().characters();
    if (characters.empty()) return;
    float minX = 0, maxX = 0;
    bool first = true;
    for (auto& ch : characters) {
        if (!ch.visible) continue;
        for (auto& corner : ch.quad.corners) {
            minX = first ? corner.x : std::min(minX, corner.x);
            maxX = first ? corner.x : std::max(maxX, corner.x);
            first = false;
        }
    }
    float w = maxX - minX;
    if (first || w <= 0) return;
    for (auto& ch : characters) {
        if (!ch.visible) continue;
        auto& q = ch.quad.corners;  // bottom-left, bottom-right, top-right, top-left
        engine::Vector2 m{(q[0].x + q[2].x) / 2, ch.baseline.y};
        // With minX = -100 and w = 200, a centre at -50 gives x0 = 0.25, where the default curve
        // has its key of 2, so the character rises by 2 * CurveScale.
        float x0 = (m.x - minX) / w;
        float x1 = x0 + 0.0001f;
        float y0 = VertexCurve.Evaluate(x0) * CurveScale;
        float y1 = VertexCurve.Evaluate(x1) * CurveScale;
        engine::Vector2 tangent{x1 * w + minX - m.x, y1 - y0};
        float length = std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
        float degrees = length > 0 ? std::acos(std::clamp(tangent.x / length, -1.f, 1.f)) * engine::Mathf::Rad2Deg : 0.f;
        // acos gives only 0..180 degrees, so a falling slope is mirrored: 10 degrees down becomes
        // 350. A level slope becomes 360, which turns nothing.
        if (tangent.y <= 0) degrees = 360 - degrees;
        float r = degrees * engine::Mathf::Deg2Rad;
        float c = std::cos(r), s = std::sin(r);
        for (auto& corner : q) {
            engine::Vector2 p{corner.x - m.x, corner.y - m.y};
            corner = {p.x * c - p.y * s + m.x, p.x * s + p.y * c + y0 + m.y};
        }
    }
}

}  // namespace Tansy
