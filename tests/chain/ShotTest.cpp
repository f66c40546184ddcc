// The shot against a chain: which ball it hits, which side it joins, and the turn and push that seat it.

#include <gtest/gtest.h>

#include "ShotFixture.h"
#include "shooter/WBallExplosionCommon.h"

namespace chaintest {
namespace {

// Neighbouring balls sit 640 steps apart, so a three-ball chain laid from 4360 has its balls at
// 4360, 5000 and 5640, and the shot positions below are chosen against those steps. Tests that
// only need the outcome of a hit call the check directly; those that need the shot seated run
// TurnTick until it is INPATH.
class Shot : public ShotFixture {};

TEST_F(Shot, HitZonesAtThePathEnds) {
    constexpr int n = 20000;
    struct Case {
        int step;
        bool hit;
    };
    // With n = 20000 a ball can be hit from step 960 up to 19359; 959 and 19360 are the first
    // steps refused at either end. The shot is 0.3 above its ball in each case, so the step alone
    // decides.
    for (Case c : {Case{959, false}, Case{960, true}, Case{n - 641, true}, Case{n - 640, false}}) {
        SCOPED_TRACE(c.step);
        BuildStill({n});
        Lay(*paths[0], c.step, {WBallType::red});
        WBall* shot = Fire(WBallType::blue, At(*paths[0], c.step, 0.3f));
        EXPECT_EQ(paths[0]->chainOfAllBalls->SetCollidedWith(shot), c.hit);
        // Each case needs a fresh world, so the fixture is taken down and set up by hand, and
        // paths is emptied so that paths[0] is not left pointing at the finished case's path.
        // SetUp has to follow the last case too, because the framework calls TearDown once more
        // after the test.
        TearDown();
        SetUp();
        paths.clear();
    }
}

TEST_F(Shot, TheRearMostTouchedBallDecidesEvenWhenAnotherIsTouched) {
    BuildStill({20000});
    // Balls at 500 and 1140: a shot over the second also touches the first, which lies in the start zone.
    Lay(*paths[0], 500, {WBallType::red, WBallType::red});
    // The ball at 1140 is past the start zone's limit of 960 and could be hit on its own; the
    // refusal comes from the ball at 500.
    WBall* shot = Fire(WBallType::blue, At(*paths[0], 1140));
    EXPECT_FALSE(paths[0]->chainOfAllBalls->SetCollidedWith(shot));
}

TEST_F(Shot, NoHitNearACrossingsLaterPass) {
    struct Case {
        int step;
        bool hit;
    };
    // A ball less than 800 steps from the crossing at 6000 cannot be hit, on either side: 5201 and
    // 6799 are 799 steps away and refused, while 5200 and 6800 are exactly 800 away and accepted.
    for (Case c : {Case{5201, false}, Case{5200, true}, Case{6799, false}, Case{6800, true}}) {
        SCOPED_TRACE(c.step);
        BuildStill({20000});
        paths[0]->pathCrossesBackward = {6000};
        Lay(*paths[0], c.step, {WBallType::red});
        WBall* shot = Fire(WBallType::blue, At(*paths[0], c.step, 0.2f));
        EXPECT_EQ(paths[0]->chainOfAllBalls->SetCollidedWith(shot), c.hit);
        TearDown();
        SetUp();
        paths.clear();
    }
}

TEST_F(Shot, TheBallAheadIsTakenOnlyWhenStrictlyNearer) {
    BuildStill({20000});
    auto chain = Lay(*paths[0], 5000, {WBallType::red, WBallType::blue});
    WBall* rear = chain->FirstBall();
    WBall* ahead = chain->LastBall();
    auto& coc = *paths[0]->chainOfAllBalls;
    // The balls are at 5000 and 5640, so the middle is 5320. A shot at 5330 is 330 steps from the
    // rear ball and 310 from the one ahead, which is taken; at 5310 the distances swap and the
    // rear ball is kept.
    Fire(WBallType::green, At(*paths[0], 5330, 0.1f));
    ASSERT_TRUE(coc.SetCollidedWith(main->shooterFlyingBall.Get()));
    EXPECT_EQ(main->collidedBallWithTheOneFromShooter.Get(), ahead);
    main->shooterFlyingBall->transform()->SetPosition(At(*paths[0], 5310, 0.1f));
    // The check can be repeated for the same shot: it records the ball, chain and path it found,
    // and the second result replaces the first.
    ASSERT_TRUE(coc.SetCollidedWith(main->shooterFlyingBall.Get()));
    EXPECT_EQ(main->collidedBallWithTheOneFromShooter.Get(), rear);
    EXPECT_EQ(main->collidedBallsChain, chain);
    EXPECT_EQ(main->collidedLevelPath.Get(), paths[0]);
}

TEST_F(Shot, SideChoiceAndSplit) {
    struct Case {
        const char* what;
        engine::Vector3 at;
        bool ahead;
        std::vector<WBallType> rearChain, pushed;
    };
    const auto R = WBallType::red, B = WBallType::blue, G = WBallType::green, Y = WBallType::yellow;
    BuildStill({20000});
    const engine::Vector3 overAhead = At(*paths[0], 5200, 0.5f), overBehind = At(*paths[0], 4800, 0.5f);
    // Both shots hit the blue ball at 5000, and the slots compared are the places of its
    // neighbours, 4360 and 5640. Over 5200 the slot ahead is nearer (440 steps against 840), so
    // the split comes after blue and the shot becomes the rear of the pushed chain. Over 4800 the
    // split comes before blue and the shot becomes the front of the rear chain.
    for (Case c : {Case{"nearer the slot ahead", overAhead, true, {R, B}, {Y, G}},
                   Case{"nearer the slot behind", overBehind, false, {R, Y}, {B, G}}}) {
        SCOPED_TRACE(c.what);
        // A new chain list on the same path is enough here, since the split leaves two chains that
        // the next case must not meet.
        paths[0]->chainOfAllBalls = WChainOfChains::Create(paths[0]);
        Lay(*paths[0], 4360, {R, B, G});
        WBall* shot = Fire(Y, c.at);
        auto& coc = *paths[0]->chainOfAllBalls;
        coc.CheckIfFlyingBallStartedColiding(true);
        EXPECT_EQ(WChainOfChains::addingAfter, c.ahead);
        ASSERT_EQ(coc.Count(), 2);
        auto chains = coc.ToArray();
        EXPECT_EQ(Kinds(*chains[0]), c.rearChain);
        EXPECT_EQ(Kinds(*chains[1]), c.pushed);
        EXPECT_EQ(chains[1]->causeOfMovement, WChain::BALLINSERTING);
        EXPECT_TRUE(chains[0]->insertingRight);
        EXPECT_EQ(shot->ballState, WBall::BallState::FLYINGINPATH);
        EXPECT_TRUE(WChainOfChains::isBallCollided);
        EXPECT_EQ(effects.sounds.back(), "MarbleHit");
    }
}

TEST_F(Shot, EqualDistancesToBothSlotsGoAhead) {
    BuildStill({20000});
    auto& s = paths[0]->pathCordinatesArray;
    // The three balls are put at x = -1, 0 and 1 with the shot straight above the middle one, so
    // both slots are exactly as far away. The steps are moved before Lay, because Lay places the
    // balls from these coordinates.
    s[4360] = {-1, 0.5f, 0};
    s[5000] = {0, 0.5f, 0};
    s[5640] = {1, 0.5f, 0};
    Lay(*paths[0], 4360, {WBallType::red, WBallType::blue, WBallType::green});
    Fire(WBallType::yellow, {0, 1.0f, 0});
    paths[0]->chainOfAllBalls->CheckIfFlyingBallStartedColiding(true);
    EXPECT_TRUE(WChainOfChains::addingAfter);
}

TEST_F(Shot, TurnAndPushSeatTheBallOneBallApart) {
    const auto R = WBallType::red, B = WBallType::blue, G = WBallType::green, Y = WBallType::yellow;
    struct Case {
        const char* what;
        int shotStep;
        std::vector<WBallType> seated;
    };
    for (Case c : {Case{"ahead", 5200, {R, B, Y, G}}, Case{"behind", 4800, {R, Y, B, G}}}) {
        SCOPED_TRACE(c.what);
        BuildStill({20000});
        Lay(*paths[0], 4360, {R, B, G});
        WBall* shot = Fire(Y, At(*paths[0], c.shotStep, 0.55f));
        auto& path = *paths[0];
        path.chainOfAllBalls->CheckIfFlyingBallStartedColiding(true);
        ASSERT_EQ(path.chainOfAllBalls->Count(), 2);
        // The chain is held by a shared pointer because it joins the rear chain later and may
        // leave the list while the test still reads it.
        std::shared_ptr<WChain> pushed = path.chainOfAllBalls->Last()->Value;
        int lastRear = pushed->FirstBall()->positionInPath;
        int ticks = 0;
        while (shot->ballState != WBall::BallState::INPATH && ticks++ < 200) {
            TurnTick(path);
            // Once the pushed chain has been joined to the other it can be empty and has no first
            // ball, so the last known step stands in.
            const int rear = pushed->Count() ? pushed->FirstBall()->positionInPath : lastRear;
            EXPECT_GE(rear, lastRear) << "the pushed chain never moves back while the ball turns";
            lastRear = rear;
        }
        ASSERT_EQ(shot->ballState, WBall::BallState::INPATH);
        EXPECT_EQ(main->insertedBall, Y);
        // Seated ahead, the shot is the pushed chain's rear and that chain's programme ends the insertion;
        // seated behind, it is the front of the rear chain, which meets the pushed chain at once.
        if (c.shotStep > 5000) {
            EXPECT_EQ(pushed->causeOfMovement, WChain::BALLINSERTED);
        }
        // The finished insertion meets its neighbour, finds no run and joins it; the chain is laid out
        // one ball apart from its rear.
        for (int k = 0; k < 3; ++k) TurnTick(path);
        auto& coc = *path.chainOfAllBalls;
        ASSERT_EQ(coc.Count(), 1);
        EXPECT_EQ(Kinds(*coc.RearChain()), c.seated);
        auto steps = Steps(*coc.RearChain());
        // The rear ball stays at 4360 whichever side the shot took, and the balls ahead of the new
        // one have moved on by one ball: green goes from 5640 to 6280, and in the second case blue
        // goes from 5000 to 5640.
        EXPECT_EQ(steps, (std::vector<int>{4360, 5000, 5640, 6280}));
        TearDown();
        SetUp();
        paths.clear();
    }
}

TEST_F(Shot, ThePushWaitsForHalfTheTurn) {
    BuildStill({20000});
    Lay(*paths[0], 4360, {WBallType::red, WBallType::blue, WBallType::green});
    Fire(WBallType::yellow, At(*paths[0], 5000, 0.64f));  // straight above the hit ball: a quarter turn
    auto& path = *paths[0];
    path.chainOfAllBalls->CheckIfFlyingBallStartedColiding(true);
    WChain* pushed = path.chainOfAllBalls->FrontChain();
    ASSERT_TRUE(WChainOfChains::addingAfter);
    // While the shot is still more than 60 degrees from its slot the pushed chain's rear stays level
    // with the hit ball.
    TurnTick(path);
    // The shot is the pushed chain's first ball and starts at 90 degrees, where the cosine is 0;
    // below 0.5 it is still more than 60 degrees from its slot. Until then it keeps the hit ball's
    // step, 5000, and green stays at 5640; once seated they would be at 5640 and 6280.
    EXPECT_LT(pushed->previousCosA, 0.5);
    EXPECT_EQ(pushed->FirstBall()->positionInPath, 5000);
    EXPECT_EQ(Steps(*pushed)[1], 5640);
}

TEST_F(Shot, AColourShotOnABoosterBallGoesToTheBoosterAndSplitsNothing) {
    BuildStill({20000});
    Lay(*paths[0], 4360, {WBallType::red, WBallType::ball_bomb, WBallType::green});
    Fire(WBallType::yellow, At(*paths[0], 5000, 0.3f));
    paths[0]->chainOfAllBalls->CheckIfFlyingBallStartedColiding(true);
    // The fake effects only count the hit, so the booster itself does nothing here and the single
    // chain below shows that no split was begun.
    EXPECT_EQ(effects.boosterHits, 1);
    EXPECT_EQ(paths[0]->chainOfAllBalls->Count(), 1);
}

TEST_F(Shot, SpecialShotsActOnTheirHitWithoutInserting) {
    const auto R = WBallType::red, G = WBallType::green;
    struct Case {
        WBallType shot, hit;
        bool hitMarked, shotStays, pauses;
        int specialReport;
        bool areaHit = false;  // the thunder's cone marks what it covers, so its marks are not checked here
    };
    // The colour bomb marks just the piece it hits and is reported as special. The thunder ball
    // returns to the pool without a special report. The fire ball stays the flying ball, out of
    // the pool, and pauses the game.
    const Case cases[] = {
        {WBallType::colorBomb_ball, WBallType::skull_ball, true, false, false, 1},
        {WBallType::colorBomb_ball, WBallType::pearl_ball, true, false, false, 1},
        {WBallType::thunder_ball, R, false, false, false, 0, true},
        {WBallType::fire_ball, R, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.shot) * 10000 + ToInt(c.hit));
        BuildStill({20000});
        auto chain = Lay(*paths[0], 4360, {R, c.hit, G});
        WBall* shot = Fire(c.shot, At(*paths[0], 5000, 0.3f));
        paths[0]->chainOfAllBalls->CheckIfFlyingBallStartedColiding(true);
        auto balls = chain->ToArray();
        ASSERT_EQ(paths[0]->chainOfAllBalls->Count(), 1) << "a special shot splits nothing";
        if (!c.areaHit) {
            EXPECT_EQ(balls[1]->IsForDestroying, c.hitMarked);
            EXPECT_FALSE(balls[0]->IsForDestroying) << "only the piece goes";
            EXPECT_FALSE(balls[2]->IsForDestroying);
        }
        // The sums are static: the thunder case expects 0 right after two cases that ended at 1,
        // so they have to be cleared between cases.
        EXPECT_EQ(WRechainer::sums[WRechainer::SPECIAL], c.specialReport);
        EXPECT_EQ(main->shooterFlyingBall.Get() == shot, c.shotStays);
        EXPECT_EQ(shot->InPool, !c.shotStays);
        EXPECT_EQ(WMain::isGamePaused, c.pauses);
        EXPECT_EQ(effects.strikes, 1);
        TearDown();
        SetUp();
        paths.clear();
    }
}

// The chakra ball blows up what lies around its hit; the level's statistics name it as the destroyer and
// the special-explosion flag is down again once the shot is over.
TEST_F(Shot, TheChakraShotIsTheLevelsDestroyerAndClearsItsExplosionFlag) {
    const auto R = WBallType::red;
    BuildStill({20000});
    auto chain = Lay(*paths[0], 4360, {R, R, R});
    WBall* shot = Fire(WBallType::chakra_ball, At(*paths[0], 5000, 0.3f));
    paths[0]->chainOfAllBalls->CheckIfFlyingBallStartedColiding(true);
    EXPECT_EQ(main->stats.destroyerBallType, WBallType::chakra_ball);
    EXPECT_FALSE(WBallExplosionCommon::SpecialOn);
    EXPECT_TRUE(shot->InPool);
    // No tick has run since the shot, so the marked balls are still in the chain and can be read
    // from it.
    for (auto& ball : chain->ToArray()) EXPECT_TRUE(ball->IsForDestroying) << "within the blast";
}

TEST_F(Shot, SeatingHitsTheNeighbourOnTheOtherSide) {
    const auto R = WBallType::red, B = WBallType::blue, G = WBallType::green;
    struct Case {
        const char* what;
        WBallType neighbour;
        int frozen;
        bool wrapped;
        int frozenAfter;
        WBall::CandyState wrapAfter;
    };
    // The shot lands ahead of the blue ball at 5000, so the neighbour is the ball at 5640, on the
    // side away from the hit. Ice loses a layer only for the shot's own colour (2 to 1 for blue, 1
    // stays 1 for green), while the wrapped ball reacts although it is green and the shot is blue.
    const Case cases[] = {
        {"an iced ball of the shot's colour loses a layer", B, 2, false, 1, WBall::CandyState::UNWRAPPED},
        {"an iced ball of another colour keeps its ice", G, 1, false, 1, WBall::CandyState::UNWRAPPED},
        {"a wrapped ball is readied for unwrapping", G, 0, true, 0, WBall::CandyState::READYFORUNWRAPPING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildStill({20000});
        auto chain = Lay(*paths[0], 4360, {R, B, c.neighbour});
        WBall* neighbour = chain->LastBall();
        neighbour->frozen = c.frozen;
        if (c.wrapped) neighbour->SetCandyWrapSprite();
        WBall* shot = Fire(B, At(*paths[0], 5200, 0.55f));
        auto& path = *paths[0];
        path.chainOfAllBalls->CheckIfFlyingBallStartedColiding(true);
        ASSERT_TRUE(WChainOfChains::addingAfter);
        // The loop stops on the tick that seats the shot, so the checks see the neighbour before
        // later ticks can act on it. The limit of 200 ends the test if the shot is never seated.
        for (int t = 0; shot->ballState != WBall::BallState::INPATH && t < 200; ++t) TurnTick(path);
        ASSERT_EQ(shot->ballState, WBall::BallState::INPATH);
        EXPECT_EQ(neighbour->frozen, c.frozenAfter);
        EXPECT_EQ(neighbour->candyWrap, c.wrapAfter);
        TearDown();
        SetUp();
        paths.clear();
    }
}

TEST_F(Shot, AMissFliesOnAndClearsTheGaps) {
    BuildStill({20000});
    Lay(*paths[0], 4360, {WBallType::red});
    WBall* shot = Fire(WBallType::yellow, {0, 3, 0});
    const float x = shot->transform()->position().x;
    paths[0]->chainOfAllBalls->CheckIfFlyingBallStartedColiding(true);
    EXPECT_GT(shot->transform()->position().x, x);
    paths[0]->chainOfAllBalls->CheckIfFlyingBallStartedColiding(false);  // later paths do not move it again
    // Only the call with true moves the shot, so two calls give a single step along +x: 0.02 * 2.6
    // * 9 = 0.468, where 9 is the speedOfBallShot set by the fixture. Passing true for more than
    // one path would move it several times in a tick.
    EXPECT_FLOAT_EQ(shot->transform()->position().x, x + 0.02f * 2.6f * 9);
}

// This is the 800-step rule of the hit test on its own: 799 steps away is refused and exactly 800
// is accepted, before or after the crossing. One near crossing is enough to refuse, as 4201 does
// although 9000 is far off, and a path without crossings always passes.
TEST_F(Shot, PathCrossOKTable) {
    EXPECT_TRUE(WChainOfChains::PathCrossOK(5000, {}));
    EXPECT_FALSE(WChainOfChains::PathCrossOK(5000, {5799}));
    EXPECT_TRUE(WChainOfChains::PathCrossOK(5000, {5800, 4200}));
    EXPECT_FALSE(WChainOfChains::PathCrossOK(5000, {9000, 4201}));
}

}  // namespace
}  // namespace chaintest
