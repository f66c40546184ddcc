/*
 * Fades a full-screen image in and out by routine and lifts one object above it by changing that
 * object's canvas sorting. Show and Hide each stop the running routine before starting their own,
 * so the two don't fight over the alpha. PopOut saves the sorting it overrides, and PopIn needs
 * those saved values to put the object back.
 */
#include "foundation/tutorials/TutorialFade.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"


void TutorialFade::Show(engine::GameObject* popOut, bool fadeButtonEnabled) {
    popOutGO = popOut;
    if (fadeButton) fadeButton->SetInteractable(fadeButtonEnabled);
    StopAllRoutines();
    StartRoutine(ShowRoutine());
}

void TutorialFade::Hide() {
    StopAllRoutines();
    StartRoutine(HideRoutine());
}

engine::Routine TutorialFade::ShowRoutine() {
    PopOut();
    co_await LerpFadeOpacity(fadeAmount, 0);
}

engine::Routine TutorialFade::HideRoutine() {
    // Starting from currentAlpha avoids a jump when a show is cut short: stopped at 0.35, the fade
    // goes down from 0.35, still over the full fadeDuration.
    co_await LerpFadeOpacity(0, currentAlpha);
    // The lifted object comes down before the fade goes: deactivating stops this routine.
    PopIn();
    gameObject()->SetActive(false);
}

void TutorialFade::SetAlpha(float alpha) {
    currentAlpha = alpha;
    if (fadeImage) fadeImage->color.a = alpha;
}

engine::Routine TutorialFade::LerpFadeOpacity(float desiredAlpha, float startingAlpha) {
    // No final step at the target: the shown fade settles at the last frame's value, just under it.
    float elapsed = 0;
    // With frames of 0.016 s the last pass has elapsed = 0.288, so a show ends at 0.7 * 0.96 =
    // 0.672.
    while (elapsed < fadeDuration) {
        SetAlpha(engine::Mathf::Lerp(startingAlpha, desiredAlpha, elapsed / fadeDuration));
        elapsed += engine::Time::deltaTime;
        co_await engine::Wait::NextFrame();
    }
}

void TutorialFade::PopOut() {
    if (!popOutGO) return;
    if (poppedOutRaycaster || poppedOutCanvas) PopIn();
    engine::GameObject* go = popOutGO.Get();
    engine::Canvas* canvas = go->GetComponent<engine::Canvas>();
    hasExistingCanvas = canvas != nullptr;
    if (canvas) {
        savedOverrideSorting_ = canvas->overrideSorting;
        savedSortingLayer_ = canvas->sortingLayerName;
        savedSortingOrder_ = canvas->sortingOrder;
    } else {
        canvas = go->AddComponent<engine::Canvas>();
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = kLiftLayer;
    canvas->sortingOrder = 1;
    poppedOutCanvas = canvas;
    poppedOutRaycaster = go->AddComponent<engine::GraphicRaycaster>();
}

// Clears both refs and the flag, so a repeated call, such as OnDestroy after a finished hide, does
// nothing.
void TutorialFade::PopIn() {
    if (poppedOutRaycaster) engine::Destroy(poppedOutRaycaster.Get());
    poppedOutRaycaster = nullptr;
    if (poppedOutCanvas) {
        if (hasExistingCanvas) {
            poppedOutCanvas->overrideSorting = savedOverrideSorting_;
            poppedOutCanvas->sortingLayerName = savedSortingLayer_;
            poppedOutCanvas->sortingOrder = savedSortingOrder_;
        } else {
            engine::Destroy(poppedOutCanvas.Get());
        }
    }
    poppedOutCanvas = nullptr;
    hasExistingCanvas = false;
}
