/*
 * Checks how a level's base speed becomes the table of chain speeds, and how the game flow, the
 * speed-up, the power-ups and the rewind put those speeds on chains. The tests set the shared
 * static state (the flow, the PowerUpManager and WEndLevel flags, WChain::ballsEntered) by hand,
 * make a call such as SetSpeedByGameFlow, CheckSpeedUp or Tick, and read the result from the
 * chains, hud and powerUps. Where chains are used, the path is built first, then the level
 * started, then the chains added. Negative speeds run towards the start of the path.
 */
#include "ChainFixture.h"
#include "foundation/localization/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

using namespace chaintest;

namespace {

class Speeds : public ChainFixture {};

// Most columns scale with the base speed: 30 gives 22 x 30 = 660 for the speed-up and -5 x 30 =
// -150 after an insertion, while the rewind stays at -160 throughout. The results are whole
// numbers, so 20 gives -33 backward. A base speed of 0 selects a table of its own: its forward
// speed is also 30, but its speed-up is 500, not 660.
TEST_F(Speeds, TableFromTheLevelsBaseSpeed) {
    Build({10000});
    const std::pair<int, std::array<int, 13>> rows[] = {
        {30, {30, -50, 15, -160, -150, -60, 450, 660, 360, 20, 20, 20, -275}},
        {20, {20, -33, 10, -160, -100, -40, 300, 440, 240, 12, 12, 12, -275}},
        {0, {30, -45, 15, -160, -150, -60, 500, 500, 375, 20, 20, 20, -275}},
    };
    for (auto& [s, want] : rows) {
        level->speedOfBallInPath = s;
        main->SetSpeed();
        const std::array<int, 13> got{WMain::ForwardSpeed,       WMain::BackwardSpeed,
                                      WMain::SlowSpeed,          WMain::RewindSpeed,
                                      WMain::BackwardAfterInsertSpeed, WMain::BackwardAfterNoComboSpeed,
                                      WMain::StartGameSpeed,     WMain::SpeedUpSpeed,
                                      WMain::EndGameSpeed,       WMain::InsertBallIncreaseSpeed,
                                      WMain::NoComboIncrease,    WMain::ComboBackwardDecreaseSpeed,
                                      WMain::ComboBackwardMinSpeed};
        EXPECT_EQ(got, want) << "speed " << s;
    }
}

// The limit of 500 has to apply before any multiplication, since a product that has already
// overflowed can't be limited afterwards. With it the largest entry checked here is 22 x 500 =
// 11000.
TEST_F(Speeds, AFilesHugeSpeedIsClampedBeforeTheTableIsMade) {
    Build({10000});
    auto file = WLevel::ParseLevel(tansy::test::FixtureText("levels/huge-speeds.json"), "speeds");
    ASSERT_TRUE(file);
    level->speedOfBallInPath = file->speedOfBallInPath;
    main->SetSpeed();  // 22 x 2147483647 would overflow
    EXPECT_EQ(WMain::ForwardSpeed, 500);
    EXPECT_EQ(WMain::SpeedUpSpeed, 22 * 500);
    EXPECT_EQ(WMain::BackwardAfterInsertSpeed, -5 * 500);
}

// Ball lists run from rear to front, so a's front ball is red and meets b's rear red_slow, which
// counts as the same colour. Between b's green and c's yellow there is no match, so c has no
// reason to be pulled back.
class FlowOnPath : public ChainFixture {
protected:
    std::shared_ptr<WChain> a, b, c;
    void SetUp() override {
        ChainFixture::SetUp();
        Build({30000});
        main->StartLevel();
        WChain::ballsEntered = true;
        // Rear chain, a chain whose rear matches the rear chain's front (red), and one that does not.
        a = AddChain(*paths[0], 0, {WBallType::blue, WBallType::red});
        b = AddChain(*paths[0], 5000, {WBallType::red_slow, WBallType::green});
        c = AddChain(*paths[0], 10000, {WBallType::yellow});
    }
};

// The flow decides only the rear chain's speed here: 30, 15 or 0. The matching chain b is pulled
// back towards a under all three flows, even STANDING, and c waits where it is.
TEST_F(FlowOnPath, EachFlowSetsTheChainsSpeeds) {
    struct Row {
        Flow flow;
        int aSpeed;
        WChain::CauseOfMovement aCause, bCause, cCause;
    };
    const Row rows[] = {
        {Flow::FORWARD, 30, WChain::FORWARD, WChain::COMBOBACKWARD, WChain::NOMOVEMENT},
        {Flow::SLOW, 15, WChain::FORWARD, WChain::COMBOBACKWARD, WChain::NOMOVEMENT},
        {Flow::STANDING, 0, WChain::NOMOVEMENT, WChain::COMBOBACKWARD, WChain::NOMOVEMENT},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.flow));
        // Stopping all three chains clears the movement left by the previous row. Without it a row
        // could pass on old state, because SetSpeedByGameFlow leaves some moving chains as they
        // are.
        for (auto* ch : {a.get(), b.get(), c.get()}) ch->SetStop();
        GameFlowManager::GF(r.flow);
        main->SetSpeedByGameFlow();
        EXPECT_EQ(a->chainSpeed(), r.aSpeed);
        EXPECT_EQ(a->causeOfMovement, r.aCause);
        EXPECT_EQ(b->causeOfMovement, r.bCause);
        EXPECT_EQ(b->chainToComboWith, a);
        EXPECT_EQ(c->causeOfMovement, r.cCause);
    }
}

