/*
 * Runs one use of the booster: enabling it closes the buttons and swaps in the booster's pop
 * emitter, then the animation events registered in Awake pop the balls and finally hand control
 * back to the normal flow.
 */
#include "shooter/WThunderBallBooster.h"

#include "chain/GameFlowManager.h"
#include "chain/WBall.h"
#include "chain/WBallsDestroyer.h"
#include "engine/anim/AnimationEvents.h"
#include "shooter/BoosterFlow.h"
#include "shooter/LegacyBoosterSupport.h"
#include "shooter/WShooter.h"

using Tansy::GameLogic::GameFlowManager;

void WThunderBallBooster::Awake() {
    engine::AnimationEvents::Register(this, "DestroyAngle", [this] { DestroyAngle(); });
    engine::AnimationEvents::Register(this, "DestroyME", [this] { DestroyME(); });
    engine::AnimationEvents::Register(this, "SetOldExplosion", [this] { SetOldExplosion(); });
}

void WThunderBallBooster::OnEnable() {
    GameFlowManager::GF(GameFlowManager::GameFlow::STANDING);
    LegacyBoosters::SetButtons(false);
    Stepeni = 45;
    // With Stepeni at 45 the two sprites turn to -112.5 and -67.5, half the opening on either side
    // of -90.
    if (sprite1) sprite1->localRotation = -Stepeni * 0.5f - 90;
    if (sprite2) sprite2->localRotation = Stepeni * 0.5f - 90;
    LegacyBoosters::SetPopEmitter(LegacyBoosters::Booster2Emitter());
}

void WThunderBallBooster::DestroyAngle() {
    WShooter* shooter = engine::FindObjectOfType<WShooter>();
    // Without a current ball nothing pops, yet the cancel button and the counter below are still
    // dealt with.
    if (WBall* ball = shooter ? shooter->currentBallToShoot.Get() : nullptr) WBallsDestroyer::DestroyInAngle(ball->Position(), 10);
    LegacyBoosters::HideCancelButton();
    LegacyBoosters::BoosterCountersFix(2);
}

void WThunderBallBooster::DestroyME() {
    LegacyBoosters::SetButtons(true);
    SetOldExplosion();
    Tansy::GameLogic::BlockShooter(false);
    GameFlowManager::SetGameFlowByPowerUpActive();
    engine::Destroy(gameObject());
}

void WThunderBallBooster::SetOldExplosion() { LegacyBoosters::SetPopEmitter(nullptr); }
