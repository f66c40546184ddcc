/*
 * Runs the end-of-level rules in WEndLevel from both sides: which goal counts as met for a level
 * type, and what handling a win or a loss sets off. CheckIfEndGame decides and records the cause,
 * then HandleEndGame acts on that decision, so the order of the two calls matters. Inputs are
 * plain fields on the level, the hud and the fake pieces; effects are read back from the results
 * record and from counters. The WEndLevel state is static, so loops over several cases initialise
 * it again for each row.
 */
#include "ChainFixture.h"

using namespace chaintest;

namespace {

class FakePieces : public ISpecialPieces {
public:
    // A non-zero value holds a win back even when the goal is met.
    int unchained = 0;
    // Starts at 1 so that a ZOZIDIR level is not won until a test sets it to 0.
    int standsLeft = 1;
    int zozidirLose = 0;
    bool OfferNewBall(WBall&) override { return false; }
    void AddSkullSprite(WBall&) override {}
    void ResetSpecialBallsTimers() override {}
    void InitializeLevelPieces() override {}
    void StripBall(WBall&) override {}
    int UnchainedCounter() const override { return unchained; }
    int ZozidirStandsLeft() const override { return standsLeft; }
    void PlayZozidirLose() override { ++zozidirLose; }
    void Crack(WBall&) override {}
    void CheckIfShouldBreak(WBall&) override {}
    int CrackCount(const WBall&) const override { return 0; }
};

class EndRules : public ChainFixture {
protected:
    FakePieces pieces;
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it has to be called by hand.
        ChainFixture::SetUp();
        // Registered before the level is built and started, so those steps already find the fake.
        // It is passed by address, and tests change its fields later.
        WLevelServices::SetSpecialPieces(&pieces);
        Build({10000});
        main->StartLevel();
    }
    // Decides and handles in one go. Tests that have to change or inspect state between the two
    // steps call them separately.
    void Check() {
        WEndLevel::CheckIfEndGame();
        WEndLevel::HandleEndGame();
    }
};

TEST_F(EndRules, WinRulePerLevelType) {
    struct Row {
        LevelType type;
        bool met;  // the goal's condition as set up below
    };
    // The setup in the loop meets all the goals at once, so the level type alone decides the
    // result. NONE has no goal to meet and stays false.
    for (const Row& r : {Row{LevelType::DESTROY_ALL, true}, Row{LevelType::TIMED, true},
                         Row{LevelType::DRAGONFLY, true}, Row{LevelType::ZOZIDIR, true},
                         Row{LevelType::COLLECT, true}, Row{LevelType::NONE, false}}) {
        SCOPED_TRACE(static_cast<int>(r.type));
        WEndLevel::Initialize();
        level->levelType = r.type;
        hud.clock = 61;
        WEndLevel::TimeEqualZero = true;
        level->dragonflyToCollect = 0;
        pieces.standsLeft = 0;
        // A null requirement list counts as nothing left to collect, which is why the COLLECT row
        // expects a win.
        main->lvlRequirement = nullptr;
        EXPECT_EQ(WEndLevel::CheckWin(), r.met);
    }
}

TEST_F(EndRules, WinRuleGoalsNotYetMet) {
    level->levelType = LevelType::DESTROY_ALL;
    hud.clock = 60;  // not strictly past the insertion time
    EXPECT_FALSE(WEndLevel::CheckWin());
    hud.clock = 61;
    // The clock is already past the limit here, so this ball alone prevents the win.
    AddChain(*paths[0], 100, {WBallType::red});
    EXPECT_FALSE(WEndLevel::CheckWin());  // balls still on the path

    level->levelType = LevelType::DRAGONFLY;
    level->dragonflyToCollect = 2;
    EXPECT_FALSE(WEndLevel::CheckWin());

    level->levelType = LevelType::COLLECT;
    // One kind with a remainder is enough to block the win, although blue is already at 0.
    level->levelRequirements = {{WBallType::red, 1}, {WBallType::blue, 0}};
    main->lvlRequirement = &level->levelRequirements;
    EXPECT_FALSE(WEndLevel::CheckWin());
    level->levelRequirements[WBallType::red] = 0;
    // Set to true first, so that the false below can only come from the winning CheckWin call.
    main->gameIsStarted = true;
    EXPECT_TRUE(WEndLevel::CheckWin());
    EXPECT_FALSE(main->gameIsStarted);  // a won collect level stops the tick at once
}