// Under BACKWARD the roles turn round: the front chain c is driven, the rear chain a stands, and b
// still closes up to its match. The rewind uses the same flow, and isInRewindActive alone switches
// c from BackwardSpeed to RewindSpeed.
TEST_F(FlowOnPath, BackwardFlowRunsTheFrontChainBackAndRewindsFaster) {
    GameFlowManager::GF(Flow::BACKWARD);
    main->SetSpeedByGameFlow();
    EXPECT_EQ(a->causeOfMovement, WChain::NOMOVEMENT);
    EXPECT_EQ(b->causeOfMovement, WChain::COMBOBACKWARD);
    EXPECT_EQ(c->chainSpeed(), WMain::BackwardSpeed);
    PowerUpManager::isInRewindActive = true;
    // Stopped again so that the speed read below can only come from the second call.
    c->SetStop();
    main->SetSpeedByGameFlow();
    EXPECT_EQ(c->chainSpeed(), WMain::RewindSpeed);
}

// Chain b would be pulled back to a by colour, but an insertion in progress holds it still. Chain
// c keeps its own -100, so applying a flow must not overwrite a movement programme that is still
// running.
TEST_F(FlowOnPath, ChainsBusyWithAProgrammeOrAnInsertionAreLeftAlone) {
    b->insertingRight = true;  // never pulled back
    c->SetSetBackwardAfterNoCOMBO(-100, 30);
    GameFlowManager::GF(Flow::FORWARD);
    main->SetSpeedByGameFlow();
    EXPECT_EQ(b->causeOfMovement, WChain::NOMOVEMENT);
    EXPECT_EQ(c->causeOfMovement, WChain::BACKAFTERNOCOMBO);
    EXPECT_EQ(c->chainSpeed(), -100);
}

TEST_F(FlowOnPath, EndGameBallsRollTheRearChainAtTheEndGameSpeed) {
    WEndLevel::endGame = true;
    WEndLevel::isEndGameBallsEntering = true;
    GameFlowManager::GF(Flow::FORWARD);
    // The speed is put on the chain beforehand, so the check shows that a FORWARD flow doesn't
    // replace it with the plain forward speed while end-game balls are entering.
    a->SetChainSpeed(WMain::EndGameSpeed);
    main->SetSpeedByGameFlow();
    EXPECT_EQ(a->chainSpeed(), WMain::EndGameSpeed);
}

// CheckSpeedUp is called directly rather than through Tick, so chains don't roll between calls and
// the tests place balls by writing positionInPath.
class SpeedUp : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        level->timeForInsertingBalls = 0;
        level->levelType = LevelType::TIMED;  // no insertion-time condition on the speed-up
        Build({100000});
        main->StartLevel();
        main->IsStartSlowDownOn = false;
        WChain::ballsEntered = true;
        GameFlowManager::GF(Flow::FORWARD);
    }
};

