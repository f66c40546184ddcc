// The special pieces on a still level: the offer of a new ball to the families in their order and the
// quota controllers' timing, pearls taking colours, the nut's three cracks and the gap after it breaks,
// skulls and mines beside a shot, the gummy chance and the snow ball's ice.

#include <gtest/gtest.h>

#include "chain/GameData.h"
#include "chain/WChainRules.h"
#include "level_flow/WLevelTimer.h"
#include "shooter/CandyWrap.h"
#include "shooter/DetachableBall.h"
#include "shooter/DetachableBallsManager.h"
#include "shooter/WBallLooks.h"
#include "shooter/WDragonfly.h"
#include "shooter/WFirefly.h"
#include "shooter/WFlowers.h"
#include "shooter/WPathHole.h"
#include "shooter/WSkull.h"
#include "shooter/WSpecialPieces.h"
#include "shooter/WSwapColor.h"
#include "tests/chain/ShotFixture.h"

namespace chaintest {
namespace {

// Short names let a chain be written as a row of balls. The first kind in a row lies at the rear
// step given to Lay, and each following one lies 640 steps further ahead.
const auto R = WBallType::red, B = WBallType::blue, G = WBallType::green, Y = WBallType::yellow;
const auto P = WBallType::pearl_ball, S = WBallType::skull_ball, M = WBallType::mine_ball;
const auto Nut = WBallType::ball_crackable_hazelnut;

// Tests change the level's settings, call BuildPieces, and then drive the families directly
// instead of waiting for the feed to produce balls. Both the settings and the clock are under the
// test's control, so a piece enters when the test has made it due.
class Pieces : public ShotFixture {
protected:
    WSpecialPieces* pieces = nullptr;
    DetachableBallsManager* manager = nullptr;

    // The pieces keep their counters in statics and a shared manager instance, which outlive a
    // fixture. They are reset after the base set-up, so values left by an earlier test cannot
    // decide this one.
    void SetUp() override {
        ShotFixture::SetUp();
        WSpecialPieces::ResetLevelStatics();
        DetachableBallsManager::ResetInstance();
    }
    // The manager instance is dropped first, while the base fixture's level still stands.
    void TearDown() override {
        DetachableBallsManager::ResetInstance();
        ShotFixture::TearDown();
    }