TEST_F(EndRules, NoWinWhilePausedOrAPieceIsLoose) {
    level->levelType = LevelType::TIMED;
    // The goal is met throughout this test. A pause or a loose piece merely delays the decision:
    // endGame stays false, and the next Check can still turn it into a win.
    WEndLevel::TimeEqualZero = true;
    WMain::isGamePaused = true;
    Check();
    EXPECT_FALSE(WEndLevel::endGame);
    WMain::isGamePaused = false;
    pieces.unchained = 1;
    Check();
    EXPECT_FALSE(WEndLevel::endGame);
    pieces.unchained = 0;
    Check();
    EXPECT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::WIN);
}

TEST_F(EndRules, ALossInTheSameTickAsAMetGoalIsALoss) {
    level->levelType = LevelType::TIMED;
    WEndLevel::TimeEqualZero = true;
    WEndLevel::BallLeftPath = true;
    WEndLevel::CheckIfEndGame();
    EXPECT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::LOOSE);
    // Decided once until the level is initialised again.
    WEndLevel::BallLeftPath = false;
    // TimeEqualZero is still true and the loss condition is gone, so a fresh decision would give
    // WIN here.
    WEndLevel::CheckIfEndGame();
    EXPECT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::LOOSE);
}

TEST_F(EndRules, HandlingALoss) {
    struct Row {
        LevelType type;
        bool timeZero;
        int dragonflies;
        // Expected number of continue popups after two calls of HandleEndGame. TIMED offers one
        // while time remains and none at zero; DRAGONFLY offers one with 1 still to collect and
        // none with 0.
        int popups;
    };
    for (const Row& r : {Row{LevelType::DESTROY_ALL, false, 0, 1}, Row{LevelType::TIMED, false, 0, 1},
                         Row{LevelType::TIMED, true, 0, 0}, Row{LevelType::DRAGONFLY, false, 1, 1},
                         Row{LevelType::DRAGONFLY, false, 0, 0}, Row{LevelType::NONE, false, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(r.type));
        WEndLevel::Initialize();
        // The popup counter belongs to the fixture's results, not to WEndLevel, so it is cleared
        // separately.
        results.rewindPopups = 0;
        level->levelType = r.type;
        level->dragonflyToCollect = r.dragonflies;
        WEndLevel::BallLeftPath = true;
        WEndLevel::CheckIfEndGame();
        // Set between deciding and handling, so that HandleEndGame sees exactly the row's value.
        WEndLevel::TimeEqualZero = r.timeZero;
        WEndLevel::HandleEndGame();
        // The repeated call must not add a second popup; endGameHandled marks the work as done.
        WEndLevel::HandleEndGame();
        EXPECT_EQ(results.rewindPopups, r.popups);
        EXPECT_TRUE(WEndLevel::endGameHandled);
    }
}

TEST_F(EndRules, AWinPaysQueuesOnboardingAndReportsTheLevel) {
    level->levelType = LevelType::ZOZIDIR;
    pieces.standsLeft = 0;
    results.nextLevel = 3;
    results.completed = 2;  // three once this win is booked
    int finished = 0;
    // The check inside the handler proves nothing if the handler does not run, so the finished
    // counter is checked as well.
    auto c = WEndLevel::OnLevelFinished.Connect([&](WEndLevel::EndGameCause cause) {
        EXPECT_EQ(cause, WEndLevel::EndGameCause::WIN);
        ++finished;
    });
    Check();
    EXPECT_EQ(results.statsCoins, std::vector<int>{50});
    EXPECT_EQ(results.onboarding, std::vector<bool>{true});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pieces.zozidirLose, 1);
    // An assert, because the lines below index the first entry.
    ASSERT_EQ(results.played.size(), 1u);
    EXPECT_EQ(results.played[0].level, 3);
    EXPECT_TRUE(results.played[0].passed);
    EXPECT_EQ(results.played[0].gold, 50);
}