// The end share of the 100000 long path is 15000, so a chain at 1000 starts the mode and one at
// 20000 is past it. The descent covers 660 - 30 = 630 in steps of 8: after 78 ticks the speed is
// 36, and the 79th would give 28, so it is held at 30 and the mode ends.
TEST_F(SpeedUp, StartsNearTheStartHoldsUntilTheEndShareThenDescendsToForward) {
    auto chain = AddChain(*paths[0], 1000, {WBallType::red, WBallType::blue});
    main->CheckSpeedUp();
    ASSERT_TRUE(main->isInSpeedUpMode);
    EXPECT_EQ(chain->chainSpeed(), 660);
    EXPECT_EQ(main->GetForwardSpeed(), 660);
    ASSERT_EQ(hud.scoreLabels.size(), 1u);
    EXPECT_FLOAT_EQ(hud.scoreLabels[0].x, paths[0]->pathCordinatesArray[3000][0]);

    // Beyond the end share (15 %): 8 per tick down to the forward speed, 79 ticks.
    chain->FirstBall()->positionInPath = 20000;
    chain->LastBall()->positionInPath = 20640;
    int ticks = 0;
    // The limit of 200 turns a descent that never finishes into a failed count instead of a
    // hanging test.
    while (main->isInSpeedUpMode && ticks < 200) {
        main->CheckSpeedUp();
        ++ticks;
    }
    EXPECT_EQ(ticks, 79);
    EXPECT_EQ(chain->chainSpeed(), 30);
    EXPECT_EQ(main->SpeedUpModeSpeed, 30);
}

// Two values are kept apart: the chain's speed and the mode's own SpeedUpModeSpeed. Ten calls past
// the share take the latter to 660 - 10 x 8 = 580. Moving back inside gives the chain 660 again
// but leaves 580 in place.
TEST_F(SpeedUp, FrontBackWithinTheEndShareRestoresFullSpeedButKeepsTheDescent) {
    auto chain = AddChain(*paths[0], 1000, {WBallType::red});
    main->CheckSpeedUp();
    chain->FirstBall()->positionInPath = 20000;
    for (int i = 0; i < 10; ++i) main->CheckSpeedUp();
    EXPECT_EQ(main->SpeedUpModeSpeed, 660 - 80);
    chain->FirstBall()->positionInPath = 1000;
    main->CheckSpeedUp();
    EXPECT_EQ(chain->chainSpeed(), 660);
    EXPECT_EQ(main->SpeedUpModeSpeed, 580);
}

TEST_F(SpeedUp, NotWhileAProgrammeRunsNorBeforeTheRollInEnds) {
    auto chain = AddChain(*paths[0], 1000, {WBallType::red});
    main->IsStartSlowDownOn = true;
    main->CheckSpeedUp();
    EXPECT_FALSE(main->isInSpeedUpMode);
    // Cleared so that the running backward programme is the only thing left that can hold the
    // speed-up off.
    main->IsStartSlowDownOn = false;
    chain->SetSetBackwardAfterNoCOMBO(-50, 30);
    main->CheckSpeedUp();
    EXPECT_FALSE(main->isInSpeedUpMode);
}

TEST_F(SpeedUp, TheLabelCarriesTheLocalisedText) {
    Tansy::Localization::LocalizationManager::languageKeys["clear_bonus"] = "Clear bonus!";
    AddChain(*paths[0], 1000, {WBallType::red});
    main->CheckSpeedUp();
    // The language keys are static, so they are reset here to keep this text out of later tests.
    // The label's text was already recorded when the speed-up began.
    Tansy::Localization::LocalizationManager::Reset();
    EXPECT_EQ(hud.scoreTexts, std::vector<std::string>{"Clear bonus!"});
}

// The label normally stands at point 3000. With 2000 points that index would lie beyond the array,
// so the last one, 1999, is used.
TEST_F(SpeedUp, OnAShortPathTheLabelStandsAtTheLastPoint) {
    paths[0]->pathCordinatesArray.resize(2000);
    AddChain(*paths[0], 10, {WBallType::red});
    main->CheckSpeedUp();
    ASSERT_EQ(hud.scoreLabels.size(), 1u);
    EXPECT_FLOAT_EQ(hud.scoreLabels[0].x, paths[0]->pathCordinatesArray[1999][0]);
}

