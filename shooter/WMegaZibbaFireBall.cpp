/*
 * A fire effect that rides as a child of a shot ball. DestroyBalls burns the balls around the shot
 * in flight, while DestroyME and DestroyMeLater end the effect itself; they share the gone_ flag,
 * so only the first to get there does the work.
 */
#include "shooter/WMegaZibbaFireBall.h"

#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WBallsDestroyer.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/core/Log.h"
#include "shooter/BoosterManager.h"

WBall* WMegaZibbaFireBall::Carrier() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<WBall>() : nullptr;
}

void WMegaZibbaFireBall::DestroyBalls() {
    WMain* main = WMain::Instance();
    if (WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr) WBallsDestroyer::DestroyInRadius(shot->Position(), burnRadius);
    if (auto* combos = WLevelServices::Combos()) combos->SetComboCounter(0);
    engine::Log::Info("Destroy PING!");
    // Play resumes here even when no shot was in flight.
    WMain::isGamePaused = false;
}

void WMegaZibbaFireBall::DestroyME() {
    if (gone_) return;
    gone_ = true;
    using Tansy::GameLogic::BoosterManager;
    if (auto* boosters = engine::FindObjectOfType<BoosterManager>(); boosters && boosters->currentVacuum)
        boosters->ContinueVacuum(transform()->position(), transform()->rotation());
    if (auto* registry = WTextureResources::Instance()) registry->mainBallBlowEmitterSystem = registry->ballBlowEmitterSystem;
    // The carrier is found through the parent, so it must be read before the effect is detached.
    // Detaching comes before pooling, so the ball goes back without the fire.
    WBall* carrier = Carrier();
    transform()->SetParent(nullptr, true);
    // Only the ball it rode on goes back: another shot in flight is none of its business.
    if (WMain* main = WMain::Instance(); main && carrier && main->shooterFlyingBall.Get() == carrier) {
        main->shooterFlyingBall.Reset();
        // The InPool check keeps a ball from being added to the pool twice.
        if (!carrier->InPool) WBallPool::InstanceShooter().Add(carrier);
    }
    engine::Destroy(gameObject());
}

engine::Routine WMegaZibbaFireBall::DestroyMeLater(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // DestroyME may have run during the wait. Unlike it, this path does not continue the vacuum or
    // restore the blow emitter.
    if (gone_) co_return;
    gone_ = true;
    WBall* carrier = Carrier();
    transform()->SetParent(nullptr, true);
    if (WMain* main = WMain::Instance(); main && carrier && main->shooterFlyingBall.Get() == carrier) {
        main->shooterFlyingBall.Reset();
        if (!carrier->InPool) WBallPool::InstanceShooter().Add(carrier);
    }
    engine::Destroy(gameObject());
}