    // The main object and the paths are used only after this call, while level settings may be
    // written before it. Quota times are not drawn here on purpose of a test: one that relies on
    // them calls InitControllers itself, once its counts are set.
    void BuildPieces() {
        BuildStill({30000});
        pieces = main->gameObject()->AddComponent<WSpecialPieces>();
        main->gameObject()->AddComponent<WBallLooks>();
        manager = main->gameObject()->AddComponent<DetachableBallsManager>();
    }
    WLevelTimer& Timer() { return main->TimerInstance(); }
    // Zeroing the slow part as well makes the quota clock read exactly the value passed in.
    void SetQuotaTime(float forward) {
        Timer().timeFORWARD = forward;
        Timer().timeSLOW = 0;
    }
    // A fresh ball at the rear of the path, as the feed leaves it before its offer.
    WBall* NewBall(WBallType kind) {
        // Each call lays a chain of one ball in its own slot: 5000, then 5640, then 6280. One
        // ball's length between the slots keeps balls of the same test from overlapping.
        auto chain = Lay(*paths[0], 5000 + 640 * laid_++, {kind});
        return chain->FirstBall();
    }
    static std::vector<WBallType> Kinds(const std::vector<WBall*>& balls) {
        std::vector<WBallType> out;
        for (WBall* b : balls) out.push_back(b->type);
        return out;
    }
    // A gem or an ingredient leaves its mark as a child object carrying a DetachableBall. The
    // ball's type alone therefore does not tell whether a piece is attached; direct children are
    // searched, not deeper ones.
    static bool HasPiece(const WBall& ball) {
        for (engine::Transform* child : ball.transform()->children())
            if (child->gameObject()->GetComponent<DetachableBall>()) return true;
        return false;
    }
    static std::vector<WBall*> BallsOf(const WChain& chain) {
        std::vector<WBall*> out;
        for (auto& ref : chain.ToArray()) out.push_back(ref.Get());
        return out;
    }
    // The path empty again for the next case of a table.
    void Reset() {
        // A new chain list drops the balls of the last case from the path, and the re-chaining
        // state goes with them. Counters in main and the statistics are untouched, so tables set
        // those again or compare differences.
        paths[0]->chainOfAllBalls = WChainOfChains::Create(paths[0]);
        WRechainer::ResetState();
        laid_ = 0;
    }
    // Balls laid by NewBall since the last Reset; it picks the next free slot.
    int laid_ = 0;
};

// Each row switches off the winner of the row before and leaves the later families at 100 percent.
// The taker is thus decided by the order of the offer and not by a draw.
TEST_F(Pieces, TheOfferStopsAtTheFirstFamilyThatTakesTheBall) {
    BuildPieces();
    struct Case {
        const char* what;
        int gemCount;
        float wrap, gummy, pearl;
        const char* taker;  // "gem", "wrap", "gummy", "pearl" or "none"
    };
    for (const Case& c : {
             Case{"nothing switched on", 0, 0, 0, 0, "none"},
             Case{"a gem wins over everything", 1, 100, 100, 100, "gem"},
             Case{"a wrap wins over gummy and pearl", 0, 100, 100, 100, "wrap"},
             Case{"gummy wins over a pearl", 0, 0, 100, 100, "gummy"},
             Case{"a pearl last", 0, 0, 0, 100, "pearl"},
         }) {
        SCOPED_TRACE(c.what);
        level->gemCount = c.gemCount;
        level->timeForInsertingBalls = 20;
        level->candyWrapPercent = c.wrap;
        level->gummyAverageShow = c.gummy;
        level->pearlAverageShow = c.pearl;
        // The entered count and the clock go back to zero before InitControllers, so each row
        // draws its gem time from the same start and with its own gemCount.
        main->gemEntered = 0;
        SetQuotaTime(0);
        manager->InitControllers();
        // Twenty is past the first ten balls, among which a gem is refused.
        main->ballsCreated = 20;
        SetQuotaTime(50);  // past the insertion time's last ten seconds and the gem's random time
        // Plain red makes a change of type visible: a wrap and a pearl replace the type, a gummy
        // sets a flag, and a gem adds a child and leaves the type alone.
        WBall* ball = NewBall(R);
        const bool taken = pieces->OfferNewBall(*ball);
        const std::string taker = HasPiece(*ball)                     ? "gem"
                                  : ball->type == WBallType::candy_wrap ? "wrap"
                                  : ball->gummy                         ? "gummy"
                                  : ball->type == P                     ? "pearl"
                                                                        : "none";
        EXPECT_EQ(taker, c.taker);
        // The return value must agree with what happened to the ball, as it is what tells the
        // caller that a family took it.
        EXPECT_EQ(taken, taker != "none");
        Reset();
    }
}

// The first half checks the spacing worked out from the level's counts, the second half checks one
// rule per row with the gem controller.
TEST_F(Pieces, QuotaControllersSpaceTheirPiecesAndKeepTheirRules) {
    level->timeForInsertingBalls = 100;
    level->gemCount = 4;
    level->stoneCount = 2;
    level->ingredientCount = 5;
    level->ingredientsEnteringUntil = 50;
    BuildPieces();
    manager->InitControllers();
    // The controllers are found by position: gem, stone, lava, ingredient. The casts are
    // unchecked, so a change in that order would make the expectations below read the wrong
    // family.
    auto* gem = static_cast<DetachableBallController*>(manager->controllers[0].get());
    auto* stone = static_cast<DetachableBallController*>(manager->controllers[1].get());
    auto* lava = static_cast<DetachableBallController*>(manager->controllers[2].get());
    auto* ingredient = static_cast<DetachableBallController*>(manager->controllers[3].get());
    // Four gems share 90 seconds, the insertion time without its last ten: 90 / 4 = 22.5. The
    // random range runs from 0.6 of that, 13.5, up to the average itself.
    EXPECT_FLOAT_EQ(gem->averageShow, 22.5f);
    EXPECT_FLOAT_EQ(gem->randomMin, 13.5f);
    EXPECT_FLOAT_EQ(gem->randomMax, 22.5f);
    // Stones share the full 100 seconds: 100 / 2 = 50, with a range of 49 to either side.
    EXPECT_FLOAT_EQ(stone->averageShow, 50);
    EXPECT_FLOAT_EQ(stone->randomMin, 1);
    EXPECT_FLOAT_EQ(stone->randomMax, 99);
    EXPECT_FLOAT_EQ(lava->averageShow, 0) << "a count of 0 refuses every ball";
    // Ingredients are spread up to ingredientsEnteringUntil and not over the whole insertion time:
    // 50 / 5 = 10, where 100 / 5 would give 20.
    EXPECT_FLOAT_EQ(ingredient->averageShow, 10);
    EXPECT_GE(gem->nextTime, 13.5f);
    EXPECT_LT(gem->nextTime, 22.5f);

    struct Case {
        const char* what;
        int gemEntered;
        float now;
        int ballsCreated;
        bool predefined, reversed, accepted;
    };
    // The first row meets every condition; the next four each break one of them. The last three
    // follow the fourth gem: with three entered it is overdue at 80 but has to wait for the last
    // ten seconds, which begin at 90.
    for (const Case& c : {
             Case{"due", 0, 30, 20, false, false, true},
             Case{"not yet due", 0, 10, 20, false, false, false},
             Case{"within the first ten balls", 0, 30, 10, false, false, false},
             Case{"a predefined ball", 0, 30, 20, true, false, false},
             Case{"balls coming back after a rewind", 0, 30, 20, false, true, false},
             Case{"the last one early", 3, 80, 20, false, false, false},
             Case{"the last one in the last ten seconds", 3, 91, 20, false, false, true},
             Case{"the quota is full", 4, 95, 20, false, false, false},
         }) {
        SCOPED_TRACE(c.what);
        main->gemEntered = c.gemEntered;
        main->ballsCreated = c.ballsCreated;
        WLevelPath::createdBallIsPredefined = c.predefined;
        WLevelPath::hasReversedBalls = c.reversed;
        // A fixed due time replaces the random one. It also undoes the new draw made by an
        // accepted row, which would otherwise decide the rows after it.
        gem->nextTime = 20;
        SetQuotaTime(c.now);
        WBall* ball = NewBall(B);
        EXPECT_EQ(gem->AddDetachableBall(*ball), c.accepted);
        EXPECT_EQ(HasPiece(*ball), c.accepted);
        // A refusal must leave the count alone, or the quota would fill up without any gem on the
        // path.
        EXPECT_EQ(main->gemEntered, c.gemEntered + (c.accepted ? 1 : 0));
        if (c.accepted) {
            EXPECT_GT(gem->nextTime, c.now) << "the next one is drawn after now";
        }
    }
    // These flags are static, so they go back to false whatever the last row of the table left in
    // them.
    WLevelPath::createdBallIsPredefined = false;
    WLevelPath::hasReversedBalls = false;
}

// An ingredient the level places itself is taken before quota and chance have a say. The wrap
// chance of 100 percent is there to show that the offer ends with the ingredient: had it gone on,
// the ball's type would be candy_wrap.
TEST_F(Pieces, APredefinedIngredientIsTakenAtOnceAndNeverWrapped) {
    level->timeForInsertingBalls = 60;
    level->ingredientCount = 1;
    level->ingredientType = WBallType::ball_detachable_strawberry;
    level->candyWrapPercent = 100;
    BuildPieces();
    manager->InitControllers();
    WLevelPath::createdBallIsPredefined = true;
    // With a single ball created a gem would still be held back, and a gem also refuses predefined
    // balls. The ingredient is accepted under both conditions.
    main->ballsCreated = 1;
    WBall* ball = NewBall(WBallType::ball_detachable_strawberry);
    EXPECT_TRUE(pieces->OfferNewBall(*ball));
    EXPECT_TRUE(HasPiece(*ball));
    EXPECT_EQ(ball->type, WBallType::ball_detachable_strawberry);
    EXPECT_EQ(main->ingredientEntered, 1);
    WLevelPath::createdBallIsPredefined = false;
    // A kind of 200 and above is never wrapped; a firefly colour is.
    WBall* other = NewBall(WBallType::ball_detachable_strawberry);
    other->IsSpecialEffectAttached = true;
    EXPECT_FALSE(CandyWrap::TryToAddCandyWrap(*other));
    WBall* firefly = NewBall(WBallType::red_firefly);
    EXPECT_TRUE(CandyWrap::TryToAddCandyWrap(*firefly));
    // Wrapping overwrites the ball's type, so the kind underneath is kept in ballTypeInCandyWrap.
    EXPECT_EQ(firefly->type, WBallType::candy_wrap);
    EXPECT_EQ(firefly->ballTypeInCandyWrap, WBallType::red_firefly);
}

// A pearl takes the colour of a marked ball directly beside it, even across two chains as long as
// they touch. The new colour can pass from pearl to pearl: in the first row the second pearl
// touches the blue run and the first one touches only that pearl, yet both turn blue.
TEST_F(Pieces, PearlsTakeTheColourOfTheDestroyedBallBesideThem) {
    BuildPieces();
    // Chains and balls in marked are counted from zero, rear first. The expected rows in after are
    // as long as the laid ones, because the marked balls stay in place until a re-chaining, which
    // does not run here.
    struct Case {
        const char* what;
        std::vector<std::vector<WBallType>> chains;  // laid one after the other
        std::vector<int> gaps;                        // extra steps before each chain after the first
        std::vector<std::pair<int, int>> marked;      // (chain, ball)
        std::vector<std::vector<WBallType>> after;
        int freed;
    };
    // In the third row ball 1 is blue but not marked, so the pearl has no destroyed neighbour. The
    // two rows with separate chains differ only in the gap: at 0 extra steps the green run starts
    // at 3640 and touches the pearl, at 100 it starts at 3740 and does not.
    for (const Case& c : {
             Case{"two pearls after a popped blue run", {{P, P, B, B, B, R}}, {}, {{0, 2}, {0, 3}, {0, 4}},
                  {{B, B, B, B, B, R}}, 2},
             Case{"pearls on both sides", {{P, R, R, R, P, G}}, {}, {{0, 1}, {0, 2}, {0, 3}},
                  {{R, R, R, R, R, G}}, 2},
             Case{"a blue ball that stays keeps the pearl", {{P, B, B, B, B}}, {}, {{0, 2}, {0, 3}, {0, 4}},
                  {{P, B, B, B, B}}, 0},
             Case{"across touching chains", {{P}, {G, G, G}}, {0}, {{1, 0}, {1, 1}, {1, 2}}, {{G}, {G, G, G}}, 1},
             Case{"across a gap between chains", {{P}, {G, G, G}}, {100}, {{1, 0}, {1, 1}, {1, 2}}, {{P}, {G, G, G}}, 0},
             Case{"a popped special ball colours nothing", {{P, S, R}}, {}, {{0, 1}}, {{P, S, R}}, 0},
         }) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<WChain>> laid;
        int rear = 3000;
        for (size_t i = 0; i < c.chains.size(); ++i) {
            if (i > 0) rear += c.gaps[i - 1];
            laid.push_back(Lay(*paths[0], rear, c.chains[i]));
            // Lay puts down a bare kind. A pearl that did not come through the offer gets its
            // components here.
            for (WBall* b : BallsOf(*laid.back()))
                if (b->type == P) WPearl::SetPearlComponents(*b);
            rear += 640 * static_cast<int>(c.chains[i].size());
        }
        // The flag is written directly, so no other effect of a hit mixes with the work of
        // FixTypes.
        for (auto [chain, ball] : c.marked) BallsOf(*laid[static_cast<size_t>(chain)])[static_cast<size_t>(ball)]->IsForDestroying = true;
        // The statistics run on through all rows, so each row compares with the count before it.
        const size_t before = main->stats.allDestroyedBalls.size();
        WPearl::FixTypes(*paths[0]->chainOfAllBalls);
        for (size_t i = 0; i < laid.size(); ++i) EXPECT_EQ(Kinds(BallsOf(*laid[i])), c.after[i]);
        EXPECT_EQ(main->stats.allDestroyedBalls.size() - before, static_cast<size_t>(c.freed))
            << "each freed pearl counts one pearl_ball";
        Reset();
    }
}

// Covers a nut's whole life: two hits that are absorbed, a third that breaks and collects it, its
// removal from the chain, and the rear piece rolling up to the front one.
TEST_F(Pieces, ANutCracksThreeTimesThenLeavesAndTheGapCloses) {
    level->timeForInsertingBalls = 60;
    level->ingredientCount = 1;
    level->ingredientType = Nut;
    BuildPieces();
    auto chain = Lay(*paths[0], 4000, {R, B, Nut, G, Y});
    // The chain needs a forward speed of its own; without it the rear piece would have no roll to
    // close the gap with after the split.
    chain->SetChainSpeed(30);
    chain->causeOfMovement = WChain::FORWARD;
    WBall* nut = BallsOf(*chain)[2];
    // Attaching directly passes by the offer and its quota, so the nut sits in the middle of a
    // laid chain from the start.
    static_cast<DetachableIngredientController*>(manager->controllers[3].get())->AttachIngredient(*nut);
    auto* model = nut->GetComponentInChildren<CrackableInstantiatedPrefab>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(pieces->CrackCount(*nut), 3);
    // An absorbed hit lowers the counter and leaves the ball unmarked. The version shown is one
    // less than the hits left: 1 after the first hit, 0 after the second.
    for (int left : {2, 1}) {
        nut->SetForDestroying();
        EXPECT_EQ(pieces->CrackCount(*nut), left);
        EXPECT_FALSE(nut->IsForDestroying);
        EXPECT_EQ(model->shownVersion, left - 1) << "the look of a nut with this many hits left";
    }
    nut->SetForDestroying();
    EXPECT_TRUE(nut->IsForDestroying) << "broken: the re-chaining takes it out at the end of the tick";
    EXPECT_EQ(main->amountOfCollectedIngredients, 1);
    EXPECT_EQ(pieces->CrackCount(*nut), 0);
    // Several causes can hit the same ball before it is taken out. A further hit on a broken nut
    // must not add a second ingredient.
    nut->SetForDestroying();
    EXPECT_EQ(main->amountOfCollectedIngredients, 1) << "a broken nut is collected once";
    // Taking out the middle ball splits the chain of five into {R, B} and {G, Y}, with one ball's
    // length of empty path between them.
    WRechainer::RechainWithoutDestroyedBalls_All();
    EXPECT_TRUE(nut->InPool);
    ASSERT_EQ(paths[0]->chainOfAllBalls->Count(), 2);
    // The limit turns pieces that do not meet into a failed test instead of an endless loop.
    // Rolling alone at 30 steps a tick, the rear piece would need about 22 ticks for the 640
    // steps.
    for (int i = 0; i < 200 && paths[0]->chainOfAllBalls->Count() > 1; ++i) TurnTick(*paths[0]);
    ASSERT_EQ(paths[0]->chainOfAllBalls->Count(), 1) << "the rear piece closes the gap";
    const auto steps = Steps(*paths[0]->chainOfAllBalls->RearChain());
    ASSERT_EQ(steps.size(), 4u);
    // Touching again: no more than a ball apart, and no deeper than one tick's roll.
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LE(steps[i] - steps[i - 1], 640);
        EXPECT_GE(steps[i] - steps[i - 1], 640 - 30);
    }
}