// Once the clock passes the 60 of timeForInsertingBalls, a single call drops the chain from the
// speed-up to ForwardSpeed, without the descent of 8 per tick. The chain is still at 1000, so its
// position is not what ends the mode.
TEST_F(SpeedUp, StopsAtOnceWhenNoMoreBallsAreToEnter) {
    level->levelType = LevelType::DESTROY_ALL;
    level->timeForInsertingBalls = 60;
    auto chain = AddChain(*paths[0], 1000, {WBallType::red});
    main->CheckSpeedUp();
    ASSERT_TRUE(main->isInSpeedUpMode);
    hud.clock = 61;
    main->CheckSpeedUp();
    EXPECT_FALSE(main->isInSpeedUpMode);
    EXPECT_EQ(chain->chainSpeed(), WMain::ForwardSpeed);
}

class PowerUpEffects : public ChainFixture {
protected:
    std::shared_ptr<WChain> rear, front;
    void SetUp() override {
        ChainFixture::SetUp();
        Build({10000});
        main->StartLevel();
        main->IsStartSlowDownOn = false;
        WChain::ballsEntered = true;
        GameFlowManager::GF(Flow::FORWARD);
        rear = AddChain(*paths[0], 3000, {WBallType::red});
        front = AddChain(*paths[0], 6000, {WBallType::blue});
    }
};

// The two chains differ in colour, so the rear one stands and only the front one runs back.
// Setting the timer to 8.5, past the 8 in powerUpTimeLeft, lets the next Tick end the effect
// without waiting, and the flow returns to FORWARD.
TEST_F(PowerUpEffects, ReverseRunsTheFrontChainBackForItsDuration) {
    main->TimerInstance().timeNoBoosterBlocking = 2;
    WRechainer::HandleSpecialBehaviour(WBallType::red_reverse, {});
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::REVERSE);
    EXPECT_EQ(GameFlowManager::GF(), Flow::BACKWARD);
    EXPECT_EQ(rear->causeOfMovement, WChain::NOMOVEMENT);
    EXPECT_EQ(front->chainSpeed(), WMain::BackwardSpeed);
    EXPECT_FLOAT_EQ(main->powerUpTimeLeft, 8);
    main->TimerInstance().timeNoBoosterBlocking = 8.5f;
    main->Tick();
    EXPECT_EQ(powerUps.deactivations, 1);
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
}

// Each part leaves one obstacle in place: an active slow, then the speed-up mode, then a level
// that isn't timed. The flags are put back between parts so that a refusal has a single cause.
TEST_F(PowerUpEffects, NoEffectWhileAnotherIsActiveOrInSpeedUpOrOnTheWrongLevel) {
    WRechainer::HandleSpecialBehaviour(WBallType::red_slow, {});
    EXPECT_EQ(rear->chainSpeed(), WMain::SlowSpeed);
    WRechainer::HandleSpecialBehaviour(WBallType::red_reverse, {});
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::SLOW);
    EXPECT_EQ(front->causeOfMovement, WChain::NOMOVEMENT);

    PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::NO;
    main->isInSpeedUpMode = true;
    WRechainer::HandleSpecialBehaviour(WBallType::red_stop, {});
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::NO);

    main->isInSpeedUpMode = false;
    hud.clock = 10;
    WRechainer::HandleSpecialBehaviour(WBallType::red_plus5, {});
    EXPECT_EQ(hud.clock, 10);  // not a timed level
    EXPECT_EQ(powerUps.signs, std::vector{PowerUpManager::PowerUpType::SLOW}) << "only the slow took effect";
    level->levelType = LevelType::TIMED;
    WRechainer::HandleSpecialBehaviour(WBallType::red_plus5, {});
    EXPECT_EQ(hud.clock, 15);
    EXPECT_EQ(powerUps.signs.back(), PowerUpManager::PowerUpType::PLUS5) << "the five seconds show their sign";
}

