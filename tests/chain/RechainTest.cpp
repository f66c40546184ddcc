// The end-of-tick rebuild of a path's chains without the marked balls, the reports it hands on, the
// ownership of chains of the previous list, and the gaps between chains.

#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "chain/PowerUpManager.h"
#include "chain/WGap.h"
#include "engine/core/Settings.h"
#include "foundation/localization/LocalizationManager.h"

namespace chaintest {
namespace {

const auto R = WBallType::red, B = WBallType::blue, G = WBallType::green, Y = WBallType::yellow;

// Adds a seven-ball chain and a view of the first path's current chains. Chains() has to be called
// again after a rebuild, because the rebuild replaces the list.
class Rechain : public ShotFixture {
protected:
    // Marks balls by index, counted from the rear, and leaves them in the chain, since their
    // removal is the rebuild's work. The speed of 30 lets a test tell a piece that kept its motion
    // from one that was stopped at 0.
    std::shared_ptr<WChain> SevenBalls(WChain::CauseOfMovement cause, std::vector<int> marked) {
        BuildStill({20000});
        auto chain = Lay(*paths[0], 2000, {R, B, G, Y, R, B, G});
        chain->SetChainSpeed(30);
        chain->causeOfMovement = cause;
        auto balls = chain->ToArray();
        for (int i : marked) balls[static_cast<size_t>(i)]->IsForDestroying = true;
        return chain;
    }
    std::vector<std::shared_ptr<WChain>> Chains() const { return paths[0]->chainOfAllBalls->ToArray(); }
};

TEST_F(Rechain, SplitTable) {
    struct Case {
        const char* what;
        WChain::CauseOfMovement cause;
        std::vector<int> marked;
        std::vector<std::vector<WBallType>> pieces;
        std::vector<int> speeds;
    };
    // The rear-most surviving piece continues the former chain with its speed, and the pieces
    // ahead of it stand still. Marking 1 and 4 leaves R, G Y and B G with speeds 30, 0 and 0.
    // After an insertion even the rear piece gets 0.
    for (const Case& c : {
             Case{"middle run removed", WChain::FORWARD, {2, 3, 4}, {{R, B}, {B, G}}, {30, 0}},
             Case{"rear run removed", WChain::FORWARD, {0, 1}, {{G, Y, R, B, G}}, {30}},
             Case{"after an insertion all pieces stand", WChain::BALLINSERTED, {2, 3, 4}, {{R, B}, {B, G}}, {0, 0}},
             Case{"two runs removed", WChain::FORWARD, {1, 4}, {{R}, {G, Y}, {B, G}}, {30, 0, 0}},
             Case{"nothing left", WChain::FORWARD, {0, 1, 2, 3, 4, 5, 6}, {}, {}},
         }) {
        SCOPED_TRACE(c.what);
        auto former = SevenBalls(c.cause, c.marked);
        // Holding the old list keeps its memory from being reused, so differing pointers below do
        // prove a new object.
        auto oldList = paths[0]->chainOfAllBalls;
        WRechainer::RechainWithoutDestroyedBalls_COC(*paths[0]);
        EXPECT_NE(paths[0]->chainOfAllBalls, oldList) << "the list is a new object";
        auto chains = Chains();
        ASSERT_EQ(chains.size(), c.pieces.size());
        for (size_t i = 0; i < chains.size(); ++i) {
            EXPECT_EQ(Kinds(*chains[i]), c.pieces[i]);
            EXPECT_EQ(chains[i]->RawSpeed(), c.speeds[i]);
            for (auto& ball : chains[i]->ToArray()) EXPECT_EQ(ball->myChain, chains[i]);
            // A piece that continues a chain remembers the piece behind it for the pull-back.
            if (c.speeds[i] != 0) {
                EXPECT_EQ(chains[i]->causeOfMovement, c.cause);
                // In this table only piece 0 keeps a speed, and with nothing behind it the partner
                // has to be null.
                EXPECT_EQ(chains[i]->collidedChainLeft, i ? chains[i - 1] : nullptr);
            } else {
                EXPECT_EQ(chains[i]->causeOfMovement, WChain::NOMOVEMENT);
            }
        }
        EXPECT_EQ(WRechainer::sum, static_cast<int>(c.marked.size()));
        EXPECT_EQ(main->stats.allDestroyedBalls.size(), c.marked.size());
        EXPECT_FALSE(WRechainer::isSomethingDestroyed);
        // The rows share one test body, so the fixture is renewed by hand. Without this, counts
        // and statistics would carry over and paths[0] would still be the previous row's path. The
        // last row leaves a fresh set-up for the framework's own TearDown.
        TearDown();
        SetUp();
        paths.clear();
    }
}

// The debug menu's power-up trigger acts only in the editor: the end of the tick runs the effect as a
// destroyed power-up ball at the first path's rear-most ball would, and removes nothing.
TEST_F(Rechain, TheEditorsPowerUpTriggerRunsAtTheEndOfTheTick) {
    BuildStill({20000});
    auto chain = Lay(*paths[0], 4000, {R, B, G});
    main->IsStartSlowDownOn = false;
    WRechainer::HandleSpecialBehaviour_Editor(WBallType::red_stop);
    EXPECT_FALSE(WRechainer::isSomethingDestroyed) << "not in the editor";

    // The setting is on only for the call itself. The rebuild runs with it off again, which shows
    // that the request is stored in the static type and position and carried out from there.
    engine::Settings::Set("app.editor", true);
    WRechainer::HandleSpecialBehaviour_Editor(WBallType::red_stop);
    engine::Settings::Set("app.editor", false);
    EXPECT_TRUE(WRechainer::isSomethingDestroyed);
    EXPECT_EQ(WRechainer::specialBehaviourType, WBallType::red_stop);
    EXPECT_FLOAT_EQ(WRechainer::specialBehaviourPosition.x, chain->FirstBall()->Position().x);
    WRechainer::RechainWithoutDestroyedBalls_All();
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::STOP);
    EXPECT_EQ(paths[0]->chainOfAllBalls->CountOfBalls(), 3);
    // The type goes back to any once the effect has run, so a later tick does not repeat it.
    EXPECT_EQ(WRechainer::specialBehaviourType, WBallType::any);
}

TEST_F(Rechain, ContinuingPieceKeepsItsProgrammeAndTheHitChainFollows) {
    auto chain = SevenBalls(WChain::FORWARD, {3});
    // Ball 3 splits the chain into two pieces of three. The rear one must take over the cause and
    // the named update routine along with the speed, or the pull-back would stop halfway.
    chain->SetComboBackward(20, nullptr);
    main->collidedBallsChain = chain;
    WRechainer::RechainWithoutDestroyedBalls_COC(*paths[0]);
    auto chains = Chains();
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0]->causeOfMovement, WChain::COMBOBACKWARD);
    EXPECT_EQ(chains[0]->updateBeforeDelegateName, "SetComboBackwardUpdateBefore");
    // The main loop's reference moves from the former chain to the piece that continues it;
    // otherwise it would point at a chain no longer in the list.
    EXPECT_EQ(main->collidedBallsChain, chains[0]);
}