// A rewind takes balls off the path and feeds them again later, so the hits left travel in
// savedCrackableCounter. Starting again at three would hand the player a repaired nut.
TEST_F(Pieces, ANutComingBackAfterARewindKeepsItsCracks) {
    level->timeForInsertingBalls = 60;
    level->ingredientCount = 1;
    level->ingredientType = Nut;
    BuildPieces();
    manager->InitControllers();
    WBall* nut = NewBall(Nut);
    // Must be set before the offer, because attaching the ingredient is what turns the saved value
    // into the crack count.
    nut->savedCrackableCounter = 1;
    ASSERT_TRUE(pieces->OfferNewBall(*nut)) << "an ingredient kind is taken whatever the quota";
    EXPECT_EQ(pieces->CrackCount(*nut), 1);
    EXPECT_EQ(nut->GetComponentInChildren<CrackableInstantiatedPrefab>()->shownVersion, 0);
    // One hit was left, so a single one breaks the nut.
    nut->SetForDestroying();
    EXPECT_TRUE(nut->IsForDestroying);
}

// The green ball at the rear of the second chain has a skull on either side, one in each chain.
// Both must be marked, so the check has to look across the junction as well as along the chain.
TEST_F(Pieces, SkullsBesideTheShotDieAndAreReportedEvenWithoutTheShotInHand) {
    level->skullAverageShow = 1;
    BuildPieces();
    auto A = Lay(*paths[0], 3000, {R, S});
    // The first chain's two balls fill 3000 and 3640, so a start at 4280 makes the chains touch.
    auto Bc = Lay(*paths[0], 3000 + 1280, {G, S, Y});
    // The check acts on a pending shot and uses the flag up, so each part of the test that expects
    // a fresh check raises it again.
    WSkull::ShotHappend = true;
    // The sums are shared statics; starting them over makes the 2 below stand for these two skulls
    // alone.
    WRechainer::RestartSums();
    // The result is false although both skulls get marked, so it must not be read as "no skull was
    // hit". The marks and the sums carry that answer.
    EXPECT_FALSE(WSkull::CheckSkull(*paths[0]->chainOfAllBalls, *A, true)) << "no shot in the main loop's hands";
    EXPECT_TRUE(BallsOf(*A)[1]->IsForDestroying);
    EXPECT_TRUE(BallsOf(*Bc)[1]->IsForDestroying);
    EXPECT_EQ(WRechainer::sums[WRechainer::SPECIAL], 2);
    EXPECT_TRUE(WRechainer::isSomethingDestroyed);
    EXPECT_FALSE(WSkull::ShotHappend) << "one junction per shot";
    EXPECT_FALSE(WSkull::CheckSkull(*paths[0]->chainOfAllBalls, *A, true));
    // An average of 0 switches skulls off. The flag is raised and the first skull unmarked again,
    // so the setting is the one thing left that can stop the check.
    level->skullAverageShow = 0;
    WSkull::ShotHappend = true;
    BallsOf(*A)[1]->IsForDestroying = false;
    EXPECT_FALSE(WSkull::CheckSkull(*paths[0]->chainOfAllBalls, *A, true));
    EXPECT_FALSE(BallsOf(*A)[1]->IsForDestroying);
}

