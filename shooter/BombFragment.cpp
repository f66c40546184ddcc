/*
 * Burns down a fuse on a chain ball and then sets off one blast. Start finds the ball and hangs
 * the effect on it, Update feeds the fuse's progress to the effect's animator and calls
 * ExplosionEvent once the delay is reached. The exploded flag keeps the blast to a single run.
 */
#include "shooter/BombFragment.h"

#include "chain/WBall.h"
#include "chain/WBallsDestroyer.h"
#include "chain/WCameraShaker.h"
#include "chain/WGameSettings.h"
#include "chain/WTextureResources.h"
#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace Tansy {

void BombFragment::Start() {
    myBall = GetComponent<WBall>();
    WBall* ball = myBall.Get();
    if (!ball) return;
    if (!fxTemplate.empty())
        if (engine::GameObject* fx = engine::Templates::Instantiate(fxTemplate, ball->transform())) {
            fx->transform()->localPosition = {0, 0, -0.5f};
            bombFragmentFX = fx;
        }
}

void BombFragment::Update() {
    if (exploded) return;
    if (elapsed < bombFragmentExplosionDelay) {
        // The fuse value climbs from 0 towards 1: 0.3 s into a delay of 1.2 s gives 0.25.
        if (bombFragmentFX)
            if (auto* animator = bombFragmentFX->GetComponentInChildren<engine::Animator>())
                animator->SetFloat("Fuze", elapsed / bombFragmentExplosionDelay);
        elapsed += engine::Time::deltaTime;
        return;
    }
    ExplosionEvent();
}

void BombFragment::ExplosionEvent() {
    if (exploded) return;
    exploded = true;
    WBall* ball = myBall.Get();
    if (bombFragmentFX) {
        engine::GameObject* fx = bombFragmentFX.Get();
        // Unparented before the ball is destroyed, so the explosion clip can play on without it.
        fx->transform()->SetParent(nullptr, true);
        const engine::Vector3 p = fx->transform()->position();
        fx->transform()->SetPosition({p.x, p.y, 0});
        if (auto* animator = fx->GetComponentInChildren<engine::Animator>()) {
            animator->Play("BombFragmentExplode");
            engine::Destroy(fx, animator->GetClipLength("BombFragmentExplode") + 0.1f);
        } else {
            engine::Destroy(fx);
        }
        // Cleared so that OnDestroy does not destroy the effect at once and cut off its clip.
        bombFragmentFX.Reset();
    }
    if (ball) {
        WBallsDestroyer::DestroyInRadius(ball->Position(), WGameSettings::bombFragmentExplosionRadius);
        if (auto* registry = WTextureResources::Instance())
            if (registry->cameraShaker) registry->cameraShaker->ShakeCamera(1);
        ball->DestroyInstant();
    }
    engine::Destroy(this);
}

void BombFragment::OnDestroy() {
    // Taken off before it went off (the ball went back to its pool): its fuse goes with it.
    if (bombFragmentFX) engine::Destroy(bombFragmentFX.Get());
}

}  // namespace Tansy
