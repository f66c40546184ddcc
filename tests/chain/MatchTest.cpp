// Touching chains: the cause-pair table, run counting and marking, and the recoil of a meeting
// without a match.

#include <gtest/gtest.h>

#include "ShotFixture.h"

namespace chaintest {
namespace {

const auto R = WBallType::red, B = WBallType::blue, G = WBallType::green;

// Lays two chains that touch on one path and lets the chain code decide what the meeting means:
// join, leave alone, or mark a run for destruction.
class Match : public ShotFixture {
protected:
    // a is the rear chain and b the one in front of it; step numbers grow towards the front.
    std::shared_ptr<WChain> a, b;
    // Chain A = blue red red (rear first) touching chain B = red green in front of it: a run of three
    // red across the meeting point.
    void Pair(WChain::CauseOfMovement causeA, WChain::CauseOfMovement causeB,
              std::vector<WBallType> kindsA = {B, R, R}, std::vector<WBallType> kindsB = {R, G}) {
        BuildStill({20000});
        a = Lay(*paths[0], 3000, kindsA);
        // Each ball takes 640 steps, so three balls from 3000 end with one at 4280 and b starts at
        // 4920, exactly touching. One more step of distance would count as apart.
        b = Lay(*paths[0], 3000 + 640 * static_cast<int>(kindsA.size()), kindsB);
        a->causeOfMovement = causeA;
        b->causeOfMovement = causeB;
        // The colour of the last shot decides which run is looked for, except after a pull-back.
        main->insertedBall = R;
        WMain::collisionHandled.assign(2, false);
    }
    // Adds up both chains, so the count stays right when the balls have all moved into one of
    // them.
    int Marked() const {
        int n = 0;
        for (auto* c : {a.get(), b.get()})
            for (auto& ball : c->ToArray()) n += ball->IsForDestroying ? 1 : 0;
        return n;
    }
    // Gives the next table row a fresh fixture within the same test. The path list is emptied
    // because its entries belong to the world just torn down. The last row leaves a set-up fixture
    // behind, which the framework's own TearDown then clears.
    void Next() {
        TearDown();
        SetUp();
        paths.clear();
    }
};

// Each row lays the same five balls with a red run of three across the meeting, so only the two
// causes of movement can change the outcome. The number at the end of a row is the two causes
// combined: FORWARD 1 with SLOW 2 gives 3. That number alone doesn't settle it: FORWARD behind a
// still chain joins into a, while a still chain behind FORWARD joins into b, and both give 1.
TEST_F(Match, CausePairTable) {
    enum Outcome { IntoA, IntoB, Nothing, Run };
    using C = WChain::CauseOfMovement;
    struct Case {
        C a, b;
        Outcome outcome;
    };
    const C N = WChain::NOMOVEMENT, F = WChain::FORWARD, S = WChain::SLOW, K = WChain::BACKWARD,
            I = WChain::BALLINSERTING, A = WChain::BACKAFTERNOCOMBO, P = WChain::COMBOBACKWARD,
            D = WChain::BALLINSERTED, X = WChain::FORDESTROYING;
    const Case cases[] = {
        {N, N, IntoA}, {F, S, IntoA}, {F, K, IntoA}, {S, K, IntoA},         // 0, 3, 5, 6
        {F, N, IntoA}, {N, F, IntoB}, {N, S, IntoB}, {K, I, IntoB},         // 1, 1, 2, 12
        {I, K, IntoA}, {A, N, IntoA}, {N, A, IntoB}, {A, F, IntoA},         // 12, 16, 16, 17
        {I, A, IntoB}, {K, N, Run},   {K, K, Run},   {I, I, IntoA},         // 24, 4, 4, 8
        {N, I, Nothing}, {I, F, Nothing}, {S, I, Nothing},                  // 8, 9, 10
        {P, N, Run},   {N, P, Run},   {F, P, Run},   {P, D, Run},           // 32, 32, 33, 96
        {D, D, IntoA}, {N, D, Run},   {D, F, Run},   {D, I, Run},           // 64, 64, 65, 72
        {X, N, Nothing},                                                    // unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "causes " << c.a << " | " << c.b);
        Pair(c.a, c.b);
        GameFlowManager::gameFlow = Flow::FORWARD;
        paths[0]->chainOfAllBalls->CheckComboAndCollision(false);
        // The meeting is flagged as handled for every row, including those where nothing is joined
        // or marked.
        EXPECT_TRUE(WMain::collisionHandled[0]);
        switch (c.outcome) {
            // When chains join, all 3 + 2 balls end up in one chain and the other is empty. A join
            // marks nothing, even though the red run is there.
            case IntoA: EXPECT_EQ(a->Count(), 5); EXPECT_EQ(b->Count(), 0); EXPECT_EQ(Marked(), 0); break;
            case IntoB: EXPECT_EQ(a->Count(), 0); EXPECT_EQ(b->Count(), 5); EXPECT_EQ(Marked(), 0); break;
            case Nothing: EXPECT_EQ(a->Count(), 3); EXPECT_EQ(b->Count(), 2); EXPECT_EQ(Marked(), 0); break;
            case Run: EXPECT_EQ(Marked(), 3); EXPECT_EQ(WRechainer::sums[WRechainer::MATCH3], 3); break;
        }
        Next();
    }
}

// BACKWARD against a still chain would look for a run, as in the table. With a skull ball at the
// meeting point the chains join into the front one instead.
TEST_F(Match, ABackwardMeetingWithASpecialBallJoinsTheFrontChain) {
    Pair(WChain::BACKWARD, WChain::NOMOVEMENT, {B, R, WBallType::skull_ball});
    paths[0]->chainOfAllBalls->CheckComboAndCollision(false);
    EXPECT_EQ(b->Count(), 5);
    EXPECT_EQ(Marked(), 0);
}

TEST_F(Match, FarApartOrNotInPathChainsAreLeftAlone) {
    Pair(WChain::NOMOVEMENT, WChain::NOMOVEMENT);
    // The chains still touch, but the front chain's first ball is flying into the path, so the
    // pair is skipped and its flag stays unset.
    b->FirstBall()->ballState = WBall::BallState::FLYINGINPATH;
    paths[0]->chainOfAllBalls->CheckComboAndCollision(false);
    EXPECT_EQ(b->Count(), 2);
    EXPECT_FALSE(WMain::collisionHandled[0]);
    Next();
    BuildStill({20000});
    a = Lay(*paths[0], 3000, {R});
    // 3641 - 3000 is 641, one step more than a ball takes, so these chains don't touch.
    b = Lay(*paths[0], 3641, {R});
    paths[0]->chainOfAllBalls->CheckComboAndCollision(false);
    EXPECT_EQ(b->Count(), 1);
}

// At the end of the game the causes no longer matter. This pair joins into b in the table above;
// here the same pair joins into a.
TEST_F(Match, EndGameMergesEveryTouchingPair) {
    Pair(WChain::NOMOVEMENT, WChain::FORWARD);
    paths[0]->chainOfAllBalls->CheckComboAndCollision(true);
    EXPECT_EQ(a->Count(), 5);
    EXPECT_EQ(Marked(), 0);
}

// Calls the run count directly on the rear chain. The balls marked and the number reported can
// differ: a gummy ball lengthens the run but loses its gum instead of being destroyed, so a run of
// three reports 3 and marks 2.
TEST_F(Match, RunCounting) {
    const auto RS = WBallType::red_slow;
    struct Case {
        const char* what;
        std::vector<WBallType> kindsA, kindsB;
        int frozenAt = -1;  // index in A, rear first
        int gummyAt = -1;
        int marked;
        int reported;
    };
    // In the frozen row the run starts after the frozen ball: one red in A and two in B make
    // three, and the red behind the frozen one is not reached. With the frozen ball at the meeting
    // point no run starts at all.
    for (const Case& c : {
             Case{"three across the meeting", {B, R, R}, {R, G}, -1, -1, 3, 3},
             Case{"two only", {B, G, R}, {R, G}, -1, -1, 0, 0},
             Case{"power-up red counts as red", {B, RS, R}, {R, G}, -1, -1, 3, 3},
             Case{"a frozen red ends the run and is not hit", {R, R, R}, {R, R, G}, 1, -1, 3, 3},
             Case{"a frozen red at the meeting point", {B, R, R}, {R, G}, 2, -1, 0, 0},
             Case{"a gummy red counts and survives", {B, R, R}, {R, G}, -1, 1, 2, 3},
         }) {
        SCOPED_TRACE(c.what);
        Pair(WChain::NOMOVEMENT, WChain::NOMOVEMENT, c.kindsA, c.kindsB);
        // The balls are fetched before the combo runs, so the frozen and gummy ones can still be
        // checked whatever has become of the chains.
        auto ballsA = a->ToArray();
        if (c.frozenAt >= 0) ballsA[static_cast<size_t>(c.frozenAt)]->frozen = 1;
        if (c.gummyAt >= 0) ballsA[static_cast<size_t>(c.gummyAt)]->gummy = true;
        paths[0]->chainOfAllBalls->DoCombo(paths[0]->chainOfAllBalls->First(), false, false);
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_EQ(WRechainer::sums[WRechainer::MATCH3], c.reported);
        if (c.frozenAt >= 0) {
            EXPECT_EQ(ballsA[static_cast<size_t>(c.frozenAt)]->frozen, 1);
        }
        if (c.gummyAt >= 0) {
            WBall* gummy = ballsA[static_cast<size_t>(c.gummyAt)].Get();
            EXPECT_FALSE(gummy->gummy);
            EXPECT_FALSE(gummy->IsForDestroying);
            // The reported position is the plain sum of the marked balls only.
            engine::Vector3 sum = ballsA[2]->transform()->position() + b->FirstBall()->transform()->position();
            EXPECT_FLOAT_EQ(WRechainer::poss[WRechainer::MATCH3].x, sum.x);
        }
        Next();
    }
}

TEST_F(Match, AfterAPullBackTheRunIsTheRearChainsFrontColourAndBoostersNeverRun) {
    // Three greens meet while the last shot was red, so a run of 3 can only come from the colour
    // at a's front end.
    Pair(WChain::NOMOVEMENT, WChain::COMBOBACKWARD, {B, G, G}, {G, R});
    main->insertedBall = R;  // an older shot's colour must not decide a pull-back's run
    paths[0]->chainOfAllBalls->DoCombo(paths[0]->chainOfAllBalls->First(), true, false);
    EXPECT_EQ(Marked(), 3);
    Next();
    // Three fire balls in a row would be a run if they were compared like colours; none may be
    // marked.
    Pair(WChain::NOMOVEMENT, WChain::COMBOBACKWARD, {B, WBallType::fire_ball, WBallType::fire_ball},
         {WBallType::fire_ball, R});
    paths[0]->chainOfAllBalls->DoCombo(paths[0]->chainOfAllBalls->First(), true, false);
    EXPECT_EQ(Marked(), 0);
}

TEST_F(Match, RecoilAfterAMeetingWithoutAMatch) {
    struct Case {
        Flow flow;
        int goal;
    };
    // The flow of the game sets where the recoil comes to rest: a speed of 30 when chains roll
    // forward, 0 when they stand.
    for (Case c : {Case{Flow::FORWARD, 30}, Case{Flow::STANDING, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.flow));
        // Only two reds meet here, too few for a run, so the pull-back ends in a recoil.
        Pair(WChain::FORWARD, WChain::COMBOBACKWARD, {B, G, R}, {R, G});
        GameFlowManager::gameFlow = c.flow;
        b->MaxSpeed = -200;  // the pull-back's impact
        paths[0]->chainOfAllBalls->CheckComboAndCollision(false);
        EXPECT_EQ(Marked(), 0);
        EXPECT_EQ(a->Count(), 5) << "the chains join";
        EXPECT_EQ(a->causeOfMovement, WChain::BACKAFTERNOCOMBO);
        // The impact of -200 passes to the joined chain only in part, down to -140. The weaker
        // impact of -100 in the next test arrives whole.
        EXPECT_EQ(a->RawSpeed(), -140) << "the knock-back is bounded";
        EXPECT_EQ(a->goalSpeed, c.goal);
        // The recoil eases back to the goal and then rolls on (forward) or stands (standing).
        for (int k = 0; k < 20; ++k) {
            // The two calls together make one fixed update of the chain; 20 of them suffice to
            // climb from -140 to 30.
            a->MyFixedUpdateBefore();
            a->MyFixedUpdateAfter();
        }
        EXPECT_EQ(a->RawSpeed(), c.goal);
        EXPECT_EQ(a->causeOfMovement, c.flow == Flow::FORWARD ? WChain::FORWARD : WChain::NOMOVEMENT);
        Next();
    }
}

// A pull-back that does find a run stops the front chain and hands its speed to the rear one,
// which recoils and then aims for the normal forward speed.
TEST_F(Match, AMatchAfterAPullBackKnocksTheRearChainBack) {
    Pair(WChain::FORWARD, WChain::COMBOBACKWARD, {B, R, R}, {R, G});
    GameFlowManager::gameFlow = Flow::FORWARD;
    b->MaxSpeed = -100;
    paths[0]->chainOfAllBalls->CheckComboAndCollision(false);
    EXPECT_EQ(Marked(), 3);
    EXPECT_EQ(b->causeOfMovement, WChain::NOMOVEMENT);
    EXPECT_EQ(a->causeOfMovement, WChain::BACKAFTERNOCOMBO);
    EXPECT_EQ(a->RawSpeed(), -100);
    EXPECT_EQ(a->goalSpeed, WMain::ForwardSpeed);
}

TEST_F(Match, AnInsertedBallAtAChainEndFindsItsRun) {
    Pair(WChain::NOMOVEMENT, WChain::BALLINSERTED, {B, R, R}, {R, G});
    // The inserted ball is the rear end of b, so its run has to be followed across the gap between
    // the chains into a.
    main->shooterFlyingBall = b->FirstBall();
    paths[0]->chainOfAllBalls->CheckComboAndCollision(false);
    EXPECT_EQ(Marked(), 3);
}

}  // namespace
}  // namespace chaintest
