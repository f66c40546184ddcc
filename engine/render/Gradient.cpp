/*
 * Evaluates colour and alpha along two separate key lists and edits the ends of a gradient. Both
 * lists go through Sample, which needs at least one key and times in ascending order. Times before
 * the first key or after the last take that key's value.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
template <class Keys, class Get>
auto Sample(const Keys& keys, float t, Get get) {
    if (keys.size() == 1 || t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float span = b.time - a.time;
            // With keys at 0 and 0.5, t = 0.2 gives k = 0.4, so an alpha going from 1 to 0 comes
            // out as 0.6.
            float k = span > 0 ? (t - a.time) / span : 1.f;
            return get(a) + (get(b) - get(a)) * k;
        }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    Color c = Color::white();
    if (!colorKeys.empty()) {
        // Leaves alpha out: a colour key's own alpha is ignored, and with no alpha keys the result
        // is opaque.
        struct V3 {
            float r, g, b;
            V3 operator+(V3 o) const { return {r + o.r, g + o.g, b + o.b}; }
            V3 operator-(V3 o) const { return {r - o.r, g - o.g, b - o.b}; }
            V3 operator*(float k) const { return {r * k, g * k, b * k}; }
        };
        V3 v = Sample(colorKeys, t, [](const GradientColorKey& k) { return V3{k.color.r, k.color.g, k.color.b}; });
        c = {v.r, v.g, v.b, 1};
    }
    if (!alphaKeys.empty()) c.a = Sample(alphaKeys, t, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

Gradient Gradient::TwoColors(Color a, Color b) {
    Gradient g;
    g.colorKeys = {{a, 0}, {b, 1}};
    g.alphaKeys = {{a.a, 0}, {b.a, 1}};
    return g;
}

void Gradient::SetStart(Color c) {
    // Must be read before the keys are replaced below.
    Color end = Evaluate(1);
    if (colorKeys.size() < 2 || alphaKeys.size() < 2) {
        *this = TwoColors(c, end);
        return;
    }
    // Only the end key's value changes; its time and the keys between stay.
    colorKeys.front() = {c, colorKeys.front().time};
    alphaKeys.front() = {c.a, alphaKeys.front().time};
}

void Gradient::SetEnd(Color c) {
    Color start = Evaluate(0);
    if (colorKeys.size() < 2 || alphaKeys.size() < 2) {
        *this = TwoColors(start, c);
        return;
    }
    colorKeys.back() = {c, colorKeys.back().time};
    alphaKeys.back() = {c.a, alphaKeys.back().time};
}

}  // namespace engine
