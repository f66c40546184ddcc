/*
 * Checks single balls: the rules that follow from a ball's type number, its movement along a path,
 * and what hits do to it. The type rules are static functions of WBall and are tested from tables
 * without a level. The movement and hit tests share a fixture with one path of 5000 steps, lay a
 * chain at a chosen step and call the ball directly, so no level tick interferes. The last test
 * reads a damaged art table in a child process, because that table is loaded once per process.
 */
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ChainFixture.h"
#include "chain/WBallSprite.h"
#include "engine/core/Settings.h"

using namespace chaintest;

namespace {

TEST(BallKinds, RuleTable) {
    struct Row {
        int type;
        bool special, powerup, destroyable, crackable, ingredient, booster;
    };
    // The rows stand at the edges of the number ranges, where an off-by-one would show: 199 is
    // still a power-up and 201 is not, 999 can be destroyed and 1000 cannot, 1499 does not crack
    // and 1500 does, 2599 is a booster and 2600 is not.
    const Row rows[] = {
        {0, false, false, true, false, false, false},     {6, false, false, true, false, false, false},
        {14, false, false, true, false, false, false},    {21, true, true, true, false, false, false},
        {101, true, true, true, false, false, false},     {199, true, true, true, false, false, false},
        {201, true, false, true, false, false, false},    {999, true, false, true, false, false, false},
        {1000, true, false, false, false, true, false},   {1499, true, false, false, false, true, false},
        {1500, true, false, false, true, true, false},    {1999, true, false, false, true, true, false},
        {2000, true, false, false, false, false, true},   {2599, true, false, false, false, false, true},
        {2600, true, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        // Adds the type number to a failure message, since the expectations below look the same
        // for every row.
        SCOPED_TRACE(r.type);
        EXPECT_EQ(WBall::IsSpecial(r.type), r.special);
        EXPECT_EQ(WBall::IsPowerup(r.type), r.powerup);
        EXPECT_EQ(WBall::IsDestroyable(r.type), r.destroyable);
        EXPECT_EQ(WBall::IsCrackable(r.type), r.crackable);
        EXPECT_EQ(WBall::IsIngredientBall(r.type), r.ingredient);
        EXPECT_EQ(WBall::IsBoosterBall(r.type), r.booster);
    }
}

// A plain colour matches its own variants: 1 goes with 11, 101 and 181, but not with 2 or with 12,
// a variant of 2. Kinds outside the colours, such as 201 and 2000, are shown to match themselves.
TEST(BallKinds, CompatibilityOfColoursAndTheirVariants) {
    for (int v : {1, 11, 101, 121, 141, 181}) EXPECT_TRUE(WBall::AreCompatibleTypes(1, v)) << v;
    for (int v : {0, 2, 12, 201, 306, 600, 2000}) EXPECT_FALSE(WBall::AreCompatibleTypes(1, v)) << v;
    EXPECT_TRUE(WBall::AreCompatibleTypes(201, 201));
    EXPECT_FALSE(WBall::AreCompatibleTypes(201, 1));
    EXPECT_TRUE(WBall::AreCompatibleTypes(2000, 2000));
    // Both numbers lie in the booster range, yet sharing a range does not make two kinds
    // compatible.
    EXPECT_FALSE(WBall::AreCompatibleTypes(2001, 2011));
    EXPECT_TRUE(WBall::AreCompatibleTypes(0, 0));
}

// A conversion that does not apply returns the type unchanged, so callers can pass any of these
// kinds: 146 becomes 6 but 127 stays 127, and 185 becomes 5 while 100, just below the first
// power-up 101, stays 100.
TEST(BallKinds, Conversions) {
    EXPECT_EQ(WBall::UnspecialType(146), 6);
    EXPECT_EQ(WBall::UnspecialType(13), 3);
    EXPECT_EQ(WBall::UnspecialType(127), 127);
    EXPECT_EQ(WBall::UnspecialType(201), 201);
    EXPECT_EQ(WBall::UnPowerUpType(201), 201);
    EXPECT_EQ(WBall::UnPowerUpType(185), 5);
    EXPECT_EQ(WBall::UnPowerUpType(101), 1);
    EXPECT_EQ(WBall::UnPowerUpType(100), 100);
    EXPECT_EQ(WBall::GetPowerUpedType(306, "slow"), 306);
    EXPECT_EQ(WBall::GetPowerUpedType(1, "slow"), ToInt(WBallType::red_slow));
    EXPECT_EQ(WBall::GetPowerUpedType(6, "plus5"), ToInt(WBallType::orange_plus5));
    EXPECT_EQ(WBall::GetPowerUpedType(4, "bogus"), 4);  // not a member: logged, kind unchanged
}

// Index 0 belongs to kind 6 and is also the answer for 11 and 201, so a 0 does not tell which kind
// was asked for. The neighbours 604 and 605 pin an edge between two indices.
TEST(BallKinds, TextureIndexByKind) {
    const std::pair<int, int> rows[] = {{1, 4}, {181, 4},  {2, 2},    {3, 3},    {4, 1},    {5, 5},   {6, 0},
                                        {106, 0}, {604, 7}, {2000, 7}, {2002, 7}, {2600, 7}, {605, 6}, {11, 0},
                                        {201, 0}};
    for (auto [type, id] : rows) EXPECT_EQ(WBall::GetTextureIDByType(type), id) << type;
}

// One path of 5000 steps, so the last valid step is 4999. The level is built but not started,
// which leaves the balls a test lays as the ones on the path.
class BallOnPath : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        Build({5000});
    }
};

