/*
 * Checks how a sampled path's self-crossings are found. A path is first turned into closely spaced
 * samples, and the search then fills two lists of sample indexes: one for the earlier pass through
 * a crossing and one for the later. Lists are thinned so that one crossing doesn't appear as a
 * cluster of neighbouring indexes. Another step finds, for a given later pass, the sample that
 * lies under it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chain/PathGeometry.h"
#include "tests/chain/PathTestSupport.h"

using Tansy::LevelInit::PathGeometry;

namespace {

TEST(PathCrosses, FigureEightCrossesOnceWithMatchingPasses) {
    auto samples = PathGeometry::SamplePath(tansy::test::FigureEight());
    ASSERT_GT(samples.size(), 10000u);
    std::vector<int> crosses, backward;
    PathGeometry::CalculatePathCrosses(samples, 320, crosses, backward);
    ASSERT_FALSE(crosses.empty());
    ASSERT_FALSE(backward.empty());
    // One crossing, at the centre: after thinning, entries of one crossing stay at least 100 apart, and
    // the two passes of the single crossing each lie within a few cells of the frame's centre.
    for (size_t k = 1; k < backward.size(); ++k) EXPECT_GE(std::abs(backward[k] - backward[k - 1]), 100);
    for (size_t k = 1; k < crosses.size(); ++k) EXPECT_GE(std::abs(crosses[k] - crosses[k - 1]), 100);
    // Samples are centred on the frame, so the distance from the origin is the distance from the
    // crossing.
    for (int i : crosses) EXPECT_LT(std::hypot(samples[i][0], samples[i][1]), 0.25f) << i;
    for (int i : backward) EXPECT_LT(std::hypot(samples[i][0], samples[i][1]), 0.25f) << i;
    // The later passes come well after the earlier ones, ascending as found.
    EXPECT_GT(backward.front() - crosses.front(), 1000);
    EXPECT_TRUE(std::is_sorted(backward.begin(), backward.end()));
}

TEST(PathCrosses, PathThatNeverComesBackHasNone) {
    // An S-bend and an inward spiral that stays clear of its earlier turns.
    std::vector<PathPoint> spiral;
    // Each anchor turns by 0.45 radians and comes 7 pixels closer, so a full turn takes about 14
    // anchors and ends some 98 pixels further in. The radius falls from 340 to 67, and no turn
    // touches another.
    for (int i = 0; i < 40; ++i) {
        double a = i * 0.45;
        double r = 340 - i * 7.0;
        spiral.push_back({static_cast<float>(683 + r * 1.5 * std::cos(a)), static_cast<float>(384 + r * std::sin(a))});
    }
    for (auto path : {tansy::test::PathThroughAnchors({{60, 100}, {1300, 100}, {1300, 380}, {60, 380}, {60, 680}, {1300, 680}}),
                      tansy::test::PathThroughAnchors(spiral)}) {
        auto samples = PathGeometry::SamplePath(path);
        ASSERT_GT(samples.size(), 3000u);
        // The lists start with stale entries: a path without crossings has to clear them, not just
        // add nothing.
        std::vector<int> crosses{7}, backward{9};
        PathGeometry::CalculatePathCrosses(samples, 320, crosses, backward);
        EXPECT_TRUE(crosses.empty());
        EXPECT_TRUE(backward.empty());
    }
}

TEST(PathCrosses, ThinningKeepsEntriesAHundredApart) {
    struct Case {
        std::vector<int> in, out;
    };
    // Each entry is measured against the one before it in the input, even if that one is dropped.
    // In 0, 50, 100 both gaps are 50, so 100 goes too although it is 100 from the entry kept. A
    // gap of exactly 100 stays, and the distance counts in either direction: 3000 to 2901 is 99
    // and is dropped, 2901 to 2800 is 101 and is kept.
    for (const auto& c : {Case{{500, 599}, {500}}, Case{{500, 600}, {500, 600}}, Case{{0, 50, 100}, {0}},
                          Case{{3000, 2901, 2800}, {3000, 2800}}, Case{{}, {}}, Case{{42}, {42}},
                          Case{{100, 150, 260, 300}, {100, 260}}}) {
        auto list = c.in;
        PathGeometry::RemoveDuplicateCrosses(list);
        EXPECT_EQ(list, c.out);
    }
}

}  // namespace

namespace {

TEST(PathCrosses, EarlierPassIsTheNearestSampleUnderTheCrossing) {
    auto samples = PathGeometry::SamplePath(tansy::test::FigureEight());
    std::vector<int> crosses, backward;
    PathGeometry::CalculatePathCrosses(samples, 320, crosses, backward);
    ASSERT_FALSE(backward.empty());
    int later = backward.front();
    // The earlier passes already found may be given, but an empty list has to lead to an equally
    // good answer.
    for (const auto& list : {crosses, std::vector<int>{}}) {
        int earlier = PathGeometry::EarlierPass(samples, list, later);
        // The minimum separation keeps the search from returning a direct neighbour of the later
        // sample, which would be the nearest one of all.
        EXPECT_LE(earlier + PathGeometry::minimumCrossingSeparation, later);
        EXPECT_LT(std::hypot(samples[earlier][0] - samples[later][0], samples[earlier][1] - samples[later][1]), 0.05f);
    }
}

}  // namespace
