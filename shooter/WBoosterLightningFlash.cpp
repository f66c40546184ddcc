/*
 * Places the sparks and the flash at the target when enabled and keeps the HUD buttons off until
 * the DestroyFlash event, which turns them on, spawns the closing lights and removes the object.
 */
#include "shooter/WBoosterLightningFlash.h"

#include "chain/WBall.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Template.h"
#include "shooter/LegacyBoosterSupport.h"
#include "shooter/WShooter.h"

void WBoosterLightningFlash::Awake() {
    engine::AnimationEvents::Register(this, "DestroyFlash", [this] { DestroyFlash(); });
}

void WBoosterLightningFlash::OnEnable() {
    if (auto* target = engine::GameObject::Find("LightningBoltTarget")) {
        const engine::Vector3 p = target->transform()->position();
        if (sparks) sparks->SetPosition(p);
        if (flash) flash->SetPosition(p);
    }
    LegacyBoosters::SetButtons(false);
}

void WBoosterLightningFlash::DestroyFlash() {
    LegacyBoosters::SetButtons(true);
    WShooter* shooter = engine::FindObjectOfType<WShooter>();
    // Without a shooter or a loaded ball no lights appear, yet the buttons are already back and
    // the flash still goes.
    if (WBall* ball = shooter ? shooter->currentBallToShoot.Get() : nullptr; ball && !svici.empty())
        if (engine::GameObject* lights = engine::Templates::Instantiate(svici)) {
            const engine::Vector3 p = ball->Position();
            lights->transform()->SetPosition({p.x, p.y, -5.5f});
        }
    engine::Destroy(gameObject());
}
