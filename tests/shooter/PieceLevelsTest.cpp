// Levels with special pieces played headless by the scripted player with a fixed seed, from the roll-in
// to their end: a small fixture level per family, and the shipped levels whose ingredients only the
// detachable pieces free.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "level_flow/WEndLevel.h"
#include "shooter/DetachableBallsManager.h"
#include "shooter/WZozidir.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

// Plays whole levels frame by frame with a scripted player and compares counters kept by the
// level, or sampled during play, with what the pieces should have done. Play drives the frames and
// calls a watcher after each, because some effects are visible only while the level runs. Random
// numbers are seeded before a level is built, so a run can be repeated. The scripted level lives
// in an inner block where several levels are played in a row, so it is gone before the world, ball
// pool and detachable-ball manager are reset for the next one.
const std::string kFixtures = std::string(TANSY_TEST_DATA) + "/pieces/level";

class PieceLevels : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        tansy::test::ClearPlayedLevel();
        EngineFixture::TearDown();
    }

    // Plays to the end, calling watch after every frame.
    void Play(tansy::test::ScriptedLevel& level, float maxSeconds, const std::function<void()>& watch) {
        // Hitting the time limit is not reported here, so callers check Won() or endGame
        // afterwards.
        while (level.PlayedSeconds() < maxSeconds) {
            level.Frame(*clock);
            watch();
            // endGame alone does not stop the loop: frames keep running until gameIsStarted has
            // dropped too, so whatever happens between the two is still played and watched.
            if (WEndLevel::endGame && level.main && !level.main->gameIsStarted) break;
        }
    }

    static std::vector<WBall*> ChainBalls() {
        std::vector<WBall*> out;
        // A path without a chain is skipped. The list is built anew on every call, so its pointers
        // are meant for the current frame only.
        for (WLevelPath* path : WMain::LevelPaths())
            if (path->chainOfAllBalls)
                for (WBall* b : path->chainOfAllBalls->GetAllBalls()) out.push_back(b);
        return out;
    }
};

