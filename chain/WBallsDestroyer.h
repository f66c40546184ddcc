#pragma once
// Destroys many balls at once with one sweep over all balls of all paths and a condition per kind of
// sweep: every ball of the hit colour, every second ball, the balls within a radius, within a cone from
// the shooter or within a strip along the shot. A sweep only marks balls (through each ball's own hit
// rule) and reports the count as booster destructions; the re-chaining removes them at the tick's end.
// All state is static scratch state of the sweep that runs, on the main thread.

#include <functional>

#include "chain/WBallType.h"
#include "engine/core/Math.h"

class WBall;
class WLevelPath;

class WBallsDestroyer {
public:
    using ConditionDelegate = std::function<bool(WBall&)>;

    static inline int sum = 0;
    static inline engine::Vector3 position{};
    static inline int counter = 0;
    static inline engine::Vector3 areaPosition{};
    static inline double areaRadius = 0;
    static inline engine::Vector3 leftPoint{}, rightPoint{};
    static inline engine::Vector3 upLeftPoint{}, upRightPoint{}, downLeftPoint{}, downRightPoint{};

    // ---- sweeps ----
    // The colour is the one of the ball the shot hit; the argument is kept for the callers' sake.
    static void DestroyAllSameColor(WBallType type);
    static void DestroyEverySecond();
    static void DestroyInRadius(engine::Vector3 position, double radius);
    // angle and every other angle here are radians, also where callers pass 10.
    static void DestroyInAngle(engine::Vector3 touchPosition, float angle);
    static void DestroyInWidth(engine::Vector3 positionOfShooter, engine::Vector3 positionOfShooterBall, float width);
    static void DestroyAllBallsIfCondition(const ConditionDelegate& condition, bool destroyAll);
    static void DestroyAllBallsInPathIfCondition(const ConditionDelegate& condition, WLevelPath& levelPath,
                                                 bool destroyAll);

    // ---- conditions ----
    static bool ConditionIsSameColor(WBall& ball);
    static bool ConditionIsColor(WBall& ball, int type);
    static bool ConditionIsEverySecond(WBall& ball);
    static bool ConditionIsInArea(WBall& ball);
    static bool ConditionIsInAngle(WBall& ball);
    static bool ConditionIsInRectangle(WBall& ball);

    // ---- geometry ----
    static bool isLeft(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    static bool isRight(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    static bool isOnLine(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    static engine::Vector3 RotatePoint(engine::Vector3 pivot, float angle, engine::Vector3 p);

    // Where the cone and the strip start: the shooter's world position (the origin without a shooter).
    static engine::Vector3 ShooterPosition();
    // The lightning bolt shown on every ball the every-second sweep takes; none without a template.
    static inline std::string lighningBoltPrefab;
};
