/*
 * Binds two named animation events to this component's methods, so the animation decides when they
 * run.
 */
#include "chain/WdestroyMeAnim.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"

void WdestroyMeAnim::Awake() {
    engine::AnimationEvents::Register(this, "DestroyMeAnim", [this] { DestroyMeAnim(); });
    engine::AnimationEvents::Register(this, "TurnOffAnimator", [this] { TurnOffAnimator(); });
}

void WdestroyMeAnim::DestroyMeAnim() {
    // With tutorial set, the event does nothing.
    if (!tutorial) engine::Destroy(gameObject());
}

void WdestroyMeAnim::TurnOffAnimator() {
    // An object without an animator is left alone.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}
