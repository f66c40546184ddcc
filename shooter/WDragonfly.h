#pragma once
// Dragonflies: a dragonfly rides on a chain ball; when its ball leads the path it leaves the chain, rolls
// to the path's end and flies off to the collection point, which lowers the level's dragonflyToCollect.
// The feed never offers a new ball to the dragonflies (nothing sets up their schedule either), so no
// ball carries one in the game's flow; the family is complete for a level flow that would.

#include "engine/core/GameObject.h"
#include "shooter/SpecialPieceRules.h"

class WBall;
class WLevelPath;

class WDragonfly {
public:
    static inline float dragonflyAverageShow = 0;
    static inline float nextTime = 0;
    static inline SpecialPieceRules::Generator randomGenerator;
    static inline int numberBallsBeforeDragonfly = 10;

    static void ResetLevel();
    static void InitAverageShow();
    static void SetNextCreationTime();
    static void ResetTimer();
    static bool AddDragonifySprite(WBall& ball);
    static void SetDrafonFlyComponents(WBall& ball);
    // A dragonfly reached its collection point: one fewer to collect, its ball back to the pool.
    static void DestroyingBall(WBall& ball);
};

class WDragonFlyBall : public engine::Component {
public:
    bool startUpdate = false;
    engine::Ref<WBall> attachedBall;
    float tempBallSpeed = 0;
    engine::Ref<WLevelPath> attachedLevelPath;
    int stepsOfMoving = 0;
    bool attachedToChain = true;
    bool coroutineCheck = false;
    engine::Ref<engine::GameObject> dragonflyTarget;
    bool detached = false;
    engine::Ref<engine::GameObject> lastOneMark;
    engine::Ref<engine::Transform> noRotationRoot;
    float rollingSpeed = 0.005f;
    bool wasPause = false;

    void InitObject(WBall& rootBall);
    void FixedUpdate() override;
    void UnattachFromChain();
    void MoveInPath(int steps);
    void MoveTextures(float ballSpeed);
    bool IsLast() const;
    static float RandomPicker();
    // The fly-off clip's two events.
    void takePosition();
    void flyAway();

private:
    engine::Routine TakePosition();
    engine::Routine FlyAway();
    engine::Routine FlyOffClip();
    engine::Vector3 target_;
};