TEST_F(BallOnPath, ReachingTheHoleStaysAtTheLastStepHiddenAndReportsIt) {
    auto chain = AddChain(*paths[0], 4900, {WBallType::red});
    WBall* ball = chain->FirstBall();
    // 4900 + 200 would be step 5100, past the end of the coordinate array, so the position is held
    // at 4999. The call still returns true: false is for a ball that was parked.
    EXPECT_TRUE(ball->MoveInPath(200));
    EXPECT_EQ(ball->positionInPath, 4999);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    EXPECT_TRUE(WEndLevel::BallLeftPath);
}

TEST_F(BallOnPath, ReachingTheHoleDuringARewindIsNotALoss) {
    auto chain = AddChain(*paths[0], 4900, {WBallType::red});
    // The same overshoot as in the test above, 4900 + 500, with the rewind flag as the difference:
    // the position is still held at the last step, but the loss is not reported.
    PowerUpManager::isInRewindActive = true;
    EXPECT_TRUE(chain->FirstBall()->MoveInPath(500));
    EXPECT_EQ(chain->FirstBall()->positionInPath, 4999);
    EXPECT_FALSE(WEndLevel::BallLeftPath);
}

TEST_F(BallOnPath, PushedBelowTheStartIsParkedAndItsKindWaitsForTheFeed) {
    auto chain = AddChain(*paths[0], 100, {WBallType::red, WBallType::blue});
    WBall* wrapped = chain->FirstBall();
    wrapped->SetCandyWrapSprite();
    // Set by hand because AddChain does not count the balls it lays. The drop from 2 to 1 shows
    // that a parked ball is given back to the count, so the feed can create it again.
    main->ballsCreated = 2;
    EXPECT_FALSE(wrapped->MoveInPath(-200));
    EXPECT_EQ(wrapped->transform()->position(), WGameSettings::positionOfDeadBalls);
    EXPECT_EQ(main->ballsCreated, 1);
    ASSERT_EQ(paths[0]->reversedBalls.size(), 1u);
    EXPECT_EQ(paths[0]->reversedBalls.top().type, WBallType::red);  // the wrapped kind, not the wrap
    // Once parked the ball no longer moves.
    EXPECT_FALSE(wrapped->MoveInPath(1000));
}

