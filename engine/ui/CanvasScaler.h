#pragma once
// Scales a screen-space canvas: constant pixel size, or with the screen against a reference resolution
// (matching width, height or a blend of both in log space, or expanding / shrinking to fit).

#include "engine/core/GameObject.h"
#include "engine/core/MathJson.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    bool WantsUpdates() const override { return false; }

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1366, 768};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float scaleFactor = 1;         // for ConstantPixelSize
    float referencePixelsPerUnit = 100;

    float ComputeScaleFactor(Vector2 screenSize) const;

    template <class V>
    void Fields(V& v) {
        v("uiScaleMode", uiScaleMode);
        v("referenceResolution", referenceResolution);
        v("screenMatchMode", screenMatchMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("scaleFactor", scaleFactor);
        v("referencePixelsPerUnit", referencePixelsPerUnit);
    }
};
ENGINE_ENUM_NAMES(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
ENGINE_ENUM_NAMES(CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

}  // namespace engine
