/*
 * Runs the transition as a routine: start the clip and bloom, wait out the clip and an optional
 * character jump, then finish once. A separate pulse routine drives the _Add value of the child
 * sprites until it is stopped.
 */
#include "home/furniture/FurnitureTransition.h"

#include "home/MapLinks.h"
#include "home/camera/CameraController.h"

using Tansy::CameraController;

void FurnitureTransition::DoTheTransition() {
    if (animation) animation->Play();
    if (withBloom) CameraController::Instance()->SetBloomVolume(true);
    StartRoutine(WaitForAnimation());
}

engine::Routine FurnitureTransition::WaitForAnimation() {
    // Without a clip the length stays 0, so the finish still runs and the new piece still appears.
    float length = 0;
    if (animation && animation->clip) length = animation->clip->length;
    co_await engine::Wait::Seconds(length);
    if (playCharacterAnimationAfterFinish)
        if (auto* characters = Tansy::MapCharactersLink::Get()) {
            const float jump = characters->PlayMainCharacterAnimation(kCharacterFinish);
            co_await engine::Wait::Seconds(jump);
        }
    AfterTransition();
}

void FurnitureTransition::AfterTransition() {
    // Makes a second call harmless, so the finished callback runs at most once.
    if (finished_) return;
    finished_ = true;
    engine::Destroy(gameObject());
    if (switchItem) switchItem->SetActive(true);
    if (withBloom) CameraController::Instance()->SetBloomVolume(false);
    if (furnitureTransitionAnimationFinished) furnitureTransitionAnimationFinished();
}

void FurnitureTransition::DoTheIdleState() {
    spriteMaterials.clear();
    for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) spriteMaterials.emplace_back(r);
    // Stopping the earlier pulse keeps two loops from writing _Add at once.
    StopRoutine(pulse_);
    pulse_ = StartRoutine(IdleSelectionAnimation());
}

void FurnitureTransition::EndIdleSelectionAnimation() {
    StopRoutine(pulse_);
    // The pulse can stop mid-rise, so the leftover highlight is cleared.
    SetAdd(0);
}

void FurnitureTransition::SetAdd(float value) {
    for (auto& r : spriteMaterials)
        if (r) r->material().SetFloat("_Add", value);
}

engine::Routine FurnitureTransition::IdleSelectionAnimation() {
    constexpr float kPeak = 0.35f;
    float duration = 0.5f;
    while (true) {
        for (float t = 0; t <= duration; t += engine::Time::deltaTime) {
            SetAdd(engine::Mathf::Lerp(0, kPeak, t / duration));
            co_await engine::Wait::NextFrame();
        }
        // Only the first rise takes 0.5 s; each later phase takes 0.8 s.
        duration = 0.8f;
        for (float t = 0; t <= duration; t += engine::Time::deltaTime) {
            SetAdd(engine::Mathf::Lerp(kPeak, 0, t / duration));
            co_await engine::Wait::NextFrame();
        }
    }
}
