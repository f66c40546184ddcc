/*
 * Turns the burst towards the thunder ball every frame, once the animation event OnEnabled2 has
 * found that object by name. Until then LateUpdate does nothing.
 */
#include "shooter/WBooster2BallExplosion.h"

#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/render/ParticleSystem.h"

void WBooster2BallExplosion::Awake() {
    engine::AnimationEvents::Register(this, "OnEnabled2", [this] { OnEnabled2(); });
}

void WBooster2BallExplosion::OnEnabled2() {
    auto* root = engine::GameObject::Find("ThunderBallRoot(Clone)");
    if (!root) return;
    lookAtTarget = root->transform();
    const engine::Vector3 p = transform()->localPosition;
    // Only the depth is taken from the root; x and y stay where the burst was placed.
    transform()->localPosition = {p.x, p.y, root->transform()->position().z};
}

void WBooster2BallExplosion::LateUpdate() {
    if (!lookAtTarget) return;
    const engine::Vector3 d = lookAtTarget->position() - transform()->position();
    // The factor turns radians into degrees: a target straight above gives 90.
    transform()->SetRotation(std::atan2(d.y, d.x) * 57.29578f);
}

void WBooster2BallExplosion::SetParticleColor(engine::Color color) {
    engine::Transform* t = transform();
    // Yields null for a missing child, so the nested lookup below survives a template with a
    // different hierarchy.
    auto child = [](engine::Transform* parent, size_t i) -> engine::Transform* {
        return parent && parent->children().size() > i ? parent->children()[i] : nullptr;
    };
    if (engine::Transform* node = child(child(child(t, 0), 0), 1))
        if (auto* ps = node->gameObject()->GetComponent<engine::ParticleSystem>()) ps->startColor = color;
}
