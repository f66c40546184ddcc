/*
 * Runs the bomb from its appearance to its end, mostly on animation events. OnEnable switches the
 * HUD buttons off, DestroyBalls sets off the blast at the flying shot, and DestroyMe gives the
 * buttons and the game flow back. Update is the other way out, for a bomb that has left the view.
 */
#include "shooter/WBooster3Bomb.h"

#include "chain/GameFlowManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WBallsDestroyer.h"
#include "chain/WCameraShaker.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/render/Camera.h"
#include "shooter/LegacyBoosterSupport.h"

using Tansy::GameLogic::GameFlowManager;

void WBooster3Bomb::Awake() {
    engine::AnimationEvents::Register(this, "DestroyBalls", [this] { DestroyBalls(); });
    engine::AnimationEvents::Register(this, "SetCommonExplosion", [this] { SetCommonExplosion(); });
    engine::AnimationEvents::Register(this, "ShakeShakeShake", [this] { ShakeShakeShake(); });
}

void WBooster3Bomb::OnEnable() {
    GameFlowManager::GF(GameFlowManager::GameFlow::STANDING);
    if (bombExplosion) bombExplosion->SetActive(false);
    if (bombShockwave) bombShockwave->SetActive(false);
    LegacyBoosters::SetButtons(false);
}

void WBooster3Bomb::Update() {
    if (gone_) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 v = cam->WorldToViewportPoint(transform()->position());
    // Viewport coordinates run from 0 to 1 across the screen, so x = 1.03 still counts as inside
    // and 1.06 does not.
    if (v.x < -0.05f || v.x > 1.05f || v.y < -0.08f || v.y > 1.08f) {
        LegacyBoosters::BoosterCountersFix(3);
        DestroyMe();
    }
}

void WBooster3Bomb::DestroyBalls() {
    // The emitter has to be in place before DestroyInRadius pops the balls; SetCommonExplosion
    // clears it again.
    LegacyBoosters::SetPopEmitter(LegacyBoosters::Booster3Emitter());
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    transform()->SetParent(nullptr, true);
    if (shot) {
        const engine::Vector3 p = shot->Position();
        transform()->SetPosition({p.x, p.y, 0});
        WBallsDestroyer::DestroyInRadius(p, blastRadius);
        // The shot is pooled only after its position has served the blast. Without a shot nothing
        // pops, but the combo and the pause below are still reset.
        WBallPool::InstanceShooter().Add(shot);
    }
    if (auto* combos = WLevelServices::Combos()) combos->SetComboCounter(0);
    LegacyBoosters::HideCancelButton();
    LegacyBoosters::BoosterCountersFix(3);
    if (main) main->shooterFlyingBall.Reset();
    WMain::isGamePaused = false;
}

void WBooster3Bomb::SetCommonExplosion() { LegacyBoosters::SetPopEmitter(nullptr); }

void WBooster3Bomb::ShakeShakeShake() {
    if (auto* registry = WTextureResources::Instance())
        if (registry->cameraShaker) registry->cameraShaker->ShakeCamera(1);
}

void WBooster3Bomb::DestroyMe() {
    if (gone_) return;
    // Set before the clean-up, so that a repeated call or a later Update does nothing more.
    gone_ = true;
    LegacyBoosters::SetButtons(true);
    LegacyBoosters::HideCancelButton();
    LegacyBoosters::SetPopEmitter(nullptr);
    GameFlowManager::SetGameFlowByPowerUpActive();
    engine::Destroy(gameObject());
}
