/*
 * Each time the explosion is enabled it picks a flare and a rotation, then plays the pop clip
 * after a random wait of up to delay seconds. Awake registers the methods that animation events
 * call by name.
 */
#include "shooter/WBallExplosionCommon.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

void WBallExplosionCommon::Awake() {
    engine::AnimationEvents::Register(this, "Playanim", [this] { Playanim(); });
    engine::AnimationEvents::Register(this, "PlaySoundPop", [this] { PlaySoundPop(); });
}

void WBallExplosionCommon::OnEnable() {
    if (flareImage && !popFlares.empty()) {
        // Only the first four flares take part; with two in the list n is 2, keeping the index
        // inside it.
        const int n = std::min<int>(4, static_cast<int>(popFlares.size()));
        flareImage->sprite = popFlares[static_cast<size_t>(engine::Random::Range(0, n))];
        flareImage->transform()->localRotation = static_cast<float>(engine::Random::Range(0, 360));
    }
    StartRoutine(PlayAfter(engine::Random::Range(0.0f, delay)));
}

engine::Routine WBallExplosionCommon::PlayAfter(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    Playanim();
}

void WBallExplosionCommon::Playanim() {
    // An animator without this state is left alone.
    if (auto* animator = GetComponent<engine::Animator>(); animator && animator->HasState("BallExplodeRegularNew"))
        animator->Play("BallExplodeRegularNew");
}
