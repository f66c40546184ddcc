#include <gtest/gtest.h>

#include <cmath>

#include "chain/PathGeometry.h"
#include "tests/chain/PathTestSupport.h"

using Tansy::LevelInit::PathDrawing;
using Tansy::LevelInit::PathGeometry;

namespace {

// n samples along a straight line from (-6, 0), 0.001 apart, heading along +x.
std::vector<WMaths::Sample> StraightSamples(int n) {
    std::vector<WMaths::Sample> s;
    for (int i = 0; i < n; ++i) s.push_back({-6.f + 0.001f * (i + 1), 0.f, 0.f});
    return s;
}

TEST(PathDrawing, LineSinksFromQuarterToThreeAndAQuarter) {
    auto samples = PathGeometry::SamplePath(tansy::test::FigureEight());
    std::vector<int> none;
    PathDrawing d = PathGeometry::BuildPathDrawing(samples, none);
    const size_t n = samples.size() / 50;
    ASSERT_EQ(d.line.size(), n);
    EXPECT_NEAR(d.line.front().z, 0.25f + 0.1f / n * 3, 1e-5f);
    EXPECT_NEAR(d.line.back().z, 0.25f + (n - 0.9f) / n * 3, 1e-4f);
    EXPECT_GT(d.line.front().z, 0.25f);
    EXPECT_LT(d.line.back().z, 3.25f);
    for (size_t k = 1; k < n; ++k) ASSERT_GT(d.line[k].z, d.line[k - 1].z);
    // Point k is sample 50k.
    EXPECT_EQ(d.line[3].x, samples[150][0]);
    EXPECT_EQ(d.line[3].y, samples[150][1]);
    // The drawn line keeps the ends and fewer points.
    EXPECT_LT(d.simplifiedLine.size(), d.line.size());
    EXPECT_EQ(d.simplifiedLine.front(), d.line.front());
    EXPECT_EQ(d.simplifiedLine.back(), d.line.back());
}

TEST(PathDrawing, ShortPathsGetNoLine) {
    std::vector<int> none;
    auto d = PathGeometry::BuildPathDrawing(StraightSamples(49), none);
    EXPECT_TRUE(d.line.empty());
    EXPECT_FALSE(d.hasTunnel);
    EXPECT_TRUE(PathGeometry::BuildPathDrawing(StraightSamples(50), none).hasTunnel);
}

TEST(PathDrawing, TunnelReachesBackFromTheStart) {
    std::vector<int> none;
    auto d = PathGeometry::BuildPathDrawing(StraightSamples(5000), none);
    ASSERT_TRUE(d.hasTunnel);
    EXPECT_EQ(d.tunnelPosition, d.line[0]);
    // A straight tunnel simplifies to its two ends: the mouth, pulled back by points 0..9, and point 14.
    ASSERT_EQ(d.tunnel.size(), 2u);
    EXPECT_NEAR(d.tunnel[0].x, -(d.line[9].x - d.line[0].x), 1e-5f);
    EXPECT_NEAR(d.tunnel[1].x, d.line[14].x - d.line[0].x, 1e-5f);
    EXPECT_NEAR(d.tunnel[1].z, d.line[14].z - d.line[0].z - 0.3f, 1e-5f);
    // The rim sits at the tunnel's end facing back to its mouth.
    EXPECT_NEAR(d.tunnelRim.localPosition.x, d.tunnel[1].x, 1e-6f);
    EXPECT_NEAR(std::fabs(d.tunnelRim.rotation), 180.f, 1e-3f);
}

TEST(PathDrawing, BridgesSpanTheCrossingAndRunInPathOrder) {
    auto samples = StraightSamples(20000);
    std::vector<int> backward{3000, 9000, 15000};
    auto d = PathGeometry::BuildPathDrawing(samples, backward);
    EXPECT_EQ(backward, (std::vector<int>{15000, 9000, 3000}));
    ASSERT_EQ(d.bridges.size(), 3u);
    ASSERT_EQ(d.remappedCrossValues.size(), 3u);
    EXPECT_NEAR(d.remappedCrossValues[0], 60.f / 400, 1e-6f);
    EXPECT_NEAR(d.remappedCrossValues[2], 300.f / 400, 1e-6f);
    const auto& b = d.bridges[1];
    ASSERT_EQ(b.points.size(), 44u);
    EXPECT_EQ(b.points.front().x, d.line[180 - 22].x);
    EXPECT_EQ(b.points.back().x, d.line[180 + 21].x);
    EXPECT_NEAR(b.points.front().z, d.line[158].z - 0.3f, 1e-6f);
    // Rims at both ends, each facing into the bridge.
    EXPECT_NEAR(b.startRim.rotation, 0.f, 1e-3f);
    EXPECT_NEAR(std::fabs(b.endRim.rotation), 180.f, 1e-3f);
    EXPECT_NEAR(b.startRim.localPosition.z, b.points.front().z - 0.1f, 1e-6f);
}

TEST(PathDrawing, BridgesNearEitherEndStopAtTheLine) {
    auto samples = StraightSamples(6000);  // 120 line points
    std::vector<int> backward{100, 5950};
    auto d = PathGeometry::BuildPathDrawing(samples, backward);
    ASSERT_EQ(d.bridges.size(), 2u);
    // Near the start: points 0 .. 2 + 21.
    EXPECT_EQ(d.bridges[0].points.size(), 24u);
    EXPECT_EQ(d.bridges[0].points.front().x, d.line.front().x);
    // Near the end: points 119 - 22 .. 119.
    EXPECT_EQ(d.bridges[1].points.size(), 23u);
    EXPECT_EQ(d.bridges[1].points.back().x, d.line.back().x);
    for (auto& bridge : d.bridges) {
        EXPECT_TRUE(std::isfinite(bridge.startRim.rotation));
        EXPECT_TRUE(std::isfinite(bridge.endRim.rotation));
    }
}

// A bridge deck covers the over-pass where it runs within reach of the under-pass, and a few points more,
// however steeply the passes cross; it stops at the ends of the line.
TEST(PathDrawing, ADeckCoversTheTunnelRoofAtAnyCrossingAngle) {
    std::vector<engine::Vector3> line;  // the over-pass: 0.05 apart along x, through the origin at 100
    for (int k = 0; k < 200; ++k) line.push_back({-5.f + 0.05f * k, 0, 0});
    auto underPass = [](float degrees) {  // 1.1 each way through the origin
        std::vector<engine::Vector3> b;
        const float a = degrees * 3.14159265f / 180;
        for (int i = -22; i <= 21; ++i) b.push_back({0.05f * i * std::cos(a), 0.05f * i * std::sin(a), 0});
        return b;
    };
    // Square: the over-pass points within 0.63 of the under-pass are 12 each way of the crossing.
    auto [first, last] = PathGeometry::DeckSpan(line, underPass(90), 100, 0.63f);
    EXPECT_EQ(first, 100 - 12 - PathGeometry::minDeckPoints);
    EXPECT_EQ(last, 100 + 12 + PathGeometry::minDeckPoints);
    // Shallow: the passes run close for longer, and so does the deck.
    auto [shallowFirst, shallowLast] = PathGeometry::DeckSpan(line, underPass(30), 100, 0.63f);
    EXPECT_LT(shallowFirst, first - 8);
    EXPECT_GT(shallowLast, last + 8);
    // Near the line's end the deck stops at the end.
    line.resize(110);
    EXPECT_EQ(PathGeometry::DeckSpan(line, underPass(90), 100, 0.63f).second, 109);
}

TEST(PathDrawing, SimplifyKeepsCornersAndDropsStraightRuns) {
    std::vector<engine::Vector3> l{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2.0f, 2.005f, 0}};
    auto s = PathGeometry::SimplifyLine(l, 0.008f);
    EXPECT_EQ(s, (std::vector<engine::Vector3>{{0, 0, 0}, {2, 0, 0}, {2.0f, 2.005f, 0}}));
}

}  // namespace
