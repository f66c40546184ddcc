#pragma once
// Skulls and mines: chain balls of their own kinds that no colour matches. A skull dies when a shot ball
// is inserted right beside it; a mine goes off when a shot ball is inserted beside it in the same chain
// piece, taking the shot, every mine in a row and the first other ball beyond them. A colour bomb that
// hits a mine blows it up both ways.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shooter/SpecialPieceRules.h"

class WBall;
class WChain;
class WChainOfChains;
namespace engine {
class SpriteRenderer;
}

class WSkull {
public:
    // Set by each shot; cleared by the first skull check that destroys a skull, so one shot kills the
    // skulls of one junction at most.
    static inline bool ShotHappend = false;
    static inline SpecialPieceRules::Generator randomGenerator;
    static void ResetLevel();

    static bool AddSkullSprite(WBall& ball);
    static void SetSkullComponents(WBall& ball);
    // A: the chain that meets the next chain B at the shot; the shot ball is B's first ball with
    // addingAfter, A's last otherwise.
    static bool CheckSkull(WChainOfChains& chains, WChain& A, bool addingAfter);
    static void InstantiateFX(WBall& ball);
};

// The rolling face of a skull ball.
class WSkullBall : public engine::Component {
public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<WBall> parentBall;
    engine::Ref<engine::Transform> ballBack;
    float tempBAllSpeed = 0;
    float rollingSpeed = 0.005f;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
};

class WMine {
public:
    static inline SpecialPieceRules::Generator randomGenerator;
    static void ResetLevel();

    static bool CheckMine(WChainOfChains& chains, WChain& A, bool addingAfter);
    // A colour bomb S hit the mine H.
    static void Explode(WBall& shooterBall, WBall& hitMine);
    // The mine test by chance (the game's feed never asks it; it changes nothing on the ball).
    static bool AddMineSprite(WBall& ball);
    static void DoMineExplosion(engine::Vector3 place);
    static void DestructionExecution();
};

// The blast of a mine: it shakes the camera and reports the removal once its delay has passed.
class WMineBallFX : public engine::Component {
public:
    float delay = 0.2f;
    void Start() override;
    void ExecuteDestruction();
    void ShakeCamera();

private:
    engine::Routine DelayDestrucion();
};