// The row of mines is read from the ball at the junction, into that ball's own chain. With
// addingAfter that ball is the first of the front chain, without it the last of the rear chain.
// Unlike a skull, a mine on the other side of the junction is left alone.
TEST_F(Pieces, AMineRowBesideTheShotTakesTheFirstOtherBall) {
    BuildPieces();
    struct Case {
        const char* what;
        float mineAverageShow;
        bool addingAfter;
        std::vector<WBallType> a, b;
        std::vector<bool> markedA, markedB;  // marked at once (mines); the other balls go after 0.2 s
    };
    // In the first row the three mines behind the blue ball are marked at once. The red ball after
    // them ends the row and is still unmarked here, because its turn comes with the delay.
    for (const Case& c : {
             Case{"three mines then red, shot in front", 1, true, {G}, {B, M, M, M, R, G},
                  {false}, {false, true, true, true, false, false}},
             Case{"mines off", 0, true, {G}, {B, M, M, R}, {false}, {false, false, false, false}},
             Case{"a mine across the junction stays", 1, true, {G, M}, {B, R}, {false, false}, {false, false}},
             Case{"shot at the rear end of A", 1, false, {R, M, B}, {G}, {false, true, false}, {false}},
         }) {
        SCOPED_TRACE(c.what);
        level->mineAverageShow = c.mineAverageShow;
        auto A = Lay(*paths[0], 3000, c.a);
        // The extra 640 leaves one empty slot between the chains. With one ball at 3000 the second
        // chain starts at 4280, where 3640 would touch.
        auto Bc = Lay(*paths[0], 3000 + 640 * static_cast<int>(c.a.size()) + 640, c.b);
        WMine::CheckMine(*paths[0]->chainOfAllBalls, *A, c.addingAfter);
        for (size_t i = 0; i < c.a.size(); ++i) EXPECT_EQ(BallsOf(*A)[i]->IsForDestroying, c.markedA[i]) << "A " << i;
        for (size_t i = 0; i < c.b.size(); ++i) EXPECT_EQ(BallsOf(*Bc)[i]->IsForDestroying, c.markedB[i]) << "B " << i;
        Reset();
    }
}

