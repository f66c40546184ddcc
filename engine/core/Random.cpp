/*
 * Serves random numbers from one shared 64-bit Mersenne Twister, built on first use with a fixed
 * seed. Each draw advances that generator, so a seeded run repeats only if the draws come in the
 * same order.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
struct RandomState {
    uint64_t seed = 5489u;
    uint64_t seedCount = 0;
    std::mt19937_64 gen{5489u};
};
RandomState& State() {
    static RandomState s;
    return s;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    State().seed = seed;
    State().gen.seed(seed);
    // Counted even when the seed value is unchanged, since the sequence restarts all the same.
    ++State().seedCount;
}
uint64_t Random::CurrentSeed() { return State().seed; }
uint64_t Random::SeedCount() { return State().seedCount; }
std::mt19937_64& Random::Generator() { return State().gen; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so it does not advance the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the - 1.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(State().gen);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Uniform over the closed interval: draw a 24-bit fraction that can reach 1 exactly.
    uint64_t bits = State().gen() >> 40;
    // A float holds every 24-bit integer exactly, so the largest, 16777215, divides to exactly 1.
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return Range(0.f, 1.f); }

uint32_t Random::NextSeed() { return static_cast<uint32_t>(State().gen() >> 32); }

}  // namespace engine
