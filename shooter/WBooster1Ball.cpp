/*
 * Enabling the booster locks the buttons and halts the flow; ZapBalls destroys the balls and
 * starts the routine that undoes both. Without that call, nothing here restores them.
 */
#include "shooter/WBooster1Ball.h"

#include "chain/GameFlowManager.h"
#include "chain/WBallsDestroyer.h"
#include "engine/core/Template.h"
#include "shooter/LegacyBoosterSupport.h"
#include "shooter/WBallExplosionCommon.h"

using Tansy::GameLogic::GameFlowManager;

void WBooster1Ball::OnEnable() {
    LegacyBoosters::SetButtons(false);
    GameFlowManager::GF(GameFlowManager::GameFlow::STANDING);
}

void WBooster1Ball::ZapBalls() {
    if (!lightningFlash.empty()) engine::Templates::Instantiate(lightningFlash);
    // Raised before the destruction so that code running during it already sees a special
    // explosion.
    WBallExplosionCommon::SpecialOn = true;
    WBallsDestroyer::DestroyEverySecond();
    LegacyBoosters::HideCancelButton();
    LegacyBoosters::BoosterCountersFix(1);
    StartRoutine(EndAfterZap());
}

engine::Routine WBooster1Ball::EndAfterZap() {
    co_await engine::Wait::Seconds(1.5);
    WBallExplosionCommon::SpecialOn = false;
    LegacyBoosters::SetButtons(true);
    GameFlowManager::SetGameFlowByPowerUpActive();
    // Comes last, since the routine belongs to this object.
    engine::Destroy(gameObject());
}
