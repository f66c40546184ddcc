/*
 * Computes the factor by which a canvas is scaled for a given screen size.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Guards the divisions and the logarithms below.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms gives a geometric mean: ratios 2 and 1 at match 0.5 give about 1.41, not
    // 1.5.
    return std::pow(2.f, Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), match));
}

}  // namespace engine
