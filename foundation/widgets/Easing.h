/*
 * Stateless equations that map a progress value to a point between start and end, giving start at
 * 0 and end at 1. Only Linear clamps its progress; callers of the others keep it within 0..1
 * themselves.
 */
#pragma once
// Named easing equations over a 0..1 progress value.

#include <algorithm>
#include <cmath>

class Easing {
public:
    static float Linear(float start, float end, float value) {
        value = std::clamp(value, 0.f, 1.f);
        return start + (end - start) * value;
    }
    static float EaseInQuad(float start, float end, float value) { return start + (end - start) * value * value; }
    static float EaseOutQuad(float start, float end, float value) {
        // The product runs from 0 to -1, hence the subtraction. From 0 to 10 at 0.5 this gives
        // 7.5.
        return start - (end - start) * value * (value - 2);
    }
    // Two parabolas joined at the midpoint. From 0 to 10, progress 0.75 doubles to 1.5, shifts to
    // 0.5 and gives 8.75.
    static float EaseInOutQuad(float start, float end, float value) {
        value *= 2;
        float d = end - start;
        if (value < 1) return start + d / 2 * value * value;
        value -= 1;
        return start - d / 2 * (value * (value - 2) - 1);
    }
    static float EaseInCubic(float start, float end, float value) {
        return start + (end - start) * value * value * value;
    }
    static float EaseOutCubic(float start, float end, float value) {
        // Shifted to -1..0, so the cube rises from -1 to 0 and flattens at the end.
        value -= 1;
        return start + (end - start) * (value * value * value + 1);
    }
    static float EaseInSine(float start, float end, float value) {
        return start + (end - start) * (1 - std::cos(value * kHalfPi));
    }
    static float EaseOutSine(float start, float end, float value) {
        return start + (end - start) * std::sin(value * kHalfPi);
    }
    static float EaseInOutSine(float start, float end, float value) {
        // The cosine falls from 1 to -1, so the bracket runs from 0 to -2 and the halved range is
        // subtracted.
        return start - (end - start) / 2 * (std::cos(kPi * value) - 1);
    }

private:
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kHalfPi = kPi / 2;
};
