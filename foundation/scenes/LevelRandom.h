#pragma once
// The random numbers of one level in play. A level's round is decided by one level seed, taken when the
// level scene wakes from the run's seed (--seed), the level's number and how often this run has started
// that level, so whatever the program drew before (the start-up, the map, an earlier level) leaves the
// round alone, and the same flags replay the same run.
//
// Each generator of the level (the shooter's colours, one feed per path, each special piece's, the
// power-up schedule's, the boosters') takes its own seed by name from the level seed, so the order in
// which the level's objects are made does not matter either. Draws that only change the looks (a spark,
// a flare's turn) stay on the engine's shared generator.

#include <cstdint>
#include <random>
#include <string_view>

namespace Tansy {

class LevelRandom {
public:
    // The seed of a level's round: the run's seed, the level and the attempt (1 for the run's first).
    static uint64_t RoundSeed(uint64_t runSeed, int level, int attempt);
    // The level scene wakes on a level: counts the attempt (the count starts again whenever the run's
    // generator is seeded anew) and takes the level seed from the engine's current seed.
    static void BeginLevel(int level);
    // The same with a given level seed (a test's round).
    static void Begin(uint64_t levelSeed);
    static uint64_t LevelSeed();
    // The attempts this run has made at the level so far.
    static int Attempts(int level);

    // The seed of the level's generator with this name (and index: the path's, the piece's).
    static uint32_t SeedFor(std::string_view generator, int index = 0);
    // The generator of draws the chains make in play (a random ball for a piece or a power-up); seeded
    // anew at each Begin.
    static std::mt19937_64& Chains();
};

}  // namespace Tansy
