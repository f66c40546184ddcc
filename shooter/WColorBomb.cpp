/*
 * Watches a colour bomb until it either drifts out of view and is destroyed or is told to explode,
 * when it is tinted, detached from its parent and removed after its clip.
 */
#include "shooter/WColorBomb.h"

#include "chain/WTextureResources.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "shooter/WBallExplosionCommon.h"

void WColorBomb::OnEnable() {
    if (!instance) instance = this;
}

void WColorBomb::Update() {
    if (exploded_) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 v = cam->WorldToViewportPoint(transform()->position());
    // Half a ball's margin: the bomb has left the screen.
    if (v.x < -0.05f || v.x > 1.05f || v.y < -0.08f || v.y > 1.08f) engine::Destroy(gameObject());
}

void WColorBomb::DetachAndExplode(WBallType ballType) {
    // Ends the off-screen check in Update, which could otherwise destroy the bomb at the edge
    // before its clip is over.
    exploded_ = true;
    WBallExplosionCommon::SpecialOn = true;
    const engine::Color c = WTextureResources::GetColorByBallType(ToInt(ballType));
    transform()->SetParent(nullptr, true);
    if (flash1) flash1->color = c;
    if (flash2) flash2->color = c;
    if (colorFlies) colorFlies->startColor = c;
    if (blastSplash) blastSplash->startColor = c;
    // Without the clip the burst lasts 1.1 seconds; a clip of 0.8 gives 0.9.
    float length = 1;
    if (auto* animator = GetComponentInChildren<engine::Animator>(); animator && animator->HasState("ColorBomb_explode")) {
        animator->Play("ColorBomb_explode");
        length = animator->GetClipLength("ColorBomb_explode");
    }
    engine::Destroy(gameObject(), length + 0.1f);
}
