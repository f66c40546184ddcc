/*
 * Small helpers that pass booster actions on to the HUD, the shooter, the level statistics and the
 * texture registry. Each looks its service up on every call and does nothing, or returns null,
 * when it is absent.
 */
#include "shooter/LegacyBoosterSupport.h"

#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/render/ParticleSystem.h"
#include "shooter/WShooterServices.h"

namespace LegacyBoosters {

void SetButtons(bool interactable) {
    if (auto* hud = WLevelServices::Hud()) hud->SetBoosterButtonsInteractable(interactable);
}

void HideCancelButton() {
    if (auto* svc = WShooterServices::Get()) svc->ActivateBoosterCancelButton(false);
}

void BoosterCountersFix(int which) {
    // Slot 0 only pads the table so that which can index it directly; the range test below keeps
    // it from being counted.
    static const WBallType kinds[] = {WBallType::any, WBallType::light_ball, WBallType::thunder_ball, WBallType::fire_ball};
    if (which < 1 || which > 3) return;
    if (WMain* main = WMain::Instance()) main->stats.AddDestroyedBall(kinds[which]);
}

void SetPopEmitter(engine::ParticleSystem* emitter) {
    // ballBlowEmitterSystem is only read here, so a null argument can restore it after any number
    // of swaps.
    if (auto* registry = WTextureResources::Instance())
        registry->mainBallBlowEmitterSystem = emitter ? engine::Ref<engine::ParticleSystem>(emitter) : registry->ballBlowEmitterSystem;
}

engine::ParticleSystem* Booster2Emitter() {
    auto* registry = WTextureResources::Instance();
    return registry ? registry->booster2EmitterSystem.Get() : nullptr;
}

engine::ParticleSystem* Booster3Emitter() {
    auto* registry = WTextureResources::Instance();
    return registry ? registry->booster3EmitterSystem.Get() : nullptr;
}

}  // namespace LegacyBoosters