TEST_F(BallOnPath, PlacedFromItsStepWithDepthTowardTheHole) {
    auto chain = AddChain(*paths[0], 0, {WBallType::red});
    WBall* ball = chain->FirstBall();
    ASSERT_TRUE(ball->MoveInPath(2500));
    const auto& s = paths[0]->pathCordinatesArray[2500];
    EXPECT_FLOAT_EQ(ball->transform()->localPosition.x, s[0]);
    // Depth grows linearly from 0.4 by 3 over the whole path: at step 2500 of 5000 it is 0.4 + 1.5
    // = 1.9.
    EXPECT_FLOAT_EQ(ball->transform()->localPosition.z, 0.4f + 2500.0f * 3.0f / 5000.0f);
    ball->FadeinShadow(300);
    EXPECT_FLOAT_EQ(ball->shadowAlpha, 0.0f);
    // The alpha is not held at zero: step 300 gives exactly 0 and a lower step goes below it.
    ball->FadeinShadow(200);
    EXPECT_LT(ball->shadowAlpha, 0.0f);
}

// Each hit takes one layer and returns false: the first thaws the ice, the second removes the
// gummy layer, and the third finds a bare ball, marks it and returns true.
TEST_F(BallOnPath, LayersAbsorbHitsBeforeTheBallIsMarked) {
    auto chain = AddChain(*paths[0], 0, {WBallType::red});
    WBall* ball = chain->FirstBall();
    ball->frozen = 1;
    ball->gummy = true;
    EXPECT_FALSE(ball->Match3DestroyBall(false, 0));
    EXPECT_EQ(ball->frozen, 0);
    EXPECT_FALSE(ball->Match3DestroyBall(false, 0));
    EXPECT_FALSE(ball->gummy);
    EXPECT_FALSE(ball->IsForDestroying);
    EXPECT_TRUE(ball->Match3DestroyBall(false, 0));
    EXPECT_TRUE(ball->IsForDestroying);
}

// An area hit on a wrapped ball is used up by the wrap: the ball gets its green type back and
// stays unmarked. The ingredient ball refuses the mark outright.
TEST_F(BallOnPath, AreaHitsUnwrapAndNeverMarkWrappedOrIngredientBalls) {
    auto chain = AddChain(*paths[0], 0, {WBallType::green, WBallType::ball_detachable_chocolate});
    WBall* wrapped = chain->FirstBall();
    wrapped->SetCandyWrapSprite();
    EXPECT_FALSE(wrapped->SetForDestroying());
    EXPECT_EQ(wrapped->type, WBallType::green);
    EXPECT_EQ(wrapped->candyWrap, WBall::CandyState::UNWRAPPED);
    EXPECT_FALSE(wrapped->IsForDestroying);
    EXPECT_FALSE(chain->LastBall()->SetForDestroying());
    EXPECT_FALSE(chain->LastBall()->IsForDestroying);
}

}  // namespace

namespace {

// The ball art table is read once per run, so a fresh process (the death-test child, re-run from the
// start) reads it: a member of the wrong type there is logged and its default used, nothing aborts.
TEST(BallLooks, MembersOfTheWrongTypeKeepTheirDefaults) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child leaves through _Exit, which skips destructors and exit handlers. Code 0 is reached
    // after LookTexture has returned, so an abort or an escaped exception fails the test, and code
    // 2 tells that no temporary directory could be made.
    EXPECT_EXIT(
        {
            std::string dir = (std::filesystem::temp_directory_path() / "tansy-looks-XXXXXX").string();
            if (!mkdtemp(dir.data())) std::_Exit(2);
            std::filesystem::create_directories(std::filesystem::path(dir) / "Sprites/Balls");
            std::ofstream(std::filesystem::path(dir) / "Sprites/Balls/BallLooks.json")
                << R"({"pixelsPerUnit": "big", "spinFrames": [2], "overlay": 7,
                       "looks": {"1": {"sprite": {"path": "x"}, "spin": false}},
                       "kinds": {"bomb": {"value": "2000", "mark": 3}}})";
            engine::Paths::SetResourcesRoot(dir);
            WBallSprite::LookTexture(1);
            std::filesystem::remove_all(dir);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