TEST_F(PieceLevels, EachFamilysFixtureLevelIsPlayedToItsEnd) {
    // wrapped and pearls count balls as they are added to a path, gummy is only ever 0 or 1, and
    // frozen and loose keep the highest value sampled after a frame.
    struct Seen {
        int wrapped = 0, pearls = 0, gummy = 0, frozen = 0, loose = 0;
    };
    struct Case {
        int index;
        const char* what;
        // Receives both sources: totals that last until the end are read from WMain, passing
        // states from Seen.
        std::function<void(const Seen&, WMain&)> check;
    };
    for (const Case& c : {
             Case{101, "gems, stones and lava roll off into the hole",
                  [](const Seen&, WMain& main) {
                      EXPECT_EQ(main.gemEntered, 1);
                      EXPECT_EQ(main.stoneEntered, 1);
                      EXPECT_EQ(main.lavaEntered, 1);
                  }},
             Case{102, "rolling chocolate is collected",
                  [](const Seen& seen, WMain& main) {
                      EXPECT_EQ(main.amountOfCollectedIngredients, 2);
                      // The loose count has to be 0 again at the end of the case, so only the peak
                      // taken during play can show that something rolled loose.
                      EXPECT_GT(seen.loose, 0) << "it rolled loose into the hole";
                  }},
             Case{103, "a walnut is cracked open",
                  [](const Seen&, WMain& main) { EXPECT_EQ(main.amountOfCollectedIngredients, 1); }},
             Case{104, "wraps, pearls and gummy balls enter",
                  [](const Seen& seen, WMain&) {
                      EXPECT_GT(seen.wrapped, 0);
                      EXPECT_GT(seen.pearls, 0);
                      EXPECT_GT(seen.gummy, 0);
                  }},
             Case{105, "the snow-ball hole freezes balls",
                  [](const Seen& seen, WMain&) { EXPECT_GT(seen.frozen, 0); }},
             Case{106, "the gummy hole makes balls gummy",
                  [](const Seen& seen, WMain&) { EXPECT_GT(seen.gummy, 0); }},
             Case{107, "the boss loses all his stands",
                  [](const Seen&, WMain& main) {
                      EXPECT_EQ(main.stats.zozidirStandsDestroyed, 3);
                      EXPECT_EQ(WZozidir::GetNumerOfStandsLeft(), 0);
                  }},
         }) {
        SCOPED_TRACE(c.what);
        // Seeding inside the loop keeps a case independent of how many random numbers the cases
        // before it used.
        engine::Random::Seed(9);
        {
            tansy::test::ScriptedLevel level;
            ASSERT_TRUE(level.Build(c.index, kFixtures));
            Seen seen;
            // OnBallAdded belongs to the class, so one connection hears every path. It is made
            // after Build, so balls added during the build itself would not be counted. The lambda
            // writes to seen by reference, which is why seen is declared first and outlives the
            // handle.
            auto added = WLevelPath::OnBallAdded.Connect([&](WBall* b) {
                if (b->type == WBallType::candy_wrap) ++seen.wrapped;
                if (b->type == WBallType::pearl_ball) ++seen.pearls;
            });
            Play(level, 400, [&] {
                // Being gummy or frozen is a state of a ball already in a chain and may have ended
                // by the last frame, so it is sampled after each one.
                for (WBall* b : ChainBalls()) {
                    seen.gummy = std::max<int>(seen.gummy, b->gummy ? 1 : 0);
                    seen.frozen = std::max(seen.frozen, b->frozen);
                }
                // The manager may not exist yet in some frame, hence the null test.
                if (auto* m = DetachableBallsManager::Instance()) seen.loose = std::max(seen.loose, m->unchainedCounter);
            });
            EXPECT_TRUE(level.Won()) << "after " << level.PlayedSeconds() << " s and " << level.player.shotsFired
                                     << " shots";
            c.check(seen, *level.main);
            EXPECT_EQ(DetachableBallsManager::Instance()->unchainedCounter, 0);
        }
        // The world is emptied first and the pool set up afterwards, so the next case does not
        // draw balls from a pool used by the last level.
        engine::World::Clear();
        WBallPool::Initialize();
        DetachableBallsManager::ResetInstance();
    }
}

// Skull and mine runs no colour matches make this fixture a hard one: it is played to its end, won or not.
TEST_F(PieceLevels, SkullsAndMinesDieBesideShots) {
    engine::Random::Seed(31);
    tansy::test::ScriptedLevel level;
    ASSERT_TRUE(level.Build(108, kFixtures));
    Play(level, 400, [] {});
    // endGame is still false if Play merely ran out of its 400 seconds, so this tells a finished
    // level from a stuck one.
    EXPECT_TRUE(WEndLevel::endGame) << "the level ends";
    const auto& destroyed = level.main->stats.allDestroyedBalls;
    // Skulls and mines are counted together, so one destroyed piece of either kind is enough.
    const auto pieces = std::count_if(destroyed.begin(), destroyed.end(), [](WBallType t) {
        return t == WBallType::skull_ball || t == WBallType::mine_ball;
    });
    EXPECT_GT(pieces, 0);
}

TEST_F(PieceLevels, TheShippedIngredientLevelsAreWon) {
    for (int index : {3, 6}) {
        SCOPED_TRACE(index);
        engine::Random::Seed(1);
        {
            tansy::test::ScriptedLevel level;
            // Without a fixture prefix the level comes from Build's default place.
            ASSERT_TRUE(level.Build(index));
            Play(level, 400, [] {});
            EXPECT_TRUE(level.Won()) << "after " << level.PlayedSeconds() << " s and " << level.player.shotsFired
                                     << " shots";
            EXPECT_EQ(level.main->amountOfCollectedIngredients, 1);
        }
        engine::World::Clear();
        WBallPool::Initialize();
        DetachableBallsManager::ResetInstance();
    }
}

}  // namespace
