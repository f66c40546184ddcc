#pragma once
// Fireflies and fireworks: a firefly sits on a chain ball; when that ball is destroyed the firefly flies
// to a random plain ball and destroys it with the run of compatible colour around it. A firework ball is
// the same idea with another look. Nothing in the game's flow gives a ball a firefly or a firework, so the
// check every destroyed ball passes through never finds one; the family is complete for a flow that would.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shooter/SpecialPieceRules.h"
#include "shooter/WPathHole.h"

class WBall;
namespace engine {
class Renderer;
}  // namespace engine

// The firefly's hovering graphic on its ball.
class WFirefly : public engine::Component {
public:
    float R = 0;
    float r = 0.1f;
    float R_minus_r = 0;
    engine::Vector3 dirrectionMovement;
    float scaleFactor = 1;
    float currentScale = 1;
    engine::Ref<engine::Transform> fireflyGraphic;
    static inline SpecialPieceRules::Generator randomGenerator;

    static void ResetLevel();
    static bool AddFireifySprite(WBall& ball, bool flag);
    static void DestroyingBall(WBall& ball);
    static void DestroyRandomBall(engine::Vector3 start);

    void Start() override;
    void FixedUpdate() override;
    void ChangeR();
    engine::Vector3 GetRandomVector();
};

class WFlyingFirefly : public WFlyingPiece {
public:
    bool boomflag = false;
    void FixedUpdate() override;
    void Arrive(WBall& target) override;
};

class WFireworkBall : public engine::Component {
public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<WBall> parentBall;
    // The visual's rolling back, whose picture turns with the ball's look (scene data).
    engine::Ref<engine::Renderer> ballBack;
    float rollingSpeed = 0.005f;
    static inline SpecialPieceRules::Generator randomGenerator;

    static bool AddStoneSprite(WBall& ball);
    static void SetFireworkComponents(WBall& ball);
    void OnEnable() override;
    void FixedUpdate() override;
};
