/*
 * Runs a tutorial as numbered steps, moving on when the current step's progression button is
 * clicked. SetupCurrentStep requests the overlays and wires the taps, CompleteStep drops stale
 * taps, and MoveToNextStep takes the overlays down and sets up the following step, or hands over
 * to FinishTutorial. CurrentStep, setUpStep_ and finished_ are the shared state that makes
 * repeated events harmless.
 */
#include "foundation/tutorials/ClickTutorial.h"

#include "engine/ui/Button.h"
#include "foundation/tutorials/Pointer.h"
#include "foundation/tutorials/Spotlight.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialSpace.h"
#include "foundation/tutorials/TutorialTextBox.h"

namespace Tansy::Tutorials {

ClickTutorial::ClickTutorial(TutorialName name) : Name(name) {
    // Step data may arrive after its step has become current, so each arrival tries the setup
    // again.
    componentAdded_ = TutorialManager::OnComponentAdded.Connect([this] { SetupCurrentStep(); });
    // The previous step's fade-out can end after this step was set up, so the spotlight is
    // requested again then.
    spotlightHidden_ = Spotlight::OnSpotlightHidden.Connect([this] { ShowSpotlight(); });
}

ClickTutorial::~ClickTutorial() {
    // The listeners capture this, so they must come off the buttons before the object goes.
    RemoveListeners();
    if (arrow) engine::Destroy(arrow->gameObject());
}

// Returns nullptr while the current step has no data yet; the map keeps ownership.
ClickTutorialData* ClickTutorial::Current() const {
    auto it = TutorialData.find(CurrentStep);
    return it == TutorialData.end() ? nullptr : it->second.get();
}

void ClickTutorial::AddListener(engine::Button* button, std::function<void()> fn) {
    if (!button) return;
    listeners_.emplace_back(button, button->onClick.AddListener(std::move(fn)));
}

void ClickTutorial::RemoveListeners() {
    for (auto* list : {&listeners_, &spotlightListeners_}) {
        for (auto& [button, id] : *list)
            if (button) button->onClick.RemoveListener(id);
        list->clear();
    }
}

void ClickTutorial::SetupCurrentStep() {
    ClickTutorialData* step = Current();
    if (finished_ || !step || setUpStep_ == CurrentStep) return;
    // Set before the overlays because ShowSpotlight refuses a step that isn't marked as set up. It
    // also stops a second setup: at step 0 the mark goes from -1 to 0, and the next call returns
    // early.
    setUpStep_ = CurrentStep;
    ShowSpotlight();
    ShowArrow();
    ShowTTB();
    ShowFade();
    // A step with neither the spotlight nor the fade moves on with a tap on its button all the same.
    if (!step->highlightData.ShowsHighlight && !step->fadeData.ShowsFade) {
        const int stepNumber = CurrentStep;
        AddListener(step->ProgressionButton.Get(), [this, stepNumber] { CompleteStep(stepNumber); });
    }
    if (step->OnStepStarted) step->OnStepStarted();
}

void ClickTutorial::ShowSpotlight() {
    ClickTutorialData* step = Current();
    if (finished_ || !step || setUpStep_ != CurrentStep || !step->highlightData.ShowsHighlight) return;
    engine::Button* target = step->ProgressionButton.Get();
    auto* manager = TutorialManager::InstanceIfPresent();
    if (!target || !manager) return;

    // Wire the spotlight's button: a tap on it is a tap on the progression button.
    for (auto& [button, id] : spotlightListeners_)
        if (button) button->onClick.RemoveListener(id);
    // This can run again for the same step after a hide; with the old listeners left on, one tap
    // would invoke the progression button twice.
    spotlightListeners_.clear();
    engine::Button* spot = manager->SpotlightButton();
    if (spot) {
        engine::Ref<engine::Button> progression(target);
        spotlightListeners_.emplace_back(spot, spot->onClick.AddListener([progression] {
            if (progression) progression->onClick.Invoke();
        }));
        const int stepNumber = CurrentStep;
        engine::Ref<engine::Button> spotRef(spot);
        // Sits on the target itself, so a direct tap and one forwarded from the spotlight's button
        // both complete the step.
        spotlightListeners_.emplace_back(target, target->onClick.AddListener([this, stepNumber] {
            CompleteStep(stepNumber);
        }));
        spotlightListeners_.emplace_back(target, target->onClick.AddListener([spotRef] {
            if (spotRef) spotRef->gameObject()->SetActive(false);
        }));
    }
    manager->ShowSpotlight(target->gameObject(), step->highlightData.Radius);
}

void ClickTutorial::ShowArrow() {
    ClickTutorialData* step = Current();
    auto* manager = TutorialManager::InstanceIfPresent();
    if (!step || !manager || !step->pointerData.ShowsArrow || !step->ProgressionButton) return;
    // The old arrow goes first, since the field can track one pointer for later cleanup.
    if (arrow) engine::Destroy(arrow->gameObject());
    arrow = manager->SpawnPointer(nullptr, 1.f);
    if (arrow)
        arrow->Follow(step->ProgressionButton->gameObject(), step->pointerData.Direction, step->pointerData.Offset);
}

void ClickTutorial::ShowTTB() {
    ClickTutorialData* step = Current();
    auto* manager = TutorialManager::InstanceIfPresent();
    if (!step || !manager || !step->ttbData.ShowsTTB) return;
    ttb_ = manager->ShowTTB(step->ttbData, nullptr, false);
}

void ClickTutorial::ShowFade() {
    ClickTutorialData* step = Current();
    auto* manager = TutorialManager::InstanceIfPresent();
    if (!step || !manager || !step->fadeData.ShowsFade) return;
    manager->ShowFade(step->fadeData.ObjectToPopOut.Get(), step->fadeData.fadeButtonEnabled);
    // Remembered so that MoveToNextStep hides the fade just when this tutorial asked for it.
    fadeShown_ = true;
    const int stepNumber = CurrentStep;
    AddListener(step->ProgressionButton.Get(), [this, stepNumber] { CompleteStep(stepNumber); });
}

void ClickTutorial::CompleteStep(int step) {
    // Listeners from earlier steps can still be attached. If one tap fires two listeners for step
    // 2, the first moves CurrentStep to 3 and the second, still carrying 2, stops here.
    if (finished_ || step != CurrentStep) return;
    MoveToNextStep();
}

void ClickTutorial::MoveToNextStep() {
    ClickTutorialData* step = Current();
    if (finished_ || !step) return;
    auto* manager = TutorialManager::InstanceIfPresent();
    if (manager && step->highlightData.ShowsHighlight) manager->HideSpotlight();
    if (arrow) engine::Destroy(arrow->gameObject());
    arrow = nullptr;
    if (manager && ttb_) manager->HideTTB(ttb_.Get());
    ttb_ = nullptr;
    if (manager && fadeShown_) manager->HideFade();
    fadeShown_ = false;
    // Runs after the overlays were told to go and before CurrentStep changes, so the callback
    // still sees the finished step's number.
    if (step->OnStepCompleted) step->OnStepCompleted();
    if (step->IsFinalStep) {
        FinishTutorial();
        return;
    }
    // Step numbers must be consecutive: if the next one isn't registered, the setup returns
    // without marking it and waits for componentAdded_.
    ++CurrentStep;
    SetupCurrentStep();
}

void ClickTutorial::FinishTutorial() {
    if (finished_) return;
    // Set first, so events raised during the teardown below find the tutorial finished and do
    // nothing.
    finished_ = true;
    componentAdded_.Disconnect();
    spotlightHidden_.Disconnect();
    auto* manager = TutorialManager::InstanceIfPresent();
    ClickTutorialData* step = Current();
    // When MoveToNextStep leads here, the hide was already requested; the check avoids asking
    // again while it runs.
    if (manager && step && step->highlightData.ShowsHighlight && !manager->IsSpotlightHiding()) manager->HideSpotlight();
    RemoveListeners();
    // Comes last, and MoveToNextStep returns right after, so no member is used once the manager
    // has been told.
    if (manager) manager->EndTutorial(Name);
}

}  // namespace Tansy::Tutorials
