#pragma once
// A trail behind a moving transform: its positions of the last `time` seconds, a new point whenever it
// moved minVertexDistance, drawn as a line from the head (0) to the tail (1).

#include <vector>

#include "engine/render/LineRenderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    bool WantsUpdates() const override { return true; }
    void LateUpdate() override;
    void OnEnable() override;

    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    AnimationCurve widthCurve;
    float widthMultiplier = 1;
    Gradient colorGradient;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("time", time);
        v("minVertexDistance", minVertexDistance);
        v("emitting", emitting);
        v("widthCurve", widthCurve);
        v("widthMultiplier", widthMultiplier);
        v("colorGradient", colorGradient);
        v("textureMode", textureMode);
        v("tileLength", tileLength);
    }

    void SetWidth(float start, float end) {
        widthMultiplier = 1;
        widthCurve.keys = {Keyframe{0, start}, Keyframe{1, end}};
    }
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    std::vector<Vector3> GetPositions() const;

    bool IsVisible() const override { return !points_.empty(); }
    void DrawWorld(const Camera& camera) override;

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> points_;
    LineMesh mesh_;
};

}  // namespace engine
