// Level 1 played headless from the roll-in to its end: a player who aims at matching colours wins it,
// one who never shoots loses it.

#include <gtest/gtest.h>

#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WMain.h"
#include "level_flow/WEndLevel.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

class ScriptedPlayerLevel : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        engine::World::Clear();
        WBallPool::Initialize();
        WChainEffects::ClearAll();
        WMain::ResetLevelStatics();
        EngineFixture::TearDown();
    }
};

TEST_F(ScriptedPlayerLevel, AimingAtMatchingColoursWinsLevelOne) {
    engine::Random::Seed(2024);
    tansy::test::ScriptedLevel level;
    ASSERT_TRUE(level.Build(1));
    level.PlayUntilEnd(*clock, 300);
    EXPECT_TRUE(level.Won()) << "after " << level.PlayedSeconds() << " s and " << level.player.shotsFired << " shots";
    EXPECT_GT(level.player.shotsFired, 10);
}

TEST_F(ScriptedPlayerLevel, NeverShootingLosesLevelOne) {
    engine::Random::Seed(2024);
    tansy::test::ScriptedLevel level;
    ASSERT_TRUE(level.Build(1));
    level.player.shoots = false;
    level.PlayUntilEnd(*clock, 300);
    EXPECT_TRUE(level.Lost()) << "after " << level.PlayedSeconds() << " s";
    EXPECT_TRUE(WEndLevel::BallLeftPath);
}

}  // namespace
