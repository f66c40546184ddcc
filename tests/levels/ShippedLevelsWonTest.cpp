// Every shipped level can be won: the scripted player, playing headless from the roll-in to the end,
// wins each level with at least one of the seeds 1, 2 and 3. One test per level, so ctest spreads the
// levels over its jobs.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "chain/WLevel.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

// The map offers this many levels.
constexpr int kShippedLevels = 80;
// Game seconds a round may last before it counts as not won (the longest levels end within five minutes).
constexpr float kMaxSeconds = 600;

class ShippedLevel : public tansy::test::EngineFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, IsWonByTheScriptedPlayerWithOneOfThreeSeeds) {
    const int index = GetParam();
    ASSERT_TRUE(engine::Resources::Exists(WLevel::ResourcePath(index))) << "level " << index << " does not ship";
    // Each seed's round from a fresh engine: the round the level table and `tansy --seed` start with.
    std::ostringstream tries;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const tansy::test::RoundResult round = tansy::test::PlayFreshRound({index, seed, 0, 0, kMaxSeconds});
        ASSERT_TRUE(round.built);
        if (round.won) return;
        tries << "seed " << seed << ": " << (round.lost ? "lost" : "unfinished") << " after " << round.seconds
              << " s and " << round.shots << " shots; ";
    }
    ADD_FAILURE() << "level " << index << " is won with none of the seeds: " << tries.str();
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, kShippedLevels + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
