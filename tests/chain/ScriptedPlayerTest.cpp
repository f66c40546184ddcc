// Level 1 played headless from the roll-in to its end: a player who aims at matching colours wins it,
// one who never shoots loses it; a person-like aim spreads the shots about the aimed line and keeps a
// pause between them.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WMain.h"
#include "chain/WBall.h"
#include "chain/WChain.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "level_flow/WEndLevel.h"
#include "shooter/WShooter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

class ScriptedPlayerLevel : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        ClearLevel();
        EngineFixture::TearDown();
    }
    static void ClearLevel() {
        engine::World::Clear();
        WBallPool::Initialize();
        WChainEffects::ClearAll();
        WMain::ResetLevelStatics();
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

// A round lost while a chain stands still (its roll-back after a match without a combo has just come to a
// stand, and the end of the level stops the roll-back's own steps) still ends: the continue is turned
// down as a player would, every chain runs into the hole and the level settles.
TEST_F(ScriptedPlayerLevel, ALossSettlesWhileAChainStandsStill) {
    engine::Random::Seed(2024);
    tansy::test::ScriptedLevel level;
    ASSERT_TRUE(level.Build(1));
    level.player.shoots = false;
    while (!WEndLevel::endGame && level.PlayedSeconds() < 300) level.Frame(*clock);
    ASSERT_TRUE(level.Lost());
    const float lostAt = level.PlayedSeconds();
    for (WLevelPath* path : WMain::LevelPaths())
        if (path->chainOfAllBalls)
            for (auto* chain = path->chainOfAllBalls->FirstRaw(); chain; chain = chain->NextRaw())
                chain->Value->SetSetBackwardAfterNoCOMBO(0, 0);
    level.PlayUntilEnd(*clock, lostAt + 60);
    EXPECT_TRUE(level.Lost());
    EXPECT_FALSE(level.main->gameIsStarted) << "still running " << level.PlayedSeconds() - lostAt << " s after the loss";
}

// Level 1 played for 40 s with the given aim: for each shot fired at a ball of its colour without a swap,
// the angle in degrees between the shooter's line and that ball, and the frames between shots.
struct AimRecord {
    std::vector<double> offLine;
    std::vector<int> framesBetweenShots;
};

AimRecord PlayWithAim(engine::ManualClock& clock, float errorDegrees, float reactionSeconds) {
    engine::Random::Seed(2024);
    tansy::test::ScriptedLevel level;
    AimRecord record;
    if (!level.Build(1)) return record;
    level.player.aimErrorDegrees = errorDegrees;
    level.player.reactionSeconds = reactionSeconds;
    level.player.SeedAim(7);
    int frame = 0, lastShot = -1;
    while (level.PlayedSeconds() < 40 && !WEndLevel::endGame) {
        WBall* loaded = level.shooter ? level.shooter->currentBallToShoot.Get() : nullptr;
        const WBallType kind = loaded ? loaded->type : WBallType::red;
        const int shots = level.player.shotsFired, swaps = level.player.swapsMade;
        level.Frame(clock);
        ++frame;
        if (level.player.shotsFired == shots) continue;
        if (lastShot >= 0) record.framesBetweenShots.push_back(frame - lastShot);
        lastShot = frame;
        // Nothing moved between the player's choice and now: the same choice picks the same ball.
        WBall* target = loaded && level.player.swapsMade == swaps
                            ? tansy::test::ScriptedPlayer::ChooseTarget(*level.shooter, kind)
                            : nullptr;
        if (!target) continue;
        const engine::Vector3 s = level.shooter->transform()->position();
        const engine::Vector3 t = target->transform()->position();
        const double toTarget = std::atan2(t.y - s.y, t.x - s.x) * 180.0 / M_PI;
        record.offLine.push_back(std::remainder(level.shooter->transform()->localRotation - toTarget, 360.0));
    }
    return record;
}

TEST_F(ScriptedPlayerLevel, APersonLikeAimSpreadsTheShotsAndPausesBetweenThem) {
    struct Case {
        float errorDegrees, reactionSeconds;
        double spreadLow, spreadHigh;
        int fewestFrames;
    };
    // The default aim is exact and fires as the shooter allows; a person's spreads by about its setting.
    for (const Case& c : {Case{0, 0, 0, 0.01, 1}, Case{4, 0.5, 2.5, 6, 30}}) {
        SCOPED_TRACE("aim error " + std::to_string(c.errorDegrees));
        const AimRecord record = PlayWithAim(*clock, c.errorDegrees, c.reactionSeconds);
        ClearLevel();
        ASSERT_GE(record.offLine.size(), 15u);
        double squares = 0;
        for (double a : record.offLine) squares += a * a;
        const double spread = std::sqrt(squares / static_cast<double>(record.offLine.size()));
        EXPECT_GE(spread, c.spreadLow);
        EXPECT_LE(spread, c.spreadHigh);
        for (int frames : record.framesBetweenShots) EXPECT_GE(frames, c.fewestFrames);
    }
}

}  // namespace
