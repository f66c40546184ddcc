/*
 * Feeds a renderer's points, width curve, gradient and material into a LineMesh. DrawWorld packs
 * the fields into a LineStyle and passes it to DrawLinePoints, which adds the material's part,
 * rebuilds the mesh and draws it. The width setters edit the curve's end keys, whose values are
 * multiplied by widthMultiplier when drawn.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawDigest.h"

namespace engine {

namespace {
// Ensures two keys first, since with a single key the front and back would be the same and setting
// one end would change both.
void SetKey(AnimationCurve& curve, bool start, float w) {
    if (curve.keys.empty()) curve.keys = {Keyframe{0, 1}, Keyframe{1, 1}};
    if (curve.keys.size() == 1) curve.keys.push_back(Keyframe{1, curve.keys[0].value});
    (start ? curve.keys.front() : curve.keys.back()).value = w;
}
}  // namespace

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3{};
}

float LineRenderer::startWidth() const { return (widthCurve.keys.empty() ? 1.f : widthCurve.Evaluate(0)) * widthMultiplier; }
float LineRenderer::endWidth() const { return (widthCurve.keys.empty() ? 1.f : widthCurve.Evaluate(1)) * widthMultiplier; }

// Stores w divided by the multiplier: with a multiplier of 2, a width of 3 becomes a key of 1.5. A
// zero multiplier is reset to 1 to allow the division.
void LineRenderer::SetStartWidth(float w) {
    if (widthMultiplier == 0) widthMultiplier = 1;
    SetKey(widthCurve, true, w / widthMultiplier);
}
void LineRenderer::SetEndWidth(float w) {
    if (widthMultiplier == 0) widthMultiplier = 1;
    SetKey(widthCurve, false, w / widthMultiplier);
}
void LineRenderer::SetWidth(float start, float end) {
    widthMultiplier = 1;
    widthCurve.keys = {Keyframe{0, start}, Keyframe{1, end}};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    const Affine2D m = TransformToWorld(transform());
    // Depth is just added; the 2D matrix doesn't rotate or scale it.
    const float z = transform()->position().z;
    for (const Vector3& p : positions) {
        Vector2 w = m.Apply(p);
        out.push_back({w.x, w.y, z + p.z});
    }
    return out;
}

// The material's offset and scale replace those in the caller's style, while its colour is
// combined with the style's tint.
void DrawLinePoints(const std::vector<Vector3>& points, const LineStyle& style, const Material& material, LineMesh& mesh) {
    Texture tex = material.GetTexture("_MainTex");
    LineStyle st = style;
    st.tint = material.EffectColor(style.tint);
    st.uvOffset = material.GetTextureOffset("_MainTex");
    st.uvScale = material.GetTextureScale("_MainTex");
    mesh.Build(points, st, tex.valid());
    mesh.Draw(tex ? &tex : nullptr, material.blendMode());
}

// A field that affects the drawing must be added here, or changing it would leave the signature as
// it was.
uint64_t LineRenderer::DrawSignature() const {
    DrawDigest sig;
    AddToSignature(sig);
    sig.Add(useWorldSpace).Add(positions).Add(widthCurve.keys).Add(widthCurve.interpolation).Add(widthMultiplier);
    sig.Add(colorGradient.colorKeys).Add(colorGradient.alphaKeys).Add(textureMode).Add(tileLength);
    return sig.value();
}

// The style holds pointers to this renderer's curve and gradient, used just during the call.
void LineRenderer::DrawWorld(const Camera&) {
    LineStyle st;
    st.width = &widthCurve;
    st.widthMultiplier = widthMultiplier;
    st.color = &colorGradient;
    st.textureMode = textureMode;
    st.tileLength = tileLength;
    DrawLinePoints(useWorldSpace ? positions : WorldPositions(), st, effectiveMaterial(), mesh_);
}

}  // namespace engine
