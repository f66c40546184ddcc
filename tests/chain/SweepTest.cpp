// The area sweeps: which balls each condition takes, across paths and at the edges of its region.

#include <gtest/gtest.h>

#include <cmath>

#include "ShotFixture.h"
#include "chain/WBallsDestroyer.h"

namespace chaintest {
namespace {

class Sweep : public ShotFixture {
protected:
    // Balls of one colour at the given world points, one chain per path in path order.
    std::vector<std::vector<WBall*>> Place(std::vector<std::vector<engine::Vector2>> perPath,
                                           WBallType kind = WBallType::red) {
        std::vector<int> counts(perPath.size(), 20000);
        BuildStill(counts);
        std::vector<std::vector<WBall*>> out;
        for (size_t p = 0; p < perPath.size(); ++p) {
            auto chain = AddChain(*paths[p], 2000, std::vector<WBallType>(perPath[p].size(), kind));
            std::vector<WBall*> balls;
            size_t i = 0;
            for (auto& ref : chain->ToArray()) {
                ref->transform()->SetPosition(perPath[p][i++]);
                balls.push_back(ref.Get());
            }
            out.push_back(balls);
        }
        return out;
    }
    static std::vector<bool> Marks(const std::vector<WBall*>& balls) {
        std::vector<bool> out;
        for (WBall* b : balls) out.push_back(b->IsForDestroying);
        return out;
    }
    static engine::Vector2 Polar(float degrees, float r) {
        return {r * std::cos(degrees * engine::Mathf::Deg2Rad), r * std::sin(degrees * engine::Mathf::Deg2Rad)};
    }
};

TEST_F(Sweep, EverySecondRunsFrontFirstAcrossPaths) {
    auto one = Place({{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}});
    WBallsDestroyer::DestroyEverySecond();
    // Front-most first: the 2nd and 4th from the front are the 4th and 2nd from the rear.
    EXPECT_EQ(Marks(one[0]), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(WRechainer::sums[WRechainer::BOOSTER], 2);
    TearDown();
    SetUp();
    paths.clear();
    auto two = Place({{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}, {2, 1}}});
    WBallsDestroyer::DestroyEverySecond();
    EXPECT_EQ(Marks(two[0]), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Marks(two[1]), (std::vector<bool>{true, false, true}));
}

TEST_F(Sweep, RadiusIsStrict) {
    auto balls = Place({{{1, 0}, {0.999f, 0.02f}, {0, -0.5f}, {3, 3}}});
    WBallsDestroyer::DestroyInRadius({0, 0, 0}, 1.0);
    EXPECT_EQ(Marks(balls[0]), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(WRechainer::sums[WRechainer::BOOSTER], 2);
}

TEST_F(Sweep, AFrozenBallInTheRadiusLosesAnIceLayerAndIsNotCounted) {
    auto balls = Place({{{0, 0}, {0.5f, 0}}});
    balls[0][0]->frozen = 2;
    WBallsDestroyer::DestroyInRadius({0, 0, 0}, 1.0);
    EXPECT_EQ(balls[0][0]->frozen, 1);
    EXPECT_FALSE(balls[0][0]->IsForDestroying);
    EXPECT_EQ(WBallsDestroyer::sum, 1);
}

TEST_F(Sweep, TheConeOfTenRadiansIsAboutThirtyThreeDegreesEachSide) {
    // With the shooter at the origin (none in the level) and the touch along +x, the rays lie at
    // +-147.04 degrees: the wedge between them keeps directions within 32.96 degrees of the aim.
    auto balls = Place({{Polar(32.9f, 2), Polar(-32.9f, 5), Polar(33.0f, 2), Polar(-33.0f, 0.5f), Polar(90, 1),
                         Polar(0, 9)}});
    WBallsDestroyer::DestroyInAngle({1, 0, 0}, 10);
    EXPECT_EQ(Marks(balls[0]), (std::vector<bool>{true, true, false, false, false, true}));
}

TEST_F(Sweep, TheStripIsSlantedBecauseItsTurnsAreRadians) {
    // Shot straight up from the origin, width 4: the base runs through the origin at 26.62 degrees and
    // the sides are the vertical lines x = +-3.576, 10 units long.
    auto balls = Place({{{-3.5f, 0}, {-3.65f, 0}, {1, 0.6f}, {1, 0.4f}, {0, 0}, {3.5f, 9}, {0, 11}}});
    WBallsDestroyer::DestroyInWidth({0, 0, 0}, {0, 1, 0}, 4);
    EXPECT_EQ(Marks(balls[0]), (std::vector<bool>{true, false, true, false, false, true, false}));
    EXPECT_NEAR(WBallsDestroyer::downLeftPoint.x, -3.576f, 1e-3);
    EXPECT_NEAR(WBallsDestroyer::downLeftPoint.y, -1.792f, 1e-3);
}

TEST_F(Sweep, SameColourTakesCompatibleKindsOfTheHitBall) {
    auto balls = Place({{{0, 0}, {1, 0}, {2, 0}, {3, 0}}});
    balls[0][1]->type = WBallType::red_slow;
    balls[0][2]->type = WBallType::blue;
    main->collidedBallWithTheOneFromShooter = balls[0][1];
    WBallsDestroyer::DestroyAllSameColor(WBallType::any);
    EXPECT_EQ(Marks(balls[0]), (std::vector<bool>{true, true, false, true}));
    // After a hit on a piece nothing matches its colour.
    for (WBall* b : balls[0]) b->IsForDestroying = false;
    WRechainer::ResetState();
    balls[0][2]->type = WBallType::skull_ball;
    main->collidedBallWithTheOneFromShooter = balls[0][2];
    WBallsDestroyer::DestroyAllSameColor(WBallType::any);
    EXPECT_EQ(WBallsDestroyer::sum, 0);
    EXPECT_FALSE(WRechainer::isSomethingDestroyed) << "a sweep that marks nothing reports nothing";
}

TEST_F(Sweep, GeometryHelpers) {
    EXPECT_TRUE(WBallsDestroyer::isLeft({0, 0}, {1, 0}, {0.5f, 1}));
    EXPECT_TRUE(WBallsDestroyer::isRight({0, 0}, {1, 0}, {0.5f, -1}));
    EXPECT_TRUE(WBallsDestroyer::isOnLine({0, 0}, {1, 0}, {7, 0}));
    const engine::Vector3 p = WBallsDestroyer::RotatePoint({1, 1, 5}, engine::Mathf::PI / 2, {2, 1, 5});
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_NEAR(p.y, 2, 1e-6);
    EXPECT_EQ(p.z, 5);
}

}  // namespace
}  // namespace chaintest
