/*
 * Checks how a path feeds balls in at its start: where a new ball lands, which kind it gets and
 * when the feed stops. The tests enter at three depths: ControlInsertingBalls makes the whole
 * decision, CreateNewBallInPath puts one ball in directly, and GetNextBallType yields just the
 * kind. Random kinds follow a table that main builds from the level's run lengths, so a test that
 * changes those lengths has to call SetRandomnessFactorMatrix before it draws. Positions are path
 * steps, and a ball takes up 640 of them.
 */
#include <map>

#include "ChainFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "tests/support/EngineFixture.h"

using namespace chaintest;

namespace {

class Feed : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        Build({20000});
        main->StartLevel();
    }
    // Looks the chains up through the path. Tests ask for RearChain again after an insertion,
    // since a new ball may have started a new rear chain.
    WChainOfChains& coc() { return *paths[0]->chainOfAllBalls; }
};

TEST_F(Feed, NewBallGoesOneBallBehindTheRearBall) {
    AddChain(*paths[0], 700, {WBallType::red});
    paths[0]->ControlInsertingBalls(true);
    ASSERT_EQ(coc().Count(), 1);
    // 700 - 640 = 60, so the new ball touches the rear ball and joins its chain.
    EXPECT_EQ(Steps(*coc().RearChain()), (std::vector<int>{60, 700}));
    EXPECT_EQ(coc().RearChain()->FirstBall()->ballState, WBall::BallState::INPATH);
    // Counts the fed ball but not the one placed by AddChain.
    EXPECT_EQ(main->ballsCreated, 1);
}

TEST_F(Feed, NoBallWhileTheRearBallIsWithinOneBallOfTheStart) {
    // 600 - 640 = -40 would lie before the start of the path, so there is no room yet.
    AddChain(*paths[0], 600, {WBallType::red});
    paths[0]->ControlInsertingBalls(true);
    EXPECT_EQ(coc().CountOfBalls(), 1);
}

TEST_F(Feed, AGapOfAWholeBallStartsANewRearChainAtTheStart) {
    // 1300 - 640 = 660 leaves room for a whole ball behind this one, so the new ball starts at 0
    // in a chain of its own.
    auto old = AddChain(*paths[0], 1300, {WBallType::red});
    // Flow and power-up are set to SLOW so that their reset by the new chain can be seen below.
    GameFlowManager::GF(Flow::SLOW);
    PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::SLOW;
    paths[0]->ControlInsertingBalls(true);
    ASSERT_EQ(coc().Count(), 2);
    EXPECT_EQ(Steps(*coc().RearChain()), (std::vector<int>{0}));
    EXPECT_EQ(Steps(*old), (std::vector<int>{1300}));
    EXPECT_EQ(GameFlowManager::GF(), Flow::FORWARD);
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::NO);
}

TEST_F(Feed, DuringARewindTheNewBallJoinsTheRearChain) {
    AddChain(*paths[0], 1300, {WBallType::red});
    // With the same gap as in the test before, the rewind flag makes the ball attach at 1300 - 640
    // = 660 instead of starting a chain at 0.
    PowerUpManager::isInRewindActive = true;
    paths[0]->ControlInsertingBalls(true);
    ASSERT_EQ(coc().Count(), 1);
    EXPECT_EQ(Steps(*coc().RearChain()), (std::vector<int>{660, 1300}));
}

TEST_F(Feed, BallsPushedOutOfTheStartComeBackFirstAsPlainColours) {
    // The last ball pushed comes back first: green, then blue. Their slow and firefly variants are
    // dropped on the way.
    paths[0]->reversedBalls.push({WBallType::blue_slow, 0});
    paths[0]->reversedBalls.push({WBallType::green_firefly, 0});
    paths[0]->CreateNewBallInPath(0);
    EXPECT_EQ(coc().RearChain()->FirstBall()->type, WBallType::green);
    EXPECT_TRUE(WLevelPath::hasReversedBalls);
    paths[0]->CreateNewBallInPath(0);
    EXPECT_EQ(coc().RearChain()->FirstBall()->type, WBallType::blue);
}