TEST_F(Pieces, TheGummyChanceIsThePercentage) {
    BuildPieces();
    WBall* ball = NewBall(R);
    // The same ball is used for all draws. A rate of 100 giving 2000 out of 2000 also shows that a
    // ball which is already gummy does not refuse another draw.
    auto rate = [&](float percent) {
        level->gummyAverageShow = percent;
        int gummy = 0;
        for (int i = 0; i < 2000; ++i) gummy += WGummy::AddGummySprite(*ball) ? 1 : 0;
        return gummy;
    };
    EXPECT_EQ(rate(0), 0);
    EXPECT_EQ(rate(100), 2000);
    // One percent: about 20 of 2000, where the chance of one more would give about 40.
    const int one = rate(1);
    // The count spreads by about 4.4 around 20, so both bounds lie roughly three spreads away:
    // loose enough for random draws, yet 32 stays below the 40 expected at two percent.
    EXPECT_GT(one, 5);
    EXPECT_LT(one, 32);
}

// Two layers plus three would make five, and the cap holds them at four. The balls's visible ice
// must follow the counter both when it grows and when it reaches zero.
TEST_F(Pieces, SnowAddsIceUpToFourLayersAndTheIceShows) {
    BuildPieces();
    auto chain = Lay(*paths[0], 3000, {R, B});
    WBall* target = BallsOf(*chain)[0];
    target->frozen = 2;
    auto* go = engine::GameObject::Create("Snow");
    auto* snow = go->AddComponent<WFlyingSnow>();
    snow->levelToAdd = 3;
    snow->FlyToBall = target;
    // Arrive is called directly, so the effect of landing is tested without the flight.
    snow->Arrive(*target);
    EXPECT_EQ(target->frozen, 4);
    ASSERT_NE(WBallLooks::IceLayer(*target), nullptr);
    EXPECT_TRUE(WBallLooks::IceLayer(*target)->activeSelf());
    for (int layers : {3, 2, 1}) {
        EXPECT_FALSE(target->Match3DestroyBall(false, 0)) << "each layer absorbs one hit";
        EXPECT_EQ(target->frozen, layers);
    }
    // The fourth hit takes the last layer, and the ice has to disappear with it. The ball itself
    // survives until the next hit finds it bare.
    target->Match3DestroyBall(false, 0);
    EXPECT_FALSE(WBallLooks::IceLayer(*target)->activeSelf());
    EXPECT_TRUE(target->Match3DestroyBall(false, 0));
}

