#pragma once
// The seedable random source. All game randomness goes through it so a seeded run repeats exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();
    // How many times Seed has run: generators derived from the seed start again when it changes.
    static uint64_t SeedCount();
    // Integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    // A seed for a generator a caller owns, drawn from the shared one: a seeded run seeds those alike.
    static uint32_t NextSeed();
    static std::mt19937_64& Generator();
};

}  // namespace engine
