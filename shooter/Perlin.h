#pragma once
// Classic gradient noise in one, two and three dimensions, with its own tables: each bolt makes its own
// noise, so no two bolts wobble alike. The fade curve is t * t * (3 - 2t); values are the plain
// interpolated sums (no scaling), 0 at every lattice point.

#include <array>
#include <cstdint>

class Perlin {
public:
    static constexpr int B = 256;
    static constexpr int BM = 255;
    static constexpr int N = 4096;

    // Tables filled from seed (the engine's seeded generator when none is given).
    Perlin();
    explicit Perlin(uint32_t seed);

    float Noise(float arg) const;
    float Noise(float x, float y) const;
    float Noise(float x, float y, float z) const;

private:
    void Init(uint32_t seed);
    std::array<int, B + B + 2> p{};
    std::array<std::array<float, 3>, B + B + 2> g3{};
    std::array<std::array<float, 2>, B + B + 2> g2{};
    std::array<float, B + B + 2> g1{};
};
