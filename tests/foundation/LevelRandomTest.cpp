// A level's round is decided by the run's seed, the level and the attempt alone: not by what the
// program drew before the level, nor by the order in which the level's generators take their seeds.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "foundation/scenes/LevelRandom.h"

namespace {

using Tansy::LevelRandom;

TEST(LevelRandom, ALevelsSeedsDependOnTheRunsSeedLevelAndAttemptOnly) {
    engine::Random::Seed(7);
    LevelRandom::BeginLevel(12);
    const uint64_t first = LevelRandom::LevelSeed();
    const uint32_t feed0 = LevelRandom::SeedFor("feed", 0);
    const uint32_t shooter = LevelRandom::SeedFor("shooter");

    // The same run again, with draws before the level (menus, the map) and the seeds asked in another order.
    engine::Random::Seed(7);
    for (int i = 0; i < 33; ++i) engine::Random::NextSeed();
    LevelRandom::BeginLevel(12);
    EXPECT_EQ(LevelRandom::LevelSeed(), first);
    EXPECT_EQ(LevelRandom::SeedFor("shooter"), shooter);
    EXPECT_EQ(LevelRandom::SeedFor("feed", 0), feed0);
    EXPECT_EQ(LevelRandom::LevelSeed(), LevelRandom::RoundSeed(7, 12, 1));

    // Each path's feed and each generator has a seed of its own.
    EXPECT_NE(LevelRandom::SeedFor("feed", 1), feed0);
    EXPECT_NE(LevelRandom::SeedFor("feed", 0), shooter);
    // Another seed, level or attempt is another round.
    EXPECT_NE(LevelRandom::RoundSeed(8, 12, 1), first);
    EXPECT_NE(LevelRandom::RoundSeed(7, 13, 1), first);
    EXPECT_NE(LevelRandom::RoundSeed(7, 12, 2), first);
}

TEST(LevelRandom, ALevelPlayedAgainInOneRunIsANewAttempt) {
    engine::Random::Seed(3);
    LevelRandom::BeginLevel(5);
    LevelRandom::BeginLevel(6);
    LevelRandom::BeginLevel(5);
    EXPECT_EQ(LevelRandom::Attempts(5), 2);
    EXPECT_EQ(LevelRandom::Attempts(6), 1);
    EXPECT_EQ(LevelRandom::LevelSeed(), LevelRandom::RoundSeed(3, 5, 2));
    // The chains' own draws start again with each level seed.
    const auto draw = LevelRandom::Chains()();
    LevelRandom::Begin(LevelRandom::RoundSeed(3, 5, 2));
    EXPECT_EQ(LevelRandom::Chains()(), draw);
    // A run seeded anew counts its attempts from the start.
    engine::Random::Seed(3);
    EXPECT_EQ(LevelRandom::Attempts(5), 0);
    LevelRandom::BeginLevel(5);
    EXPECT_EQ(LevelRandom::LevelSeed(), LevelRandom::RoundSeed(3, 5, 1));
}

}  // namespace
