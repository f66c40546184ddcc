#pragma once
// The statistics of the level in play: every ball kind destroyed, in order, the kind of the ball that
// destroyed others, and counts of flowers, boss stands and new stars. The chain engine makes one when
// the level's main object wakes (WMain::stats); the re-chaining, the chakra meter, the combos, pearls,
// fireflies and the booster bar fill it.

#include <map>
#include <vector>

#include "chain/WBallType.h"

class LevelStatsForQuest {
public:
    std::vector<WBallType> allDestroyedBalls;
    std::map<WBallType, int> ballsDestroyedByType;
    std::map<WBallType, int> powerupsDestroyed;
    std::map<WBallType, std::vector<WBallType>> destroyedWith;
    WBallType destroyerBallType = WBallType::any;
    int collectedFlowers = 0;
    int zozidirStandsDestroyed = 0;
    int newStarsCount = 0;

    template <class V>
    void Fields(V& v) {
        v("allDestroyedBalls", allDestroyedBalls);
        v("ballsDestroyedByType", ballsDestroyedByType);
        v("powerupsDestroyed", powerupsDestroyed);
        v("destroyedWith", destroyedWith);
        v("destroyerBallType", destroyerBallType);
        v("collectedFlowers", collectedFlowers);
        v("zozidirStandsDestroyed", zozidirStandsDestroyed);
        v("newStarsCount", newStarsCount);
    }

    // Appends the kind; a mega fire ball also takes one colour bomb off the list, because the fire ball
    // is what a colour bomb became when it fired.
    void AddDestroyedBall(WBallType type);
};