// Both hole behaviours sit on the same object, so the choice between them shows in which component
// is enabled.
TEST_F(Pieces, OnlySnowHolesWhenBothHoleKindsAreSet) {
    level->SnowBallHoleAverage = 5;
    level->SnowBallHoleLevel = 1;
    level->GummyHoleAverage = 5;
    BuildPieces();
    pieces->InitializeLevelPieces();
    auto* hole = paths[0]->GetComponentInChildren<WPathHole>(true);
    ASSERT_NE(hole, nullptr);
    // Start is called by hand because no frame runs in this test, and the enabled flags are read
    // right after it.
    hole->Start();
    EXPECT_TRUE(hole->GetComponent<WSnowBallHole>()->enabled());
    EXPECT_FALSE(hole->GetComponent<WGummyHole>()->enabled());
}

// Dragonflies follow the gems' rule for the last piece: the first may enter as soon as it is due,
// the second waits for the last ten of the 60 seconds. The mark on the last one is set on
// entering.
TEST_F(Pieces, TheLastDragonflyWaitsAndWearsItsMark) {
    level->timeForInsertingBalls = 60;
    level->dragonflyToCollect = 2;
    BuildPieces();
    WDragonfly::InitAverageShow();
    // 60 seconds / 2 dragonflies; here the last ten seconds are not taken off first.
    EXPECT_FLOAT_EQ(WDragonfly::dragonflyAverageShow, 30);
    main->ballsCreated = 20;
    WDragonfly::nextTime = 0;
    SetQuotaTime(5);
    WBall* first = NewBall(R);
    ASSERT_TRUE(WDragonfly::AddDragonifySprite(*first));
    EXPECT_FALSE(first->GetComponentInChildren<WDragonFlyBall>()->IsLast());
    // The accepted dragonfly has moved the due time on. Back at 0 the next one is due again, so
    // the refusal at 40 comes from the rule for the last one.
    WDragonfly::nextTime = 0;
    SetQuotaTime(40);
    EXPECT_FALSE(WDragonfly::AddDragonifySprite(*NewBall(B))) << "the last one enters in the last ten seconds";
    SetQuotaTime(51);
    WBall* last = NewBall(B);
    ASSERT_TRUE(WDragonfly::AddDragonifySprite(*last));
    EXPECT_TRUE(last->GetComponentInChildren<WDragonFlyBall>()->IsLast());
    EXPECT_EQ(level->dragonflyToCollect, 2) << "nothing is collected by entering";
    // Collecting happens when the ball is destroyed: the number still wanted drops by one and the
    // ball goes back to the pool.
    WDragonfly::DestroyingBall(*last);
    EXPECT_EQ(level->dragonflyToCollect, 1);
    EXPECT_TRUE(last->InPool);
}