class Rewind : public ChainFixture {
protected:
    // Puts the game in the state of a handled loss, which StartRewind starts from. Call it after
    // the chains are added, because it also sets them rolling forward at 30.
    void Lose(std::vector<std::shared_ptr<WChain>> chains) {
        main->IsStartSlowDownOn = false;
        WChain::ballsEntered = true;
        GameFlowManager::GF(Flow::FORWARD);
        for (auto& c : chains) c->SetSpeedForward(30);
        WEndLevel::endGame = true;
        WEndLevel::endGameCause = WEndLevel::EndGameCause::LOOSE;
        WEndLevel::endGameHandled = true;
        WEndLevel::BallLeftPath = true;
    }
};

// The rewind ends once the front ball is back within half the path, 5000. It moves 160 at a time,
// so it can overshoot by less than 160, and the stopping tick may already roll it forward again.
// That gives the range from above 4840 up to 5000 + ForwardSpeed.
TEST_F(Rewind, RollsBackToHalfThePathThenForward) {
    Build({10000});
    main->StartLevel();
    auto chain = AddChain(*paths[0], 8000, {WBallType::red, WBallType::blue});
    Lose({chain});
    main->StartRewind();
    EXPECT_FALSE(WEndLevel::endGame);
    EXPECT_TRUE(PowerUpManager::isInRewindActive);
    EXPECT_EQ(chain->chainSpeed(), WMain::RewindSpeed);
    int ticks = 0;
    while (PowerUpManager::isInRewindActive && ticks < 100) {
        main->Tick();
        ++ticks;
    }
    EXPECT_FALSE(PowerUpManager::isInRewindActive);
    EXPECT_LE(chain->LastBall()->positionInPath, 5000 + WMain::ForwardSpeed);
    EXPECT_GT(chain->LastBall()->positionInPath, 5000 - 160);
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
    EXPECT_EQ(chain->chainSpeed(), WMain::ForwardSpeed);
    EXPECT_EQ(hud.boosterButtonsOn, 1);
}

// The calm chain meets the condition from the start, at 4000 of 10000, so a check satisfied by
// just one path would end the rewind on the first tick.
TEST_F(Rewind, OnTwoPathsEndsOnlyWhenEveryFrontBallIsBack) {
    Build({10000, 10000});
    main->StartLevel();
    auto lost = AddChain(*paths[0], 9000, {WBallType::red});
    auto calm = AddChain(*paths[1], 4000, {WBallType::blue});  // already within half its path
    Lose({lost, calm});
    main->StartRewind();
    main->Tick();
    EXPECT_TRUE(PowerUpManager::isInRewindActive);
    while (PowerUpManager::isInRewindActive && lost->LastBall()->positionInPath > 0) main->Tick();
    // Stopped once back within half its path; the stopping tick already rolls forward again.
    EXPECT_FALSE(PowerUpManager::isInRewindActive);
    EXPECT_LE(lost->LastBall()->positionInPath, 5000 + WMain::ForwardSpeed);
    EXPECT_GT(lost->LastBall()->positionInPath, 5000 - 160);
}

// Ending a power-up returns the flow to FORWARD, so the rewind's BACKWARD has to be what remains
// afterwards. The flow and speed checks would catch the opposite order.
TEST_F(Rewind, EndsAnActivePowerUpAndStillRollsBack) {
    Build({10000});
    main->StartLevel();
    auto chain = AddChain(*paths[0], 8000, {WBallType::red});
    Lose({chain});
    PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::SLOW;
    main->StartRewind();
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::NO);
    EXPECT_TRUE(PowerUpManager::isInRewindActive);
    EXPECT_EQ(chain->chainSpeed(), WMain::RewindSpeed);
    EXPECT_EQ(GameFlowManager::GF(), Flow::BACKWARD);
}

TEST_F(Rewind, AddsTimeOnATimedLevel) {
    level->levelType = LevelType::TIMED;
    level->timeToCompleteLevel = 90;
    Build({10000});
    main->StartLevel();
    Lose({AddChain(*paths[0], 8000, {WBallType::red})});
    // Zeroed after the loss is set up, so the 20 read below is exactly what the rewind added.
    hud.clock = 0;
    main->StartRewind();
    EXPECT_EQ(hud.clock, 20);
}

}  // namespace
