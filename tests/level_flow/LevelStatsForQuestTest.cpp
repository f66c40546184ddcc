// The level's statistics record.

#include <gtest/gtest.h>

#include "level_flow/LevelStatsForQuest.h"

namespace {

// Replays each list of destroyed kinds into a record and compares the whole remaining list, so
// order and duplicates count too.
TEST(LevelStatsForQuest, AMegaFireBallTakesOneColourBombOffTheList) {
    using T = WBallType;
    struct Case {
        const char* what;
        std::vector<T> added, expected;
    } cases[] = {
        {"plain kinds are kept in order", {T::red, T::blue, T::red}, {T::red, T::blue, T::red}},
        {"one bomb goes", {T::colorBomb_ball, T::red, T::megazibbafire_ball}, {T::red, T::megazibbafire_ball}},
        {"only the first bomb goes", {T::colorBomb_ball, T::colorBomb_ball, T::megazibbafire_ball},
         {T::colorBomb_ball, T::megazibbafire_ball}},
        {"without a bomb nothing else goes", {T::red, T::megazibbafire_ball}, {T::red, T::megazibbafire_ball}},
        {"a bomb after the fire ball stays", {T::megazibbafire_ball, T::colorBomb_ball},
         {T::megazibbafire_ball, T::colorBomb_ball}},
    };
    for (auto& c : cases) {
        // A fresh record per case: the bomb left over from the third case would otherwise be taken
        // by the fourth's fire ball.
        LevelStatsForQuest stats;
        // Order matters, as a fire ball only affects bombs already listed: bomb then fire ball
        // leaves one entry, the reverse leaves both.
        for (T t : c.added) stats.AddDestroyedBall(t);
        EXPECT_EQ(stats.allDestroyedBalls, c.expected) << c.what;
    }
}

}  // namespace
