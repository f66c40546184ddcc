/*
 * Computes gradient noise from tables that Init fills once from a seed. Setup splits a coordinate
 * into its two neighbouring lattice indices and the distances to them; the Noise overloads hash
 * those indices through p, take the gradients found there and blend their contributions along the
 * fade curve. After construction the tables are only read, so the same seed and arguments give the
 * same value.
 */
#include "shooter/Perlin.h"

#include <cmath>
#include <random>

#include "engine/core/Random.h"

namespace {
float Curve(float t) { return t * t * (3.0f - 2.0f * t); }
float Lerp(float t, float a, float b) { return a + t * (b - a); }

struct Axis {
    int b0, b1;
    float r0, r1;
};
// Adding N keeps t positive for v above -4096, where the cast rounds down as needed. For v =
// -0.25, t is 4095.75, so b0 is 255, b1 wraps to 0, r0 is 0.75 and r1 is -0.25. The pattern
// therefore repeats every 256 units.
Axis Setup(float v) {
    const float t = v + Perlin::N;
    const int it = static_cast<int>(t);
    Axis a;
    a.b0 = it & Perlin::BM;
    a.b1 = (a.b0 + 1) & Perlin::BM;
    a.r0 = t - static_cast<float>(it);
    a.r1 = a.r0 - 1.0f;
    return a;
}
}  // namespace

Perlin::Perlin() { Init(engine::Random::NextSeed()); }
Perlin::Perlin(uint32_t seed) { Init(seed); }

void Perlin::Init(uint32_t seed) {
    std::mt19937 rng(seed);
    // Maps a draw to a multiple of 1/256 from -1 up to 255/256. Every table shares this one
    // generator, so reordering the draws changes the noise of every seed.
    auto gradient = [&] { return static_cast<float>(static_cast<int>(rng() % (B + B)) - B) / B; };
    for (int i = 0; i < B; ++i) {
        p[static_cast<size_t>(i)] = i;
        g1[static_cast<size_t>(i)] = gradient();
        auto& v2 = g2[static_cast<size_t>(i)];
        for (float& c : v2) c = gradient();
        const float l2 = std::sqrt(v2[0] * v2[0] + v2[1] * v2[1]);
        // Scales the gradient to unit length; one drawn as all zeros stays so instead of being
        // divided by 0.
        if (l2 > 0) v2 = {v2[0] / l2, v2[1] / l2};
        auto& v3 = g3[static_cast<size_t>(i)];
        for (float& c : v3) c = gradient();
        const float l3 = std::sqrt(v3[0] * v3[0] + v3[1] * v3[1] + v3[2] * v3[2]);
        if (l3 > 0) v3 = {v3[0] / l3, v3[1] / l3, v3[2] / l3};
    }
    for (int i = B - 1; i > 0; --i) std::swap(p[static_cast<size_t>(i)], p[rng() % B]);
    // Repeats the start of each table past B, after the shuffle so that both copies agree. Sums of
    // two indices, at most 255 + 255 = 510, can then be looked up without another wrap.
    for (int i = 0; i < B + 2; ++i) {
        const auto k = static_cast<size_t>(B + i), s = static_cast<size_t>(i);
        p[k] = p[s];
        g1[k] = g1[s];
        g2[k] = g2[s];
        g3[k] = g3[s];
    }
}

float Perlin::Noise(float arg) const {
    const Axis x = Setup(arg);
    const float sx = Curve(x.r0);
    const float u = x.r0 * g1[static_cast<size_t>(p[static_cast<size_t>(x.b0)])];
    const float v = x.r1 * g1[static_cast<size_t>(p[static_cast<size_t>(x.b1)])];
    return Lerp(sx, u, v);
}

float Perlin::Noise(float fx, float fy) const {
    const Axis x = Setup(fx), y = Setup(fy);
    // i and j hash the two x neighbours; adding a y index and hashing again gives each of the four
    // corners its own gradient.
    const int i = p[static_cast<size_t>(x.b0)], j = p[static_cast<size_t>(x.b1)];
    const int b00 = p[static_cast<size_t>(i + y.b0)], b10 = p[static_cast<size_t>(j + y.b0)];
    const int b01 = p[static_cast<size_t>(i + y.b1)], b11 = p[static_cast<size_t>(j + y.b1)];
    const float sx = Curve(x.r0), sy = Curve(y.r0);
    auto at = [&](int b, float rx, float ry) {
        const auto& q = g2[static_cast<size_t>(b)];
        return rx * q[0] + ry * q[1];
    };
    const float a = Lerp(sx, at(b00, x.r0, y.r0), at(b10, x.r1, y.r0));
    const float b = Lerp(sx, at(b01, x.r0, y.r1), at(b11, x.r1, y.r1));
    return Lerp(sy, a, b);
}

float Perlin::Noise(float fx, float fy, float fz) const {
    const Axis x = Setup(fx), y = Setup(fy), z = Setup(fz);
    const int i = p[static_cast<size_t>(x.b0)], j = p[static_cast<size_t>(x.b1)];
    const int b00 = p[static_cast<size_t>(i + y.b0)], b10 = p[static_cast<size_t>(j + y.b0)];
    const int b01 = p[static_cast<size_t>(i + y.b1)], b11 = p[static_cast<size_t>(j + y.b1)];
    const float t = Curve(x.r0), sy = Curve(y.r0), sz = Curve(z.r0);
    auto at = [&](int b, float rx, float ry, float rz) {
        const auto& q = g3[static_cast<size_t>(b)];
        return rx * q[0] + ry * q[1] + rz * q[2];
    };
    // Blends the four corners of one z layer. The z index is added to the hashed corner and goes
    // straight into g3, relying on the repeated entries.
    auto plane = [&](int bz, float rz) {
        const float a = Lerp(t, at(b00 + bz, x.r0, y.r0, rz), at(b10 + bz, x.r1, y.r0, rz));
        const float b = Lerp(t, at(b01 + bz, x.r0, y.r1, rz), at(b11 + bz, x.r1, y.r1, rz));
        return Lerp(sy, a, b);
    };
    return Lerp(sz, plane(z.b0, z.r0), plane(z.b1, z.r1));
}
