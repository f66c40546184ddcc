/*
 * Checks the life cycle of pooled balls: made ahead of need, taken with Remove, returned with Add
 * and cleaned for reuse. The path and shooter pools are separate queues reached through static
 * accessors, and WBall::idCounter tells how many balls have been made. The fixture prepares one
 * path of 10000 steps before each test, and the tests then compare queue counts with that counter.
 */
#include "ChainFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace chaintest;

namespace {

class Pools : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        Build({10000});
    }
};

TEST_F(Pools, ReserveAndBatches) {
    WBallPool& pool = WBallPool::InstancePath();
    EXPECT_EQ(pool.myQueue.Count(), 50);
    // The argument is the size to fill the queue up to, not a number to add: 10 changes nothing at
    // 50, and 100 makes only 50 more.
    pool.InstantiateNewDeadBalls(10);
    EXPECT_EQ(pool.myQueue.Count(), 50);
    pool.InstantiateNewDeadBalls(100);
    EXPECT_EQ(pool.myQueue.Count(), 100);
    EXPECT_EQ(WBall::idCounter, 100);
}

TEST_F(Pools, TakingBelowTheReserveMakesOneBatchFirst) {
    WBallPool& pool = WBallPool::InstanceShooter();
    WBall* first = pool.Remove();
    EXPECT_EQ(pool.myQueue.Count(), 49);
    EXPECT_EQ(WBall::idCounter, 50);
    EXPECT_FALSE(first->InPool);
    EXPECT_EQ(first->ballState, WBall::BallState::WAITINGFORSHOT);
    // The queue is now at 49, below the reserve of 50, so one ball is made first: 49 + 1 - 1
    // leaves 49, and the counter moves to 51.
    pool.Remove();
    EXPECT_EQ(pool.myQueue.Count(), 49);
    EXPECT_EQ(WBall::idCounter, 51);
}

TEST_F(Pools, TheLevelStartFillsThePathPoolToAHundred) {
    Start();
    EXPECT_EQ(WBallPool::InstancePath().myQueue.Count(), 100);
    EXPECT_EQ(WBallPool::InstanceShooter().myQueue.Count(), 50);
}

TEST_F(Pools, ReturningAPathBallRecordsItsStepAndParksIt) {
    auto chain = AddChain(*paths[0], 4321, {WBallType::red});
    WBall* ball = chain->FirstBall();
    WBallPool& pool = WBallPool::InstancePath();
    const int before = pool.myQueue.Count();
    pool.Add(ball);
    pool.Add(ball);  // a second return queues nothing more
    EXPECT_EQ(pool.myQueue.Count(), before + 1);
    EXPECT_EQ(paths[0]->indexOfLastDestroyedBall, 4321);
    EXPECT_EQ(ball->transform()->position(), WGameSettings::positionOfDeadBalls);
    EXPECT_TRUE(ball->InPool);

    // A ball in flight has no path step to record, so the path must keep 4321.
    WBall* flying = WBallPool::InstanceShooter().Remove();
    flying->ballState = WBall::BallState::FLYING;
    WBallPool::InstanceShooter().Add(flying);
    EXPECT_EQ(paths[0]->indexOfLastDestroyedBall, 4321);
}

TEST_F(Pools, TakenBallStartsClean) {
    WBallPool& pool = WBallPool::InstancePath();
    WBall* ball = pool.Remove();
    ball->frozen = 2;
    ball->gummy = true;
    ball->IsForDestroying = true;
    ball->isSwapColor = true;
    pool.Add(ball);
    // Cycle the queue until the same ball comes out again.
    WBall* again = nullptr;
    // The returned ball waits at the back of some fifty others, so 200 turns are ample to reach
    // it.
    for (int i = 0; i < 200 && again != ball; ++i) {
        again = pool.Remove();
        if (again != ball) pool.Add(again);
    }
    ASSERT_EQ(again, ball);
    EXPECT_EQ(ball->frozen, 0);
    EXPECT_FALSE(ball->gummy);
    EXPECT_FALSE(ball->IsForDestroying);
    EXPECT_FALSE(ball->isSwapColor);
}

TEST_F(Pools, AReturnedBallsRoutinesDoNotReachItsNextLife) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Time::SetClock(clock);
    engine::Engine::Init({true, 0});
    WBallPool& pool = WBallPool::InstanceShooter();
    WBall* powered = pool.Remove();
    WBall* delayed = pool.Remove();
    powered->type = WBallType::red_slow;
    powered->PowerUpCoroutine(0.5f, "slow");
    ASSERT_TRUE(delayed->Match3DestroyBall(true, 0.3f));
    pool.Add(powered);
    pool.Add(delayed);
    // The balls' next lives begin before the routines would have ended.
    powered->type = WBallType::red_stop;
    delayed->IsForDestroying = false;
    // Sixty frames make one second, past both the 0.5 and the 0.3 second routines.
    for (int i = 0; i < 60; ++i) {
        clock->Advance(1.0 / 60.0);
        engine::Engine::RunFrame();
    }
    EXPECT_EQ(powered->type, WBallType::red_stop);
    EXPECT_FALSE(delayed->IsForDestroying);
    // The clock is shared by the whole process, so later tests must not inherit the stopped manual
    // one.
    engine::Time::SetClock(std::make_shared<engine::SystemClock>());
}

TEST_F(Pools, ClearedPoolsAreForgotten) {
    WBallPool::InstancePath();
    // HasInstancePath has to be asked before InstancePath, which creates a pool when there is
    // none.
    WBallPool::Initialize();
    EXPECT_FALSE(WBallPool::HasInstancePath());
    EXPECT_EQ(WBallPool::InstancePath().myQueue.Count(), 50);  // a fresh one on next use
}

}  // namespace