// Colours swap in pairs, red with blue and green with purple. A ball may swap only if the level
// also uses its partner: purple is in the list, blue is not, so green is accepted and red refused.
TEST_F(Pieces, SwapBallsNeedTheirPartnerColourInTheLevel) {
    level->SwapColorAverageChange = 4;
    // At 100 percent a refusal cannot be the result of the draw.
    level->SwapColorBallPercentage = 100;
    level->typeOfballs = {R, G, WBallType::purple};
    BuildPieces();
    EXPECT_TRUE(WSwapColor::IsSwapColorLevel());
    EXPECT_FALSE(WSwapColor::SetSwapThisNewBall(*NewBall(R))) << "red without blue";
    WBall* green = NewBall(G);
    ASSERT_TRUE(WSwapColor::SetSwapThisNewBall(*green));
    EXPECT_FALSE(WSwapColor::SetSwapThisNewBall(*NewBall(P))) << "not a colour";
    EXPECT_EQ(WSwapColor::swapMatrix().size(), 36u);
    // A power-up swaps into the same power-up of the partner colour, so the effect survives the
    // change.
    EXPECT_EQ(WSwapColor::swapMatrix().at(WBallType::red_slow), WBallType::blue_slow);
    // The timed swap re-arms at random below level 681 and at fixed intervals above.
    for (int index : {10, 700}) {
        level->levelIndex = index;
        Timer().time = 100;
        // A due time of 0 lies before the clock's 100, so the swap runs at once and sets the next
        // one: 100 + 4 = 104 at level 700, some time from 101 up to 110 at level 10.
        WSwapColor::nextTime = 0;
        WSwapColor::SwapColor();
        if (index > 680) {
            EXPECT_FLOAT_EQ(WSwapColor::nextTime, 104);
        } else {
            EXPECT_GE(WSwapColor::nextTime, 101);
            EXPECT_LT(WSwapColor::nextTime, 110);
        }
    }
    ASSERT_TRUE(green->swapColorRoot);
    // The type changes inside the animation's callback, not when the swap is armed. Calling it
    // directly stands for the moment the animation reaches that point.
    green->swapColorRoot->GetComponent<WSwapColorFromAnimation>()->SwapColorFromAnim();
    EXPECT_EQ(green->type, WBallType::purple);
}

