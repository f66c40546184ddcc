#pragma once
// The end of every tick: what was marked for destruction or joined during the tick is reported here, and
// the tick ends by rebuilding the paths' chains without it, or, when nothing was reported, by applying
// the game flow to the chains. Also the effects of destroyed power-up balls and of the rewind.

#include <array>

#include "chain/PowerUpManager.h"
#include "chain/WBallType.h"
#include "engine/core/Math.h"

class WBall;
class WLevelPath;

class WRechainer {
public:
    static constexpr int MATCH3 = 0;
    static constexpr int SPECIAL = 1;
    static constexpr int BOOSTER = 2;

    static inline bool isSomethingDestroyed = false;
    static inline std::array<int, 3> sums{};
    static inline std::array<engine::Vector3, 3> poss{};
    static inline int sum = 0;
    static inline WBallType specialBehaviourType = WBallType::any;
    static inline engine::Vector3 specialBehaviourPosition{};

    static void SomethingDestroyed(int match3, int special, int booster, engine::Vector3 position);
    static void FillSums(int match3, int special, int booster, engine::Vector3 position);
    static void RestartSums() { sums = {0, 0, 0}; }
    static void RechainWithoutDestroyedBalls_All();

    // The rebuild of one path and what it does with removed balls (WRechainerRebuild.cpp).
    static void RechainAllPaths();
    static void RechainWithoutDestroyedBalls_COC(WLevelPath& levelPath);
    static void DestroyBall(WBall& ball);
    static void SpecialDestroy(WBall& ball);
    static void AfterDestroying();

    static void HandleSpecialBehaviour(WBallType specialBehaviourType, engine::Vector3 positionOfSpecial);
    static void FixPowerUpActivation(PowerUpManager::PowerUpType put);
    // The debug menu's trigger of a power-up effect (red_reverse, red_slow, red_stop, red_plus5): in the
    // editor only, the end of this tick runs the effect as if such a ball had been destroyed at the first
    // path's rear-most ball.
    static void HandleSpecialBehaviour_Editor(WBallType sbt);

    static void ResetState();
};
