/*
 * Records destroyed ball kinds, letting a mega fire ball cancel the earliest colour bomb still
 * listed.
 */
#include "level_flow/LevelStatsForQuest.h"

#include <algorithm>

void LevelStatsForQuest::AddDestroyedBall(WBallType type) {
    allDestroyedBalls.push_back(type);
    if (type != WBallType::megazibbafire_ball) return;
    auto bomb = std::find(allDestroyedBalls.begin(), allDestroyedBalls.end(), WBallType::colorBomb_ball);
    // Without a listed bomb, only the append takes effect.
    if (bomb != allDestroyedBalls.end()) allDestroyedBalls.erase(bomb);
}