TEST_F(Rechain, ABallRolledOutOfTheStartGoesBackQuietly) {
    BuildStill({20000});
    auto chain = Lay(*paths[0], 2000, {R, B});
    // A negative step lies before the start of the path. The marked ball still leaves its chain,
    // but it is not counted, recorded, popped or reported as destroyed.
    chain->FirstBall()->positionInPath = -20;
    chain->FirstBall()->IsForDestroying = true;
    WRechainer::SomethingDestroyed(0, 0, 0, {});
    WRechainer::RechainWithoutDestroyedBalls_All();
    EXPECT_EQ(WRechainer::sum, 0);
    EXPECT_TRUE(main->stats.allDestroyedBalls.empty());
    EXPECT_EQ(effects.pops, 0);
    EXPECT_TRUE(effects.reports.empty());
    EXPECT_EQ(paths[0]->chainOfAllBalls->CountOfBalls(), 1);
}

TEST_F(Rechain, ReportsByKindWithTheAveragePosition) {
    BuildStill({20000});
    auto chain = Lay(*paths[0], 2000, {R, R, R, B});
    engine::Vector3 sum{};
    for (int i = 0; i < 3; ++i) {
        WBall* ball = chain->ToArray()[static_cast<size_t>(i)].Get();
        ball->IsForDestroying = true;
        sum += ball->transform()->position();
    }
    // The caller hands over the sum of the positions, not their average; the report divides it by
    // the count, here 3.
    WRechainer::SomethingDestroyed(3, 0, 0, sum);
    WRechainer::RechainWithoutDestroyedBalls_All();
    ASSERT_EQ(effects.reports.size(), 1u);
    EXPECT_EQ(effects.reports[0].kind, WRechainer::MATCH3);
    EXPECT_EQ(effects.reports[0].count, 3);
    EXPECT_NEAR(effects.reports[0].position.x, sum.x / 3, 1e-5);
    EXPECT_EQ(effects.pops, 3);
    // The totals are cleared after reporting, so the next tick counts from zero.
    EXPECT_EQ(WRechainer::sums, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Rechain, AJoinOnlyTickRebuildsButReportsNothing) {
    BuildStill({20000});
    Lay(*paths[0], 2000, {R, B});
    Lay(*paths[0], 3280, {G});
    // Joining moves the front chain's ball into the rear one and leaves an empty chain in the list
    // until the rebuild drops it. No ball is marked, so there is nothing to report.
    paths[0]->chainOfAllBalls->CombineWithNext(paths[0]->chainOfAllBalls->First());
    WRechainer::RechainWithoutDestroyedBalls_All();
    EXPECT_EQ(paths[0]->chainOfAllBalls->Count(), 1) << "the emptied chain is gone";
    EXPECT_TRUE(effects.reports.empty());
}

TEST_F(Rechain, TheLastSpecialBallMetDecidesThePowerUp) {
    BuildStill({20000});
    auto chain = Lay(*paths[0], 2000, {WBallType::red_slow, B, WBallType::blue_stop, G});
    chain->ToArray()[0]->IsForDestroying = true;
    chain->ToArray()[2]->IsForDestroying = true;
    // Balls are met from the rear, so blue_stop at index 2 overwrites red_slow at index 0.
    // Rebuilding just this path leaves the chosen type readable, whereas the rebuild of all paths
    // would run it and reset it.
    WRechainer::RechainWithoutDestroyedBalls_COC(*paths[0]);
    EXPECT_EQ(WRechainer::specialBehaviourType, WBallType::blue_stop);
}

TEST_F(Rechain, FillSumsTable) {
    struct Case {
        int m, s, b;
        std::array<int, 3> sums;
        int positionEntry;
    };
    // Only the first non-zero count is taken, in the order m, s, b: (3, 2, 1) adds just 3 to entry
    // 0, and (0, 4, 5) adds 4 to entry 1. The position goes to the same entry, and -1 stands for
    // no entry at all.
    for (Case c : {Case{3, 0, 0, {3, 0, 0}, 0}, Case{0, 2, 0, {0, 2, 0}, 1}, Case{0, 0, 7, {0, 0, 7}, 2},
                   Case{3, 2, 1, {3, 0, 0}, 0}, Case{0, 4, 5, {0, 4, 0}, 1}, Case{0, 0, 0, {0, 0, 0}, -1}}) {
        SCOPED_TRACE(testing::Message() << c.m << c.s << c.b);
        // The totals are static and add up, so without a reset the second row would find the first
        // row's 3 still in entry 0.
        WRechainer::ResetState();
        WRechainer::FillSums(c.m, c.s, c.b, {1, 2, 3});
        EXPECT_EQ(WRechainer::sums, c.sums);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(WRechainer::poss[static_cast<size_t>(k)], k == c.positionEntry ? engine::Vector3(1, 2, 3)
                                                                                      : engine::Vector3{});
    }
    // Counts add up within a tick; the position is the last report's.
    WRechainer::ResetState();
    WRechainer::FillSums(3, 0, 0, {1, 0, 0});
    WRechainer::FillSums(4, 0, 0, {2, 0, 0});
    EXPECT_EQ(WRechainer::sums[0], 7);
    EXPECT_EQ(WRechainer::poss[0], engine::Vector3(2, 0, 0));
}

// Whatever holds a chain of the previous list holds a live, detached chain, and the rules never take
// it for a member of the new list.
TEST_F(Rechain, ChainsOfThePreviousListStayAliveAndDetached) {
    auto chain = SevenBalls(WChain::FORWARD, {2, 3, 4});
    // Index 3 lies inside the removed run, so this ball ends up in no new chain and keeps pointing
    // at its former one.
    WBall* removed = chain->ToArray()[3].Get();
    std::weak_ptr<WChainOfChains> oldList = paths[0]->chainOfAllBalls;
    std::shared_ptr<WChain> held = chain;  // as the main loop's hit chain or a pull-back partner would
    auto node = chain->First();            // as the main loop's hit node would
    chain.reset();
    WRechainer::RechainWithoutDestroyedBalls_COC(*paths[0]);
    // The chain, the node and the removed ball are still held here, so an expired list shows that
    // none of them owns it.
    EXPECT_TRUE(oldList.expired()) << "the previous list is gone";
    EXPECT_EQ(held->Count(), 7) << "the former chain still reads";
    EXPECT_EQ(held->myChainOfChains.lock(), nullptr);
    EXPECT_EQ(removed->myChain, held);
    EXPECT_EQ(node->List(), held.get());
    // A pull-back towards the former chain, a combo check and a push ending on it are all harmless.
    auto front = Chains()[1];
    front->collidedChainLeft = held;
    front->SetComboBackward(20, held);
    rules->DoCombo(*paths[0]->chainOfAllBalls, *held, true, false);
    front->MyFixedUpdateBefore();
    front->SetSpeedUpInsertBall_Angle();
    // The former chain is given a pull-back cause so that the end of the push has something to
    // react to. The front chain must keep its own BALLINSERTED, and the held chain its seven
    // balls.
    held->causeOfMovement = WChain::COMBOBACKWARD;
    front->MyFixedUpdateAfter();
    EXPECT_EQ(front->causeOfMovement, WChain::BALLINSERTED);
    EXPECT_EQ(held->Count(), 7);
    // The next rebuild lets the held chain go with its holders.
    held.reset();
    node.reset();
    removed->myChain.reset();
    WRechainer::RechainWithoutDestroyedBalls_COC(*paths[0]);
    EXPECT_EQ(Chains().size(), 2u);
}

TEST_F(Rechain, GapChords) {
    BuildStill({10000});
    Lay(*paths[0], 1000, {R});
    Lay(*paths[0], 8000, {B});
    WGap::PopupateGaps();
    ASSERT_TRUE(WGap::listOfGaps);
    const auto& gaps = *WGap::listOfGaps;
    // The gap from 1000 to 8000 is cut into chords of at most 3000 steps, so that straight lines
    // can follow a bending path, and ends with a zero-length chord at 8000. Each chord carries the
    // whole gap's 7000 steps, not its own length.
    const std::pair<int, int> expected[] = {{1000, 4000}, {4000, 7000}, {7000, 8000}, {8000, 8000}};
    ASSERT_EQ(gaps.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(gaps[i].left, engine::Vector2(At(*paths[0], expected[i].first)));
        EXPECT_EQ(gaps[i].right, engine::Vector2(At(*paths[0], expected[i].second)));
        EXPECT_EQ(gaps[i].distance, 7000);
    }
    WGap::ClearGaps();
    // Clearing empties the list but keeps the list object itself.
    EXPECT_TRUE(WGap::listOfGaps->empty());
}

TEST_F(Rechain, AShotLineThroughAGapGetsTheBonusOfItsSize) {
    BuildStill({10000});
    Lay(*paths[0], 1000, {R});
    Lay(*paths[0], 3000, {B});  // a gap of 2000 steps: key 2
    WGap::PopupateGaps();
    // The shot's line crosses the path at step 2000, between the chains.
    const engine::Vector3 crossing = At(*paths[0], 2000);
    // The label's text is looked up in the language table, so the test plants a known entry and
    // resets the table before checking.
    Tansy::Localization::LocalizationManager::languageKeys["gap_bonus"] = "Gap bonus!";
    WGap::CheckGapNew(crossing + engine::Vector3(0, 1, 0), crossing - engine::Vector3(0, 2, 0));
    Tansy::Localization::LocalizationManager::Reset();
    ASSERT_EQ(hud.scoreLabels.size(), 1u);
    EXPECT_NEAR(hud.scoreLabels[0].x, crossing.x, 1e-4);
    EXPECT_EQ(hud.scoreTexts, std::vector<std::string>{"Gap bonus!"});
    // A line that crosses within one radius of the shot ball is passed over.
    hud.scoreLabels.clear();
    // The line now starts only 0.2 above the crossing, less than a ball's radius, so it earns no
    // label although it still cuts the gap.
    WGap::CheckGapNew(crossing + engine::Vector3(0, 0.2f, 0), crossing - engine::Vector3(0, 2, 0));
    EXPECT_TRUE(hud.scoreLabels.empty());
}

TEST_F(Rechain, RoundGapSize) {
    struct Case {
        float steps;
        float key;
        const char* text;
    };
    // Sizes fall into a fixed set of keys: 640 and 1600 steps both give the smallest, 1.5, while
    // 8000 and 30000 both give the largest, 10.
    for (Case c : {Case{640, 1.5f, "1.5"}, Case{1600, 1.5f, "1.5"}, Case{1920, 2, "2"}, Case{2240, 2, "2"},
                   Case{2880, 4, "4"}, Case{8000, 10, "10"}, Case{30000, 10, "10"}}) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(WGap::round_gap_size(c.steps), c.key);
        // A whole key is written without decimals, so 2 becomes "2" while 1.5 keeps its fraction.
        EXPECT_EQ(WGap::GapKey(WGap::round_gap_size(c.steps)), c.text);
    }
}

}  // namespace
}  // namespace chaintest