TEST_F(Feed, PredefinedKindsAreUsedOnlyWhenTheLevelAllowsThem) {
    level->typeOfballs = {WBallType::blue, WBallType::green};
    paths[0]->predefinedFirstEnteringBallsForThisLevel = {WBallType::green, WBallType::red_reverse,
                                                          WBallType::orange_slow, WBallType::fire_ball};
    std::vector<WBallType> got;
    for (int i = 0; i < 4; ++i) {
        paths[0]->CreateNewBallInPath(0);
        // Holds for replaced entries too: a kind the level does not allow still uses up its place
        // in the list and yields a colour from the level.
        EXPECT_TRUE(WLevelPath::createdBallIsPredefined);
        got.push_back(coc().RearChain()->FirstBall()->type);
    }
    EXPECT_EQ(got[0], WBallType::green);
    EXPECT_TRUE(got[1] == WBallType::blue || got[1] == WBallType::green);  // no red on this level
    EXPECT_TRUE(got[2] == WBallType::blue || got[2] == WBallType::green);  // orange variants never
    // fire_ball is not in the level's list of kinds, yet it passes unchanged; the replacement
    // concerns the colours.
    EXPECT_EQ(got[3], WBallType::fire_ball);
    EXPECT_TRUE(paths[0]->predefinedFirstEnteringBallsForThisLevel.empty());
}

TEST_F(Feed, RunMatrixFromTheLevelsRunLengths) {
    level->randomesFactorForBallsInPath = {1, 2, 3};
    main->SetRandomnessFactorMatrix();
    EXPECT_EQ(main->matrixLength, 3);
    // Row k holds the runs that end at length k and those that go on. Of 1, 2, 3 one ends at 1 and
    // two go on, then one and one, then one and none.
    EXPECT_EQ(main->randMatrix, (std::vector<std::array<int, 2>>{{1, 2}, {1, 1}, {1, 0}}));
    level->randomesFactorForBallsInPath = {1, 1, 2, 4};
    main->SetRandomnessFactorMatrix();
    // Two runs end at 1 and two go on; one ends at 2; none ends at 3, but the run of 4 passes
    // through. The table has as many rows as the longest run.
    EXPECT_EQ(main->randMatrix, (std::vector<std::array<int, 2>>{{2, 2}, {1, 1}, {0, 1}, {1, 0}}));
}

TEST_F(Feed, RunMatrixStaysBoundedWhatEverTheRunLengths) {
    // The level loader clamps a file's runs; a level built in code is guarded where the table is made.
    level->randomesFactorForBallsInPath = {1, 2, 2147483647};
    tansy::test::LogCapture log;
    main->SetRandomnessFactorMatrix();
    // There is one row per length up to the longest run, so without the limit this entry would ask
    // for over two billion rows.
    EXPECT_EQ(main->matrixLength, WLevel::maxColourRun);
    EXPECT_EQ(main->randMatrix.size(), static_cast<size_t>(WLevel::maxColourRun));
    EXPECT_TRUE(log.Contains("2147483647"));
}

// The run lengths of many random balls from a seeded path.
std::map<int, int> RunLengths(WLevelPath& path, int balls, std::vector<WBallType>* sequence = nullptr) {
    std::map<int, int> runs;
    WBallType last = WBallType::any;
    int length = 0;
    for (int i = 0; i < balls; ++i) {
        WBallType t = path.GetNextBallType();
        if (sequence) sequence->push_back(t);
        // Colour alone cannot separate two runs of the same colour, so the path's own run counter
        // must also say that this ball continues a run.
        if (t == last && path.currentStateBallInserting > 1) {
            ++length;
        } else {
            // A run is booked when the next one begins, so the last run, which may be cut short,
            // is left out. The length is 0 just before the first ball.
            if (length) ++runs[length];
            length = 1;
        }
        last = t;
    }
    return runs;
}

TEST_F(Feed, RunsOfExactlyThreeWithASingleRunLength) {
    // The table becomes {0,1}, {0,1}, {1,0}: no run can stop before 3 and none can go beyond it.
    level->randomesFactorForBallsInPath = {3};
    main->SetRandomnessFactorMatrix();
    auto runs = RunLengths(*paths[0], 300);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.begin()->first, 3);
}

