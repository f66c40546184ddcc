#pragma once
// The level scene's registry of ball looks, effect templates and sprites, with the look-ups by ball
// kind. Template slots hold template paths; sprite slots hold sprites.

#include <string>
#include <vector>

#include "chain/WBallType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

class WCameraShaker;
namespace engine {
class ParticleSystem;
}

class WTextureResources : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<WTextureResources> {
public:
    // Ingredient and crackable ball templates.
    std::string IngredientBall, strawberryBall, hazelnutBall, chocolateBall, walnutBall, blackberryBall;
    // Fly-to-HUD elements.
    std::string ballCollectionelement, strawberryCollectionElement, chocolateCollectionElement,
        hazelnutCollectionElement, walnutCollectionElement, blackberryCollectionElement;
    std::string ballTrail;
    engine::Sprite powerReverse, powerStop, powerSlow, powerPlus5;
    engine::Ref<WCameraShaker> cameraShaker;
    engine::Ref<engine::GameObject> BkgRoot;
    // The pop particles: the normal emitter, and the one in use (boosters swap in their own for a while).
    engine::Ref<engine::ParticleSystem> ballBlowEmitterSystem;
    engine::Ref<engine::ParticleSystem> mainBallBlowEmitterSystem;
    // The pops of balls the older thunder and bomb booster balls destroy.
    engine::Ref<engine::ParticleSystem> booster2EmitterSystem;
    engine::Ref<engine::ParticleSystem> booster3EmitterSystem;
    // Effect templates.
    std::string fireBallAnimation, booster3BallPrefab, LightningBall, ballBlowAnimation, ballExplosionParticleCommon,
        chakraBall, chakraBallExplosion, colorBomb, candyUnwrapFX, gummyFX, gummBallExplosion, ScullExplodeFX,
        mineExplodeFX, IceShatterFX, GemBallHoleBlow, GemBallDetachableParticle, LavaBallHoleBlow,
        LavaBallDetachableParticle, HoleCharging, endLevelConfetti;
    // Special-piece templates and graphics.
    std::string CandyWrap, MilkyBallAddon;
    std::vector<engine::Sprite> frozenBallSprites;
    std::string honeyBallPrefab, flyingFirefly;
    engine::Sprite fireflyBallGraphic;
    std::string flyingSnow, flyingGummy, dragonFlyBallAddon, SkullBall, StoneBall, GemBall, LavaBall;
    engine::Sprite mineGraphic, swapBallGraphic;
    std::string pathTrails, ZozidirPrefab;
    std::vector<engine::Sprite> flowerSprites;
    std::string flowerPrefab;

    template <class V>
    void Fields(V& v);

    void Awake() override;

    static std::string GetBallNameFromIndex(int kind);
    static engine::Color GetColorByBallType(int kind);
    static int GetTextureIDByType(int kind);
    // The fly-to-HUD element's template for a ball kind.
    const std::string& GetHudCollectionElement(int kind) const;
    // The ingredient ball template of a kind, or empty.
    std::string GetIngredientBallBtBallType(int kind) const;
    // The power-up sprite for "reverse", "slow", "stop" or "plus5", or an empty sprite.
    engine::Sprite GetPowerSpriteByType(const std::string& key) const;

    // The pop of a ball: its blow animation in the kind's look at the position, then one particle of the
    // kind's colour.
    void InstantiateExplosion(engine::Vector3 position, int kind, float rotation = 0);
    engine::Routine BallExplosionCoroutine(engine::Vector3 position, int kind);

private:
};

template <class V>
void WTextureResources::Fields(V& v) {
    v("IngredientBall", IngredientBall);
    v("strawberryBall", strawberryBall);
    v("hazelnutBall", hazelnutBall);
    v("chocolateBall", chocolateBall);
    v("walnutBall", walnutBall);
    v("blackberryBall", blackberryBall);
    v("ballCollectionelement", ballCollectionelement);
    v("strawberryCollectionElement", strawberryCollectionElement);
    v("chocolateCollectionElement", chocolateCollectionElement);
    v("hazelnutCollectionElement", hazelnutCollectionElement);
    v("walnutCollectionElement", walnutCollectionElement);
    v("blackberryCollectionElement", blackberryCollectionElement);
    v("ballTrail", ballTrail);
    v("powerReverse", powerReverse);
    v("powerStop", powerStop);
    v("powerSlow", powerSlow);
    v("powerPlus5", powerPlus5);
    v("cameraShaker", cameraShaker);
    v("BkgRoot", BkgRoot);
    v("ballBlowEmitterSystem", ballBlowEmitterSystem);
    v("mainBallBlowEmitterSystem", mainBallBlowEmitterSystem);
    v("booster2EmitterSystem", booster2EmitterSystem);
    v("booster3EmitterSystem", booster3EmitterSystem);
    v("fireBallAnimation", fireBallAnimation);
    v("booster3BallPrefab", booster3BallPrefab);
    v("LightningBall", LightningBall);
    v("ballBlowAnimation", ballBlowAnimation);
    v("ballExplosionParticleCommon", ballExplosionParticleCommon);
    v("chakraBall", chakraBall);
    v("chakraBallExplosion", chakraBallExplosion);
    v("colorBomb", colorBomb);
    v("candyUnwrapFX", candyUnwrapFX);
    v("gummyFX", gummyFX);
    v("gummBallExplosion", gummBallExplosion);
    v("ScullExplodeFX", ScullExplodeFX);
    v("mineExplodeFX", mineExplodeFX);
    v("IceShatterFX", IceShatterFX);
    v("GemBallHoleBlow", GemBallHoleBlow);
    v("GemBallDetachableParticle", GemBallDetachableParticle);
    v("LavaBallHoleBlow", LavaBallHoleBlow);
    v("LavaBallDetachableParticle", LavaBallDetachableParticle);
    v("HoleCharging", HoleCharging);
    v("endLevelConfetti", endLevelConfetti);
    v("CandyWrap", CandyWrap);
    v("MilkyBallAddon", MilkyBallAddon);
    v("frozenBallSprites", frozenBallSprites);
    v("honeyBallPrefab", honeyBallPrefab);
    v("flyingFirefly", flyingFirefly);
    v("fireflyBallGraphic", fireflyBallGraphic);
    v("flyingSnow", flyingSnow);
    v("flyingGummy", flyingGummy);
    v("dragonFlyBallAddon", dragonFlyBallAddon);
    v("SkullBall", SkullBall);
    v("StoneBall", StoneBall);
    v("GemBall", GemBall);
    v("LavaBall", LavaBall);
    v("mineGraphic", mineGraphic);
    v("swapBallGraphic", swapBallGraphic);
    v("pathTrails", pathTrails);
    v("ZozidirPrefab", ZozidirPrefab);
    v("flowerSprites", flowerSprites);
    v("flowerPrefab", flowerPrefab);
}
