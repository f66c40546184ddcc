/*
 * Drives the level's main loop tick by tick on paths of a chosen length and checks what a tick may
 * change: feeding balls, moving chains, the clock, goals, and the end of the level. A test sets
 * the level type first, then builds the paths and starts the level, because starting reads both.
 * After that, ticks move the game on, and the fake HUD, results and combo services record what the
 * loop reports. Positions are whole path steps, and neighbouring balls of a chain lie 640 steps
 * apart.
 */
#include "ChainFixture.h"
#include "engine/core/Time.h"
#include "shooter/WShooter.h"

using namespace chaintest;

namespace {

class MainLoop : public ChainFixture {};

// Counts strike resets and holds a combo counter that starts at 4, so that a reset to 0 shows as a
// change.
class FakeCombos : public ICombos {
public:
    int counter = 4;
    int strikeResets = 0;
    int ComboCounter() const override { return counter; }
    void SetComboCounter(int value) override { counter = value; }
    void HandleComboCounter() override {}
    void ResetStrikeCounter() override { ++strikeResets; }
};

TEST_F(MainLoop, APausedTickChangesNothing) {
    Build({20000});
    Start();
    Ticks(5);
    // Steps are copied out before the pause, so the comparison covers each ball of the rear chain
    // and not just their number.
    auto before = Steps(*paths[0]->chainOfAllBalls->RearChain());
    const int created = main->ballsCreated;
    WMain::isGamePaused = true;
    Ticks(10);
    EXPECT_EQ(Steps(*paths[0]->chainOfAllBalls->RearChain()), before);
    EXPECT_EQ(main->ballsCreated, created);
    WMain::isGamePaused = false;
    main->Tick();
    EXPECT_EQ(main->ballsCreated, created + 1);
}

// The paths being loaded is not enough to set the loop going; without the level start, ticks
// create no balls.
TEST_F(MainLoop, NothingRunsBeforeTheLevelHasStarted) {
    Build({20000});
    Tansy::LevelInit::PathLoader::OnPathLoaded.Invoke();
    Ticks(3);
    EXPECT_EQ(main->ballsCreated, 0);
}

TEST_F(MainLoop, NormalTickFeedsMovesAndAdvancesTheClockOncePerPath) {
    Build({20000, 20000});
    Start();
    main->Tick();
    for (WLevelPath* p : paths) {
        ASSERT_EQ(p->chainOfAllBalls->CountOfBalls(), 1);
        // Entered at step 0, then moved in the same tick.
        EXPECT_EQ(p->chainOfAllBalls->RearChain()->FirstBall()->positionInPath, WMain::StartGameSpeed);
    }
    // The clock moves once for each path in a tick, so with two paths one tick adds two fixed time
    // steps.
    EXPECT_FLOAT_EQ(main->timeSinceLevelStarted, 2 * engine::Time::fixedDeltaTime);
}

TEST_F(MainLoop, TheLevelRunsInToTheHoleAndEndsLostThenTheBallsRollIn) {
    level->levelType = LevelType::DESTROY_ALL;
    Build({12000});
    Start();
    int ticks = 0;
    // The tick limit only keeps a level that never ends from hanging the test; the assertion after
    // the loop reports that case.
    while (!WEndLevel::endGame && ticks < 5000) {
        main->Tick();
        ++ticks;
    }
    ASSERT_TRUE(WEndLevel::endGame);
    EXPECT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::LOOSE);
    // Losing first offers the rewind popup, once. The retry screen comes later, when the remaining
    // balls have gone into the hole and the game stops.
    EXPECT_EQ(results.rewindPopups, 1);
    // Ended: no more balls enter; the rest roll into the hole and the retry screen opens.
    const int created = main->ballsCreated;
    // The tick count carries on from the first loop, so 20000 bounds both phases together.
    while (main->gameIsStarted && ticks < 20000) {
        main->Tick();
        ++ticks;
    }
    EXPECT_EQ(main->ballsCreated, created);
    EXPECT_FALSE(main->gameIsStarted);
    EXPECT_EQ(results.retryPopups, 1);
    // By the time the game has stopped, the pool of path balls has been given up.
    EXPECT_FALSE(WBallPool::HasInstancePath());
}

TEST_F(MainLoop, AWonTimedLevelLeavesItsBallsWhereTheyAre) {
    level->levelType = LevelType::TIMED;
    Build({20000});
    Start();
    Ticks(30);
    // The time running out is set by hand; on a timed level the next tick turns it into a win.
    WEndLevel::TimeEqualZero = true;
    main->Tick();
    ASSERT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::WIN);
    auto before = Steps(*paths[0]->chainOfAllBalls->RearChain());
    Ticks(5);
    EXPECT_EQ(Steps(*paths[0]->chainOfAllBalls->RearChain()), before);
}