// A level may come without flower times and the game data without spots. Initialize must then
// leave empty state, and a check must create nothing instead of reaching into the empty lists.
TEST_F(Pieces, FlowersStartSafelyWithoutTheirKeysAndSkipAfterFailures) {
    level->flowerAppearanceTimeInLevel = {};
    Tansy::Data::GameData::FlowerCordinates.clear();
    BuildPieces();
    WFlowers::Initialize();
    EXPECT_TRUE(WFlowers::positionTaken.empty());
    EXPECT_EQ(WFlowers::RRcounter, 0);
    WFlowers::CheckFlowers();
    EXPECT_EQ(WFlowers::flowersCreated, 0);
    // One spot that no chain hides from the shooter: each failed attempt counts, then 3 checks are skipped.
    level->flowerAppearanceTimeInLevel = {1, 2, 5};
    Tansy::Data::GameData::FlowerCordinates = {{0, 3, 0}};
    WFlowers::Initialize();
    Timer().time = 10;
    // One check makes all its attempts on the single spot, gives up and sets the counter to -3.
    // Each following check just adds one, so three of them bring it back to 0, where attempts
    // begin again.
    WFlowers::CheckFlowers();
    EXPECT_EQ(WFlowers::creationFailed, -3);
    for (int i = 0; i < 3; ++i) WFlowers::CheckFlowers();
    EXPECT_EQ(WFlowers::creationFailed, 0);
    EXPECT_EQ(main->stats.collectedFlowers, 0);
    // The spots are static game data, so the one added here must not reach other tests.
    Tansy::Data::GameData::FlowerCordinates.clear();
}

// The blast spreads from the target to both sides through balls of its colour. It stops at the
// green and the blue ball, which leaves the indices 1 to 3.
TEST_F(Pieces, AFireflysBlastCountsItsTargetAndTheRunAround) {
    BuildPieces();
    auto chain = Lay(*paths[0], 3000, {G, R, R, WBallType::red_slow, B});
    auto balls = BallsOf(*chain);
    // One layer of ice on the target separates two results: the target is hit and counted, yet it
    // is not marked for destroying.
    balls[2]->frozen = 1;
    auto* go = engine::GameObject::Create("Firefly");
    auto* firefly = go->AddComponent<WFlyingFirefly>();
    firefly->FlyToBall = balls[2];
    // Cleared so that the 3 below counts this blast alone: the target and its two neighbours.
    WRechainer::RestartSums();
    firefly->Arrive(*balls[2]);
    EXPECT_EQ(balls[2]->frozen, 0) << "the ice took the hit";
    EXPECT_FALSE(balls[2]->IsForDestroying);
    EXPECT_TRUE(balls[1]->IsForDestroying);
    EXPECT_TRUE(balls[3]->IsForDestroying) << "a power-up of the same colour is compatible";
    EXPECT_FALSE(balls[0]->IsForDestroying);
    EXPECT_FALSE(balls[4]->IsForDestroying);
    EXPECT_EQ(WRechainer::sums[WRechainer::SPECIAL], 3) << "the target counts although its ice absorbed the hit";
}

}  // namespace
}  // namespace chaintest
