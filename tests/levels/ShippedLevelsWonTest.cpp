// Every shipped level can be won: the scripted player, playing headless from the roll-in to the end,
// wins each level with at least one of the seeds 1, 2 and 3. One test per level, so ctest spreads the
// levels over its jobs.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WLevel.h"
#include "chain/WMain.h"
#include "engine/core/Resources.h"
#include "shooter/DetachableBallsManager.h"
#include "shooter/WSpecialPieces.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

// The map offers this many levels.
constexpr int kShippedLevels = 80;
// Game seconds a round may last before it counts as not won (the longest levels end within five minutes).
constexpr float kMaxSeconds = 600;

class ShippedLevel : public tansy::test::EngineFixture, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        Clear();
        EngineFixture::TearDown();
    }
    static void Clear() {
        engine::World::Clear();
        WBallPool::Initialize();
        WChainEffects::ClearAll();
        DetachableBallsManager::ResetInstance();
        WMain::ResetLevelStatics();
        WSpecialPieces::ResetLevelStatics();
    }
};

TEST_P(ShippedLevel, IsWonByTheScriptedPlayerWithOneOfThreeSeeds) {
    const int index = GetParam();
    ASSERT_TRUE(engine::Resources::Exists(WLevel::ResourcePath(index))) << "level " << index << " does not ship";
    std::ostringstream tries;
    for (int seed = 1; seed <= 3; ++seed) {
        engine::Random::Seed(seed);
        bool won = false;
        {
            tansy::test::ScriptedLevel level;
            ASSERT_TRUE(level.Build(index));
            level.PlayUntilEnd(*clock, kMaxSeconds);
            won = level.Won();
            tries << "seed " << seed << ": " << (won ? "won" : level.Lost() ? "lost" : "unfinished") << " after "
                  << level.PlayedSeconds() << " s and " << level.player.shotsFired << " shots; ";
        }
        Clear();
        if (won) return;
    }
    ADD_FAILURE() << "level " << index << " is won with none of the seeds: " << tries.str();
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, kShippedLevels + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