// A shot that hits nothing must be taken off the loop, returned to its pool and counted as a miss,
// which breaks the combo.
TEST_F(MainLoop, AShotThatLeavesTheScreenGoesBackToItsPool) {
    Build({20000});
    Start();
    // The ball is taken from the shooter's pool and set flying beyond the right edge by hand, so a
    // single tick is enough to find it off the screen.
    WBall* shot = WBallPool::InstanceShooter().Remove();
    shot->ballState = WBall::BallState::FLYING;
    shot->transform()->SetPosition({9, 0, 0});
    main->shooterFlyingBall = shot;
    FakeCombos combos;
    WLevelServices::SetCombos(&combos);
    main->Tick();
    EXPECT_FALSE(main->shooterFlyingBall);
    EXPECT_TRUE(shot->InPool);
    EXPECT_EQ(combos.counter, 0);
    EXPECT_EQ(combos.strikeResets, 1);
}

TEST_F(MainLoop, CollectGoalCountsDownAndTheHudHearsOfEveryCountedBall) {
    level->levelType = LevelType::COLLECT;
    level->levelRequirements = {{WBallType::red, 2}};
    Build({20000});
    main->StartLevel();
    // The loop works on the level's own requirements map rather than a copy, which is why the
    // counts below are read from the level.
    ASSERT_EQ(main->lvlRequirement, &level->levelRequirements);
    auto chain = AddChain(*paths[0], 0, {WBallType::red, WBallType::blue});
    main->DecrementRequirement(*chain->FirstBall());
    main->DecrementRequirement(*chain->LastBall());
    EXPECT_EQ(level->levelRequirements.at(WBallType::red), 1);
    // Blue is no goal of this level: looking it up must not add an entry to the map, though the
    // HUD still hears of the ball.
    EXPECT_EQ(level->levelRequirements.count(WBallType::blue), 0u);
    EXPECT_EQ(hud.requirementUpdates, (std::vector<WBallType>{WBallType::red, WBallType::blue}));
}

TEST_F(MainLoop, TheDevelopmentWinEmptiesThePathsAndTheShooter) {
    Build({20000});
    main->StartLevel();
    auto* shooter = engine::GameObject::Create("Shooter")->AddComponent<WShooter>();
    shooter->CreateBallForShooter();
    // Plain pointers are taken now because the shooter's own handles are empty after the balls are
    // destroyed.
    WBall* current = shooter->currentBallToShoot.Get();
    WBall* next = shooter->nextBallToShoot.Get();
    ASSERT_TRUE(current && next);
    auto chain = AddChain(*paths[0], 2000, {WBallType::red, WBallType::blue, WBallType::green});
    main->DestroyAllBalls();
    // The three balls lie at 2000, 2640 and 3280; the index kept is that of the front one.
    EXPECT_EQ(paths[0]->indexOfLastDestroyedBall, 2000 + 2 * 640);
    for (auto& b : chain->ToArray()) EXPECT_TRUE(b->InPool);
    EXPECT_TRUE(current->InPool);
    EXPECT_TRUE(next->InPool);
    // The shooter holds nothing the pool may hand out again.
    EXPECT_FALSE(shooter->currentBallToShoot);
    EXPECT_FALSE(shooter->nextBallToShoot);
}

TEST_F(MainLoop, SurroundingBallsOfTheThirdOfFive) {
    Build({20000});
    main->StartLevel();
    auto chain = AddChain(*paths[0], 0, {WBallType::red, WBallType::blue, WBallType::green, WBallType::yellow,
                                         WBallType::purple});
    // Takes two balls on either side of the middle one, leaves out the ball itself and keeps the
    // order from rear to front.
    auto around = main->GetSurroundingBalls(*chain->ToArray()[2].Get(), 2);
    std::vector<WBallType> kinds;
    for (WBall* b : around) kinds.push_back(b->type);
    EXPECT_EQ(kinds, (std::vector<WBallType>{WBallType::red, WBallType::blue, WBallType::yellow, WBallType::purple}));
}

// On dragonfly levels the opening list is a single red ball, and each path gets its own.
TEST_F(MainLoop, DragonflyLevelsStartWithOneBallOfTheirFirstColour) {
    level->levelType = LevelType::DRAGONFLY;
    Build({20000, 20000});
    Start();
    for (WLevelPath* p : paths)
        EXPECT_EQ(p->predefinedFirstEnteringBallsForThisLevel, std::vector<WBallType>{WBallType::red});
}

TEST_F(MainLoop, PredefinedFirstBallsOfATutorialLevel) {
    levelToPlay = 1;
    Build({20000});
    Start();
    // The opening kinds are looked up by level number and then by path index, so levelToPlay has
    // to be set before the start.
    EXPECT_EQ(paths[0]->predefinedFirstEnteringBallsForThisLevel,
              WGameSettings::predefinedFirstEnteringBalls.at(1)[0]);
}

}  // namespace
