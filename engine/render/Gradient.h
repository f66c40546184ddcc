#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, blended linearly, ends held.

#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/MathJson.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();
    float time = 0;
    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("time", time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    template <class V>
    void Fields(V& v) {
        v("alpha", alpha);
        v("time", time);
    }
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys;  // none: white
    std::vector<GradientAlphaKey> alphaKeys;  // none: opaque

    Color Evaluate(float t) const;
    // Two keys each, from a to b.
    static Gradient TwoColors(Color a, Color b);
    void SetStart(Color c);
    void SetEnd(Color c);

    template <class V>
    void Fields(V& v) {
        v("colorKeys", colorKeys);
        v("alphaKeys", alphaKeys);
    }
};

}  // namespace engine
