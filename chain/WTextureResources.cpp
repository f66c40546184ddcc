/*
 * Translates a ball's kind number into what is shown for it: names, tint, look id, collection
 * element and power sprite, and plays the pop of a destroyed ball. Tint and look id first reduce a
 * colour variant to its base colour, while the name lookups take the number as it is. Unknown
 * kinds get a fallback rather than an error. A pop runs as a routine over two frames, first the
 * blow animation and then one tinted particle, and it uses the emitter settled in Awake.
 */
#include "chain/WTextureResources.h"

#include "chain/WBallSprite.h"
#include "chain/WCameraShaker.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The colour a kind is drawn and its pops are tinted with: its base colour for the plain, power-up
// and stop/plus-five variants.
int BaseColour(int kind) {
    if (kind >= 1 && kind <= 6) return kind;
    // The six numbers above each base are its colours: 123 gives 3. Numbers outside these ranges,
    // such as 107 or 120, give 0, which the callers treat as no colour.
    for (int base : {100, 120, 140, 180})
        if (kind > base && kind <= base + 6) return kind - base;
    return 0;
}

}  // namespace

void WTextureResources::Awake() {
    // The pop and other effects draw marbles with the "Ball" material by look id.
    engine::Material::SetBallLooks(&WBallSprite::LookTexture);
    // An emitter that is already assigned is kept; the general one only fills the gap.
    if (!mainBallBlowEmitterSystem) mainBallBlowEmitterSystem = ballBlowEmitterSystem;
}


// Variants are not reduced here, so 103 gives an empty name although 3 gives "ball_green".
std::string WTextureResources::GetBallNameFromIndex(int kind) {
    switch (kind) {
        case 1: return "ball_red";
        case 2: return "ball_blue";
        case 3: return "ball_green";
        case 4: return "ball_yellow";
        case 5: return "ball_purple";
        case 6: return "ball_orange";
        case 604: return "skull_ball";
        case 605: return "pearl_ball";
        case 1000: return "ingredient_strawberry_ball";
        case 1001: return "ingredient_chocolate_ball";
        case 2000: return "ball_bomb";
        case 2001: return "ball_color_mist";
        case 2002: return "ball_rainbow";
        case 2600: return "ball_bomb_fragment";
        default: return "";
    }
}

engine::Color WTextureResources::GetColorByBallType(int kind) {
    using engine::Color;
    switch (BaseColour(kind)) {
        case 1: return Color::FromRGBA8(255, 62, 62, 255);
        case 2: return Color::FromRGBA8(17, 135, 255, 255);
        case 3: return Color::FromRGBA8(118, 234, 22, 255);
        case 4: return Color::FromRGBA8(255, 225, 32, 255);
        case 5: return Color::FromRGBA8(173, 45, 253, 255);
        case 6: return Color::FromRGBA8(255, 153, 0, 255);
        default: return Color::FromRGBA8(255, 255, 255, 143);
    }
}

// Look ids do not follow the kind numbers: red, kind 1, has look 4, and yellow, kind 4, has look
// 1. Orange has no case of its own and shares 0 with unknown kinds.
int WTextureResources::GetTextureIDByType(int kind) {
    if (kind == 604) return 7;
    if (kind == 605) return 6;
    switch (BaseColour(kind)) {
        case 1: return 4;
        case 2: return 2;
        case 3: return 3;
        case 4: return 1;
        case 5: return 5;
        default: return 0;
    }
}

// Returns a reference into this component, so each result has to be a member, the fallback
// included.
const std::string& WTextureResources::GetHudCollectionElement(int kind) const {
    switch (kind) {
        case 1000: return strawberryCollectionElement;
        case 1001: return chocolateCollectionElement;
        case 1002: return blackberryCollectionElement;
        case 1500: return hazelnutCollectionElement;
        case 1501: return walnutCollectionElement;
        default: return ballCollectionelement;
    }
}

std::string WTextureResources::GetIngredientBallBtBallType(int kind) const {
    switch (kind) {
        case 1000: return strawberryBall;
        case 1001: return chocolateBall;
        case 1002: return blackberryBall;
        case 1500: return hazelnutBall;
        case 1501: return walnutBall;
        default: return "";
    }
}

engine::Sprite WTextureResources::GetPowerSpriteByType(const std::string& key) const {
    if (key == "reverse") return powerReverse;
    if (key == "slow") return powerSlow;
    if (key == "stop") return powerStop;
    if (key == "plus5") return powerPlus5;
    return {};
}

void WTextureResources::InstantiateExplosion(engine::Vector3 position, int kind, float /*rotation*/) {
    StartRoutine(BallExplosionCoroutine(position, kind));
}

// The parameters are taken by value because the routine still needs them after its wait, when the
// caller's own values may be gone.
engine::Routine WTextureResources::BallExplosionCoroutine(engine::Vector3 position, int kind) {
    // One random value serves twice, as the animation's speed and as the delay passed to Destroy.
    float speed = engine::Random::Range(0.5f, 1.2f);
    if (!ballBlowAnimation.empty()) {
        if (auto* blow = engine::Templates::Instantiate(ballBlowAnimation)) {
            blow->transform()->SetPosition(position);
            if (auto* animator = blow->GetComponentInChildren<engine::Animator>()) {
                animator->speed = speed;
                animator->Play("NewBallBlowAnimation", -1, 0);
            }
            if (auto* mesh = blow->GetComponentInChildren<engine::SpriteRenderer>())
                mesh->material().SetInt("_BallID", GetTextureIDByType(kind));
            engine::Destroy(blow, speed);
        }
    }
    co_await engine::Wait::NextFrame();
    // Looked up only after the wait, since the emitter may have gone in the meantime; then the
    // particle is simply left out.
    if (auto* emitter = mainBallBlowEmitterSystem.Get()) {
        engine::EmitParams particle;
        particle.SetPosition(position);
        particle.SetStartColor(GetColorByBallType(kind));
        emitter->Emit(particle, 1);
    }
}
