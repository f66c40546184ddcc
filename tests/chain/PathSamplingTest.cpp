/*
 * Checks how a path file's points become evenly spaced samples with headings, and the curve
 * arithmetic beneath. Whole-path tests go through PathGeometry, from design pixels to world
 * anchors, to quadratic curves, to samples. Curve tests call WMaths directly, where GetSteps must
 * come first: it sets the current curve and its total_length, which AppendSamples, getAnchorPoint,
 * Length and InvertLength then read without being handed a curve. A new GetSteps call replaces
 * that shared state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chain/PathGeometry.h"
#include "chain/WMaths.h"
#include "engine/core/Math.h"
#include "tests/chain/PathTestSupport.h"

using Tansy::LevelInit::PathGeometry;
using tansy::test::PathThroughAnchors;

namespace {

float Distance(const WMaths::Sample& a, const WMaths::Sample& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

TEST(PathSampling, DesignFrameMapsToWorldUnits) {
    struct Case {
        PathPoint design;
        float x, y;
    };
    // The frame's centre (683, 384) becomes the origin, 100 pixels make one unit and y turns
    // upward. So (100, 700) gives x = (100 - 683) / 100 = -5.83 and y = (384 - 700) / 100 = -3.16.
    for (auto c : {Case{{683, 384}, 0, 0}, Case{{0, 0}, -6.83f, 3.84f}, Case{{1366, 768}, 6.83f, -3.84f},
                   Case{{100, 700}, -5.83f, -3.16f}}) {
        auto w = PathGeometry::DesignToWorld(c.design);
        EXPECT_NEAR(w.x, c.x, 1e-5f) << c.design.x << "," << c.design.y;
        EXPECT_NEAR(w.y, c.y, 1e-5f) << c.design.x << "," << c.design.y;
        EXPECT_EQ(w.z, 0.f);
    }
}

TEST(PathSampling, OnlyEveryThirdPointIsAnAnchor) {
    // Points 0, 3 and 6 become the anchors; the odd entries sit 50 pixels lower, so picking a
    // neighbour by mistake would show in y as well as x.
    BallPath seven;
    for (int i = 0; i < 7; ++i) seven.points.push_back({100.f * i, 300.f + 50.f * (i % 2)});
    auto anchors = PathGeometry::Anchors(seven);
    ASSERT_EQ(anchors.size(), 3u);
    auto curves = PathGeometry::Curves(anchors);
    ASSERT_EQ(curves.size(), 1u);
    // One curve from the first anchor to the last, the middle anchor its control point.
    EXPECT_EQ(curves[0][0], anchors[0]);
    EXPECT_EQ(curves[0][1], anchors[1]);
    EXPECT_EQ(curves[0][2], anchors[2]);
    EXPECT_NEAR(anchors[1].x, PathGeometry::DesignToWorld({300, 350}).x, 1e-6f);

    // Without point 6 only points 0 and 3 remain as anchors. A curve needs three, so the path
    // yields no samples at all.
    BallPath six = seven;
    six.points.pop_back();
    EXPECT_EQ(PathGeometry::Anchors(six).size(), 2u);
    EXPECT_TRUE(PathGeometry::SamplePath(six).empty());

    // Three points give no anchors, not even point 0.
    BallPath three;
    three.points = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_TRUE(PathGeometry::Anchors(three).empty());
}

TEST(PathSampling, InnerCurvesJoinAtAnchorMidpoints) {
    // Four anchors give two curves, with the inner anchors 1 and 2 as control points. The path
    // touches the midpoint between them, not the anchors themselves.
    auto anchors = PathGeometry::Anchors(PathThroughAnchors({{100, 100}, {400, 100}, {400, 400}, {700, 400}}));
    auto curves = PathGeometry::Curves(anchors);
    ASSERT_EQ(curves.size(), 2u);
    engine::Vector2 mid = (anchors[1] + anchors[2]) * 0.5f;
    EXPECT_EQ(curves[0][0], anchors[0]);
    EXPECT_EQ(curves[0][2], mid);
    EXPECT_EQ(curves[1][0], mid);
    EXPECT_EQ(curves[1][2], anchors[3]);
}

TEST(PathSampling, StepCountRoundsToTheNearestWholeStep) {
    // Straight curves (control point halfway) of known length.
    struct Case {
        float length;
        float steps;
    };
    // For example, 0.0016 / 0.001 = 1.6 rounds up to 2 and 1.4 rounds down to 1, while 2500.4
    // drops its remainder.
    for (auto c : {Case{0.0005f, 0}, Case{0.0016f, 2}, Case{0.0014f, 1}, Case{1.0f, 1000}, Case{2.5004f, 2500}}) {
        float steps = WMaths::GetSteps({0, 0}, {c.length / 2, 0}, {c.length, 0}, 0.001f);
        EXPECT_EQ(steps, c.steps) << "length " << c.length;
    }
    // The same rounding on a bent curve, whose length comes from the closed form.
    float steps = WMaths::GetSteps({0, 0}, {0.0008f, 0.0004f}, {0.0016f, 0}, 0.001f);
    // The chord alone is 0.0016 long, so a greater length shows that the bend was measured.
    EXPECT_GT(WMaths::total_length, 0.0016);
    EXPECT_EQ(steps, std::floor(WMaths::total_length / 0.001) +
                         (std::fmod(WMaths::total_length, 0.001) > 0.0005 ? 1 : 0));
}

TEST(PathSampling, StraightCurveWithHalfwayControlPointIsSampledEvenly) {
    // A = 0 is outside the closed form; it must still give evenly spaced, finite samples.
    float steps = WMaths::GetSteps({-1, 2}, {0, 2}, {1, 2}, 0.001f);
    // Two units at 0.001 give 2000 steps. The start itself is not a sample: the first lies at x =
    // -0.999 and the last at x = 1.
    EXPECT_EQ(steps, 2000);
    std::vector<WMaths::Sample> samples;
    WMaths::AppendSamples(samples);
    ASSERT_EQ(samples.size(), 2000u);
    for (size_t i = 0; i < samples.size(); ++i) {
        ASSERT_TRUE(std::isfinite(samples[i][0]) && std::isfinite(samples[i][1]));
        EXPECT_NEAR(samples[i][0], -1 + 0.001f * (i + 1), 1e-5f);
        EXPECT_EQ(samples[i][1], 2.f);
        EXPECT_NEAR(samples[i][2], 0.f, 1e-4f);
    }
    // Step numbers count from 1, so 1000 is the point a full unit past x = -1, the same as
    // samples[999].
    auto mid = WMaths::getAnchorPoint(1000);
    ASSERT_EQ(mid.size(), 3u);
    EXPECT_NEAR(mid[0], 0.f, 1e-5f);
}

TEST(PathSampling, DegenerateCurvesStayFinite) {
    // Control point on an end (no start speed) and a curve folding back on its own line.
    for (auto c : {std::array<engine::Vector2, 3>{{{0, 0}, {0, 0}, {1, 0.5f}}},
                   std::array<engine::Vector2, 3>{{{0, 0}, {1, 0}, {0.5f, 0}}}}) {
        // The second curve is x(t) = 2t - 1.5t², which runs out to x = 2/3 at t = 2/3 and comes
        // back to 0.5. Its speed is zero at the turn, where a heading or a division by speed could
        // become non-finite.
        float steps = WMaths::GetSteps(c[0], c[1], c[2], 0.001f);
        EXPECT_GT(steps, 0);
        std::vector<WMaths::Sample> samples;
        WMaths::AppendSamples(samples);
        ASSERT_EQ(samples.size(), static_cast<size_t>(steps));
        for (auto& s : samples) ASSERT_TRUE(std::isfinite(s[0]) && std::isfinite(s[1]) && std::isfinite(s[2]));
        EXPECT_NEAR(samples.back()[0], c[2].x, 1e-3f);
        EXPECT_NEAR(samples.back()[1], c[2].y, 1e-3f);
    }
}

TEST(PathSampling, SamplesLieOneStepApartAlsoAcrossCurveJoins) {
    // Six anchors make four curves and so three joins. Each curve's samples begin one step after
    // its start and finish at its end, which keeps a join from appearing twice.
    auto path = PathThroughAnchors({{80, 600}, {300, 150}, {600, 650}, {900, 120}, {1200, 600}, {1300, 300}});
    auto samples = PathGeometry::SamplePath(path);
    ASSERT_GT(samples.size(), 5000u);
    auto start = PathGeometry::DesignToWorld(path.points.front());
    EXPECT_NEAR(std::hypot(samples[0][0] - start.x, samples[0][1] - start.y), 0.001f, 2e-5f);
    for (size_t i = 1; i < samples.size(); ++i)
        ASSERT_NEAR(Distance(samples[i - 1], samples[i]), 0.001f, 2e-5f) << "between samples " << i - 1 << " and " << i;
    auto end = PathGeometry::DesignToWorld(path.points.back());
    EXPECT_NEAR(samples.back()[0], end.x, 1e-4f);
    EXPECT_NEAR(samples.back()[1], end.y, 1e-4f);
}

TEST(PathSampling, HeadingsFollowTheCurve) {
    // From (0,0) over control (1,1) to (2,0): leaves at 45 degrees, level at the top, arrives at -45.
    float steps = WMaths::GetSteps({0, 0}, {1, 1}, {2, 0}, 0.001f);
    std::vector<WMaths::Sample> samples;
    WMaths::AppendSamples(samples);
    ASSERT_EQ(samples.size(), static_cast<size_t>(steps));
    // The first sample already lies one step into the bend, so it gets a wider tolerance than the
    // last, which lies on the curve's end.
    EXPECT_NEAR(samples.front()[2], 45.f, 0.1f);
    EXPECT_NEAR(samples[samples.size() / 2 - 1][2], 0.f, 0.1f);
    EXPECT_NEAR(samples.back()[2], -45.f, 0.01f);
    EXPECT_NEAR(samples[samples.size() / 2 - 1][0], 1.f, 1e-3f);
    // Every heading points along the path.
    for (size_t i = 1; i < samples.size(); ++i) {
        float travel = std::atan2(samples[i][1] - samples[i - 1][1], samples[i][0] - samples[i - 1][0]) * engine::Mathf::Rad2Deg;
        ASSERT_NEAR(samples[i][2], travel, 0.2f) << "sample " << i;
    }
    // Heading points the other way round: from right to left along a downward bend.
    WMaths::GetSteps({2, 0}, {1, -1}, {0, 0}, 0.001f);
    // The curve leaves (2, 0) towards (1, -1), a direction of (-1, -1), whose angle is -135 rather
    // than 45: the heading keeps the sense of travel.
    auto first = WMaths::getAnchorPoint(1);
    EXPECT_NEAR(first[2], -135.f, 0.1f);
}

TEST(PathSampling, AnchorPointMatchesTheBulkSamplerAndRefusesOutOfRange) {
    float steps = WMaths::GetSteps({-2, -1}, {0.5f, 2}, {3, -0.5f}, 0.001f);
    std::vector<WMaths::Sample> samples;
    WMaths::AppendSamples(samples);
    // The bulk sampler stores step n at index n - 1. The list includes both valid ends, 1 and
    // steps.
    for (int n : {1, 17, 1000, static_cast<int>(steps) / 2, static_cast<int>(steps)}) {
        auto p = WMaths::getAnchorPoint(static_cast<float>(n));
        ASSERT_EQ(p.size(), 3u);
        EXPECT_NEAR(p[0], samples[n - 1][0], 1e-5f);
        EXPECT_NEAR(p[1], samples[n - 1][1], 1e-5f);
        EXPECT_NEAR(p[2], samples[n - 1][2], 1e-3f);
    }
    // An out-of-range step returns an empty vector instead of clamping to an end, so callers have
    // to check the size before reading.
    EXPECT_TRUE(WMaths::getAnchorPoint(-1).empty());
    EXPECT_TRUE(WMaths::getAnchorPoint(steps + 1).empty());
    // Length inversion lands on the asked length.
    double t = WMaths::InvertLength(0.3, 0.7 * WMaths::total_length);
    EXPECT_NEAR(WMaths::Length(t), 0.7 * WMaths::total_length, 1e-6);
}

TEST(PathSampling, ClosedFormLengthAgreesWithTheArc) {
    WMaths::GetSteps({0, 0}, {1, 1}, {2, 0}, 0.001f);
    // Sum of chords over a fine split of the curve.
    double sum = 0;
    engine::Vector2 prev{0, 0};
    for (int i = 1; i <= 100000; ++i) {
        float t = i / 100000.f;
        auto p = WMaths::Bezier(t, {0, 0}, {1, 1}, {2, 0});
        sum += engine::Vector2::Distance(prev, p);
        prev = p;
    }
    EXPECT_NEAR(WMaths::total_length, sum, 1e-4);
    // This curve is the parabola y = x - x²/2 from x = 0 to 2, whose exact length is sqrt(2) +
    // asinh(1) = 2.2955871.
    EXPECT_NEAR(WMaths::total_length, 2.2955871, 1e-6);
}

TEST(PathSampling, LineHelpers) {
    auto hit = WMaths::get_line_intersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
    EXPECT_NEAR(hit.x, 1.f, 1e-6f);
    EXPECT_NEAR(hit.y, 1.f, 1e-6f);
    // The extended lines would meet at (1.5, 1.5), beyond the ends of both segments; such a miss
    // comes back as the zero vector.
    EXPECT_EQ(WMaths::get_line_intersection({0, 0}, {1, 1}, {3, 0}, {2, 1}), engine::Vector2{});
    EXPECT_TRUE(WMaths::LineSegmentIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_FALSE(WMaths::LineSegmentIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    // Turning the direction from sourceEnd to sourceStart (+x) into the one from targetDot (+y): -90.
    EXPECT_NEAR(WMaths::GetAngleBetweenThreeDots({0, 0}, {-1, 0}, {0, -1}), -90.f, 1e-4f);
    EXPECT_NEAR(WMaths::GetAngleBetweenThreeDots({0, 0}, {-1, 0}, {0, 1}), 90.f, 1e-4f);
    EXPECT_EQ(WMaths::GetRadiusOfBall() * 2, WMaths::GetDubleRadiusOfBall());
}

}  // namespace
