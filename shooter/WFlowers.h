#pragma once
// Flowers: bonus spots that grow on the level's flower spots from time to time, live a while and wilt; a
// shot ball flying through one is spent on it and counted. The schedule is set up at every level start,
// but nothing in the game's flow grows a flower (CheckFlowers has no caller); the family is complete for
// a flow that would.

#include <vector>

#include "engine/core/GameObject.h"
#include "shooter/SpecialPieceRules.h"

class WBall;
namespace engine {
class SpriteRenderer;
}

class WFlowers {
public:
    static inline float nextCreationTime = 0;
    static inline std::vector<bool> positionTaken;
    static inline int flowersCreated = 0;
    static inline int RRcounter = 0;
    static inline int creationFailed = 0;
    static inline int hittedFlowersCounter = 0;
    static inline SpecialPieceRules::Generator randomGenerator;

    static void ResetLevel();
    static void Initialize();
    static void CheckFlowers();
    static void CreateFlowerInLevel();
    static bool AreBallsBlockingFlower(int tempRndFlowerPlace);
    static void FlowerDestroyed(int index);
    // The level's three flower times (earliest and latest seconds to the next flower, a flower's life),
    // 0 for any the level lacks.
    static float FlowerTime(int i);
};

class WFlowerNew : public engine::Component {
public:
    int positionIndexOnLevel = 0;
    engine::Ref<engine::SpriteRenderer> charmImage;
    bool expiring = false;

    void FlowerCoroutine(float timeOfLife);
    void FixedUpdate() override;
    void TriggerBallAndFlowerCollision(WBall& collidedBall);

private:
    engine::Routine StartFlower(float timeOfLife);
};
