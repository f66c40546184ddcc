#pragma once
// A wide line through points (in world space, or in the transform's space when useWorldSpace is off),
// with width and colour along its length and an optional texture ("_MainTex" of its material, offset
// and scaled by the material's main texture offset and scale).

#include <vector>

#include "engine/render/LineMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    std::vector<Vector3> positions;
    AnimationCurve widthCurve;  // over 0..1 of the length; no keys: 1
    float widthMultiplier = 1;
    Gradient colorGradient;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1;  // world units per texture repeat in Tile mode

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("useWorldSpace", useWorldSpace);
        v("positions", positions);
        v("widthCurve", widthCurve);
        v("widthMultiplier", widthMultiplier);
        v("colorGradient", colorGradient);
        v("textureMode", textureMode);
        v("tileLength", tileLength);
    }

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    float startWidth() const;
    float endWidth() const;
    void SetStartWidth(float w);
    void SetEndWidth(float w);
    void SetWidth(float start, float end);
    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    void SetStartColor(Color c) { colorGradient.SetStart(c); }
    void SetEndColor(Color c) { colorGradient.SetEnd(c); }
    void SetColors(Color start, Color end) { colorGradient = Gradient::TwoColors(start, end); }

    // Drops points that lie within tolerance of the line through their neighbours (Douglas-Peucker);
    // the end points stay.
    void Simplify(float tolerance) { positions = SimplifyPolyline(positions, tolerance); }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    bool IsVisible() const override { return positions.size() >= 2 && widthMultiplier > 0; }
    void DrawWorld(const Camera& camera) override;
    uint64_t DrawSignature() const override;

private:
    LineMesh mesh_;
};

// Shared drawing of a line-like renderer's points with its material.
void DrawLinePoints(const std::vector<Vector3>& worldPoints, const LineStyle& style, const Material& material,
                    LineMesh& mesh);

}  // namespace engine
