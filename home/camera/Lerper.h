#pragma once
// Easing for scripted camera moves.

#include "engine/core/Math.h"

namespace Tansy::DevelopmentHelpers {

class Lerper {
public:
    // Smoothstep from start to end. The factor is clamped before the cubic, so any val past 1 lands on
    // end: a move stepped on a fixed tick always arrives, however its last step overshoots.
    static float SmoothFactor(float val) {
        const float t = engine::Mathf::Clamp01(val);
        return t * t * (3.f - 2.f * t);
    }
    static engine::Vector3 SmoothLerp(engine::Vector3 start, engine::Vector3 end, float val) {
        return start + (end - start) * SmoothFactor(val);
    }
    static float SmoothLerp(float start, float end, float val) { return start + (end - start) * SmoothFactor(val); }
};

}  // namespace Tansy::DevelopmentHelpers