TEST_F(Feed, RunLengthsFollowTheLevelsSample) {
    level->randomesFactorForBallsInPath = {1, 2, 3};
    main->SetRandomnessFactorMatrix();
    // A fixed seed keeps the sample, and so the tolerance check, repeatable.
    paths[0]->rand.seed(1234);
    std::vector<WBallType> sequence;
    auto runs = RunLengths(*paths[0], 6000, &sequence);
    // From the table, 1/3 stop at length 1, half of the other 2/3 stop at 2, and the last 1/3
    // reach 3. Indexing adds missing lengths as 0, so a length that did not occur fails the share
    // check.
    const double total = runs[1] + runs[2] + runs[3];
    EXPECT_EQ(runs.count(4), 0u);
    // Each length 1 to 3 is a third of the runs.
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(runs[k] / total, 1.0 / 3.0, 0.04) << k;
    // The first random run never has the level's first colour; a new run never repeats the last colour.
    EXPECT_NE(sequence.front(), WBallType::red);
}

TEST_F(Feed, ANewRunNeverRepeatsThePreviousColour) {
    // With runs of one ball, each draw starts a new run and so puts the rule to the test.
    level->randomesFactorForBallsInPath = {1};
    main->SetRandomnessFactorMatrix();
    WBallType previous = WBallType::any;
    for (int i = 0; i < 200; ++i) {
        WBallType t = paths[0]->GetNextBallType();
        EXPECT_NE(t, previous);
        previous = t;
    }
}

TEST_F(Feed, ASingleColourLevelKeepsToItsColour) {
    // With one colour there is nothing to switch to, so the rule against repeating the last colour
    // has to give way. Twenty draws cross several run ends at length 2.
    level->typeOfballs = {WBallType::purple};
    level->randomesFactorForBallsInPath = {2};
    main->SetRandomnessFactorMatrix();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(paths[0]->GetNextBallType(), WBallType::purple);
}

TEST_F(Feed, StopsAfterTheInsertionTimeAndTellsOncePerStop) {
    int stopped = 0;
    auto c = WLevelPath::OnStoppedInsertingBalls.Connect([&] { ++stopped; });
    hud.clock = 61;  // past the level's 60 seconds, no ingredients to come
    paths[0]->ControlInsertingBalls(true);
    // The second call finds the feed already stopped and must not raise the event again.
    paths[0]->ControlInsertingBalls(true);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(coc().CountOfBalls(), 0);
    // A ball pushed back out of the start restarts the feed.
    paths[0]->reversedBalls.push({WBallType::red, 0});
    paths[0]->ControlInsertingBalls(true);
    EXPECT_EQ(coc().CountOfBalls(), 1);
    // With the flag cleared, a later stop can be reported anew.
    EXPECT_FALSE(paths[0]->hasStoppedInsertingBalls);
}

TEST_F(Feed, TheHoleOpensOverTheLastTenthOfThePath) {
    // With 10000 points the last tenth begins at 9000, and the opening grows from 0 there to 1 at
    // the end.
    paths[0]->pathCordinatesArray.resize(10000);
    auto* animator = paths[0]->gameObject()->AddComponent<engine::Animator>();
    const char* controller =
        R"({"parameters": [{"name": "HoleOpened", "type": "Float"}], "states": [{"name": "Hole"}]})";
    animator->controller = engine::AnimatorController::FromJson(*engine::ParseJson(controller), "test");
    ASSERT_TRUE(animator->controller);
    paths[0]->holeAnimator = animator;
    // The rear ball is at 8860 and the front one at 9500, which gives (9500 - 9000) / 1000 = 0.5.
    auto chain = AddChain(*paths[0], 9500 - 640, {WBallType::red, WBallType::red});
    paths[0]->OpenHole();
    EXPECT_FLOAT_EQ(paths[0]->holeOpened, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("HoleOpened"), 0.5f);
    // 8000 would give -1 by the same sum; the result is held at 0 and the hole closes again.
    chain->LastBall()->positionInPath = 8000;
    paths[0]->OpenHole();
    EXPECT_FLOAT_EQ(paths[0]->holeOpened, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("HoleOpened"), 0.0f);
}

// A separate fixture, because Feed already builds and starts a level with a single path in its
// SetUp.
class FeedTwoPaths : public ChainFixture {};

TEST_F(FeedTwoPaths, StopEventOncePerPath) {
    Build({20000, 20000});
    main->StartLevel();
    int stopped = 0;
    auto c = WLevelPath::OnStoppedInsertingBalls.Connect([&] { ++stopped; });
    AddChain(*paths[1], 5000, {WBallType::red});  // a ball still on the paths: no win in this tick
    hud.clock = 61;
    main->Tick();
    // One tick reaches both paths, and each reports its own stop.
    EXPECT_EQ(stopped, 2);
}

}  // namespace
