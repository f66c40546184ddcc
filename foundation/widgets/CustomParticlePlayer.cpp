/*
 * Turns a clip event's int parameter into a single particle at the listed transform; a bad index,
 * an empty entry or an unset particle system emits nothing.
 */
#include "foundation/widgets/CustomParticlePlayer.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/render/ParticleSystem.h"

void CustomParticlePlayer::Awake() {
    engine::AnimationEvents::Register(this, "EmiitAt",
                                      [this](const engine::AnimationEvent& e) { EmiitAt(e.intParameter); });
}

void CustomParticlePlayer::EmiitAt(int position) {
    if (!pSystem || position < 0 || position >= static_cast<int>(emmitAtTransform.size())) return;
    engine::Transform* at = emmitAtTransform[static_cast<size_t>(position)].Get();
    if (!at) return;
    engine::EmitParams params;
    params.hasPosition = true;
    // The local position is passed on unconverted, so the place's parent transform is not applied.
    params.position = at->localPosition;
    pSystem->Emit(params, 1);
}
