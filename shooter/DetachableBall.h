#pragma once
// The pieces that ride on chain balls: gems, stones and lava and the rolling ingredients (berries,
// chocolate) leave the chain with their ball once it leads its path and roll on into the hole; crackable
// ingredients (nuts) stay in the chain and break on their third hit. Each piece is a component on an
// object under its ball; IngredientBall shows the ingredient's model and collects it.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

class WBall;
class WLevelPath;
namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

// The shown model of an ingredient: `mesh` rolls with the ball, `glass` stays upright over it.
class IngreedientInstantiatedPrefab : public engine::Component {
public:
    engine::Ref<engine::Transform> glass;
    engine::Ref<engine::Transform> mesh;
    bool WantsUpdates() const override { return false; }
};

class RollableInstantiatedPrefab : public IngreedientInstantiatedPrefab {
public:
    // Off until the piece leaves its chain.
    engine::Ref<engine::TrailRenderer> trail;
};

class CrackableInstantiatedPrefab : public IngreedientInstantiatedPrefab {
public:
    struct MeshInfo {
        engine::Sprite mesh;
    };
    engine::Ref<engine::SpriteRenderer> meshRenderer;
    // Entry i is the look of a nut with i + 1 hits left.
    std::vector<MeshInfo> data;
    float glowTime = 1;
    bool WantsUpdates() const override { return true; }

    // Shows look v with a hit burst and a glow; a look outside the table is ignored.
    void UpdateVersion(int desiredVersion);
    int shownVersion = -1;

private:
    engine::Routine HitGlow();
    engine::RoutineHandle glow_;
};

class IngredientBall {
public:
    IngredientBall(WBall& ingredientBall, WBall& attachedBall, engine::Transform* parent);
    engine::Ref<WBall> ingredientBall;
    engine::Ref<IngreedientInstantiatedPrefab> Ingredient;
    engine::Ref<WBall> attachedBall;
    int lastPosition = 0;

    // Counts the ingredient: the collect goal of its kind, or the HUD's ingredient counter. A goal the
    // re-chaining counts itself (a broken nut it removes) is not counted twice.
    void Collect(bool goalCountedByRechaining = false);
    // The model's turn for the ball's roll since the last frame; the glass stays upright.
    void Rotate();
};

class DetachableBall : public engine::Component {
public:
    engine::Ref<WBall> attachedBall;
    int stepsOfMoving = 0;
    bool attachedToChain = true;
    engine::Ref<WLevelPath> attachedLevelPath;

    virtual void InitObject(WBall& rootBall);
    virtual void MoveBall();
    virtual void Detach() {}
    void DetachFromChain();
    void FixedUpdate() override { MoveBall(); }
};

class RollableBall : public DetachableBall {
public:
    bool enteredHole = false;
    void MoveBall() override;
    void Detach() override;
    virtual void EnteredHole() {}
    void MoveInPath();
};

class GemBall : public RollableBall {};
class StoneBall : public RollableBall {};

class LavaBall : public RollableBall {
public:
    float fluidSpeedup = 1;
    float texOffsetX = 0;
    engine::Ref<engine::Transform> ballFront;
    // The lava flows: its picture turns with the distance rolled.
    void Update() override;
};

class RollableIngredient : public RollableBall {
public:
    std::unique_ptr<IngredientBall> ingredientComponent;
    void InitObject(WBall& rootBall) override;
    void Detach() override;
    void EnteredHole() override;
    void LateUpdate() override;
};

class CrackableBall : public DetachableBall {
public:
    int crackableCounter = 3;
    void InitObject(WBall& rootBall) override;
    virtual void Crack();
    virtual void Break();
    void CheckIfShouldBreak();
    int CrackableCounter() const { return crackableCounter; }
};

class CrackableIngredient : public CrackableBall {
public:
    std::unique_ptr<IngredientBall> ingredientComponent;
    void InitObject(WBall& rootBall) override;
    void Crack() override;
    void Break() override;
    void LateUpdate() override;
};
