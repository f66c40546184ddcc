#pragma once
// The chakra meter of levels that have one: a stone that fills as balls are destroyed. Full, it loads a
// chakra ball into the shooter and locks the booster bar; once the ball is fired the stone empties and
// rests for 2 seconds. ChakraBall is the ball's look on the shooter ball, WChakraScreenShadows the dark
// frame over the level while it is loaded.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "level_flow/WEndLevel.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Tansy {

class ChakraBall : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> chakraBallRenderer;

    template <class V>
    void Fields(V& v) {
        v("chakraBallRenderer", chakraBallRenderer);
    }
    bool WantsUpdates() const override { return false; }
    // The ball goes: isHit when it reached a chain (its burst plays), false when its ball was pooled.
    void PlayExplosionEffect(bool isHit);

private:
    bool exploded_ = false;
};

class WChakraScreenShadows : public engine::Component {
public:
    engine::Ref<engine::Transform> Corners[4];

    template <class V>
    void Fields(V& v) {
        v("Corner0", Corners[0]);
        v("Corner1", Corners[1]);
        v("Corner2", Corners[2]);
        v("Corner3", Corners[3]);
    }
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void DestroyFlash();
};

class ChakraStone : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<ChakraStone> {
public:
    enum class ChakraState : int32_t { Filling = 0, Emptying = 1, NoChakra = 2, WaitingForShot = 3, NoMove = 4 };
    // Frames over which a gain is added.
    static constexpr int gainFrames = 15;

    using ChakraEventHandler = engine::Event<>;
    static inline ChakraEventHandler OnChakraFull;

    bool chakraBallShot = false;
    float chakraIncreaseAmount = 0;  // meter percent per destroyed ball
    float gainedChakraAmount = 0;    // still to add, in meter fractions
    float increaseByUpdate = 0;
    float backgroundHeight = 1.6f;   // the fill's full height, world units
    engine::Ref<engine::Transform> progressBar;
    bool onCooldown = false;
    float decreaseSpeed = 0.5f;
    ChakraState currentState = ChakraState::NoChakra;
    float currentProgress = 0;
    engine::Ref<ChakraBall> chakraBombInstance;
    std::string screenShadowPrefab = "Prefabs/Boosters/ChakraScreenShadow";
    std::string chakraBall = "Prefabs/Boosters/ChakraBall";
    engine::Ref<engine::Transform> ballStartingPosition;
    engine::Ref<engine::Animator> screenShadowAnimator;
    engine::Ref<engine::Animator> chakraStoneAnimator;
    bool chakraChargedAtLeastOnce = false;
    bool gameEnded = false;

    template <class V>
    void Fields(V& v) {
        v("backgroundHeight", backgroundHeight);
        v("progressBar", progressBar);
        v("decreaseSpeed", decreaseSpeed);
        v("screenShadowPrefab", screenShadowPrefab);
        v("chakraBall", chakraBall);
        v("ballStartingPosition", ballStartingPosition);
        v("chakraStoneAnimator", chakraStoneAnimator);
    }

    void Start() override;
    void OnDisable() override;
    void Update() override;

    void OnBallsDestroyed(int ballCount);
    void OnLevelFinished(WEndLevel::EndGameCause cause);
    // One frame of the meter (what Update does while the level runs).
    void Step();
    bool CanFullyChargeChakra() const;
    void FullyChargeChakra();
    engine::Routine HandleChakraCooldown();
    void ScaleMask();
    void CreateChakraBall();
    // Another way into the shooter: the chakra ball in play slides straight onto the shooter's ball in
    // 0.45 s and takes it over. Nothing in the game starts it.
    engine::Routine LerpChakraIntoShooter();
    void OnChakraExploded();

private:
    engine::Routine ChakraBallJump(engine::Ref<engine::GameObject> ball, float time);
    engine::Routine CreateBallAfterCharge(float delay);
    void Play(const std::string& state);
    engine::Connection destroyed_;
    engine::Connection finished_;
    engine::Ref<engine::GameObject> screenShadow_;
};

ENGINE_ENUM_NAMES(ChakraStone::ChakraState, Filling, Emptying, NoChakra, WaitingForShot, NoMove)

}  // namespace Tansy