TEST_F(EndRules, OnboardingByCompletedLevels) {
    // An empty list means that no onboarding was queued, otherwise it holds the flag passed along.
    // Counts 2 to 5 queue one, with true for 3 alone; 1 and 6 are the edges outside that range.
    const std::pair<int, std::vector<bool>> rows[] = {{1, {}},      {2, {false}}, {3, {true}},
                                                      {4, {false}}, {5, {false}}, {6, {}}};
    for (auto& [count, want] : rows) {
        results.onboarding.clear();
        results.completed = count;
        WEndLevel::HandleOnboarding();
        EXPECT_EQ(results.onboarding, want) << count;
    }
}

TEST_F(EndRules, InsertionAfterTheInsertionTime) {
    struct Row {
        LevelType type;
        float clock;
        int entered, toCome;
        bool insert;
    };
    // At 60 balls still enter, at 61 they stop unless something is still to come: 1 of 2 entered
    // goes on, 2 of 2 stops. TIMED and COLLECT ignore the clock, even at 999.
    const Row rows[] = {
        {LevelType::DESTROY_ALL, 60, 0, 0, true},  {LevelType::DESTROY_ALL, 61, 0, 0, false},
        {LevelType::DESTROY_ALL, 61, 1, 2, true},  {LevelType::DRAGONFLY, 61, 2, 2, false},
        {LevelType::DRAGONFLY, 61, 1, 2, true},    {LevelType::TIMED, 999, 0, 0, true},
        {LevelType::COLLECT, 999, 0, 0, true},
    };
    for (const Row& r : rows) {
        level->levelType = r.type;
        hud.clock = r.clock;
        // Ingredients and dragonflies get the same numbers, so a row works whichever pair its
        // level type reads.
        main->ingredientEntered = main->dragonflyEntered = r.entered;
        level->ingredientCount = level->dragonflyToCollect = r.toCome;
        EXPECT_EQ(WEndLevel::CheckIfShouldInsertBalls(), r.insert) << static_cast<int>(r.type) << " " << r.clock;
    }
    level->levelType = LevelType::TIMED;
    // TIMED would insert at this clock, so the false below comes from the end-game flags.
    WEndLevel::endGame = WEndLevel::isEndGameBallsEntering = true;
    EXPECT_FALSE(WEndLevel::CheckIfShouldInsertBalls());
}

TEST_F(EndRules, DestroyAllNeedsTheInsertionTimeAndEmptyPaths) {
    level->levelType = LevelType::DESTROY_ALL;
    level->timeForInsertingBalls = 60;
    hud.clock = 30;
    Check();  // the paths are empty, but balls are still to come
    EXPECT_FALSE(WEndLevel::endGame);
    main->Tick();
    EXPECT_EQ(paths[0]->chainOfAllBalls->CountOfBalls(), 1);
    hud.clock = 60.5f;
    Check();
    EXPECT_FALSE(WEndLevel::endGame);  // past the time, but a ball is on the path
    // The ball goes to the pool before it is unlinked, because FirstBall no longer returns it
    // after RemoveFirst.
    WBallPool::InstancePath().Add(paths[0]->chainOfAllBalls->RearChain()->FirstBall());
    paths[0]->chainOfAllBalls->RearChain()->RemoveFirst();
    Check();
    EXPECT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::WIN);
}

TEST_F(EndRules, DeclinedContinueRollsTheBallsInAtTheEndGameSpeed) {
    auto rear = AddChain(*paths[0], 1000, {WBallType::red});
    auto front = AddChain(*paths[0], 5000, {WBallType::blue});
    // Gives the front chain a movement of its own, so that NOMOVEMENT below shows it was stopped.
    // The rear chain is the one that gets the end-game speed.
    front->SetSpeedForward(30);
    WEndLevel::SetEndGameBallsEntering();
    EXPECT_EQ(rear->chainSpeed(), WMain::EndGameSpeed);
    EXPECT_EQ(front->causeOfMovement, WChain::NOMOVEMENT);
    ASSERT_EQ(results.played.size(), 1u);
    EXPECT_FALSE(results.played[0].passed);
    EXPECT_EQ(results.played[0].level, results.nextLevel);
}

}  // namespace
