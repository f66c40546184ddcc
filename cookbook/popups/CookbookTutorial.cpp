/*
 * Runs the cookbook's tutorials step by step: LoadSteps copies the steps from the catalog,
 * ExecuteStep shows one, and a press either moves on or runs the popup hooks that the step names.
 * currentStep is the shared position, and moving past the last step calls Finish, where each part
 * ends its tutorial and opens or queues what follows. LoadSteps has to run first, since without
 * steps ExecuteStep does nothing.
 */
#include "cookbook/popups/CookbookTutorial.h"

#include "cookbook/popups/PopupCookbook.h"
#include "engine/core/Log.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "foundation/tutorials/TutorialManager.h"

namespace Tansy {

// Old steps are dropped first, so a repeated call replaces them. A missing file and a file without
// steps both give false.
bool CookbookTutorial::LoadSteps() {
    steps.clear();
    const auto* file = Tutorials::TutorialCatalog::Get(Name());
    if (!file) return false;
    for (const auto& step : file->steps) {
        CookbookTutorialStep s;
        s.cutoutData = step.Cutout();
        s.ttbData = step.Text();
        s.nextStepOverride = step.onClick;
        steps.push_back(std::move(s));
    }
    return !steps.empty();
}

void CookbookTutorial::SetShade(bool on) {
    if (shade) {
        shade->gameObject()->SetActive(on);
        shade->alpha = on ? 1.f : 0.f;
    }
}

bool CookbookTutorial::ShadeShown() const { return shade && shade->gameObject()->activeSelf(); }

void CookbookTutorial::ForceHideShade() { SetShade(false); }

void CookbookTutorial::ExecuteStep(int index) {
    if (index < 0 || index >= static_cast<int>(steps.size())) return;
    const auto& step = steps[static_cast<size_t>(index)];
    // A step without a cut-out leaves ring and shade untouched, so a shade from an earlier step
    // stays up.
    if (step.cutoutData.ShowsCutout) {
        if (holeMask) {
            holeMask->localPosition = step.cutoutData.maskCoordinates;
            holeMask->localScale = step.cutoutData.maskScale;
        }
        SetShade(true);
    }
    engine::Ref<CookbookTutorial> self(this);
    // Copied into the handler, so a later LoadSteps, which clears steps, cannot pull the list from
    // under a waiting press.
    auto hooks = step.nextStepOverride;
    auto pressed = [self, hooks] {
        if (!self) return;
        // Only a step without hooks advances by itself; with hooks, currentStep stays until a
        // hook's popup method moves it.
        if (hooks.empty()) {
            self->MoveToNextStep();
            return;
        }
        auto* popup = self->cookbookPopup.Get();
        for (const auto& hook : hooks) {
            if (!popup) break;
            if (hook == "PlayRecipeToOvenTutorial") popup->PlayRecipeToOvenTutorial();
            else if (hook == "PlayRewardtutorial") popup->PlayRewardtutorial();
            else if (hook == "ContinueCollectionTutorial") popup->ContinueCollectionTutorial();
            else if (hook == "ShowCollectionsPage") popup->ShowCollectionsPage();
            else if (hook == "StayOnStep") continue;  // the step waits for the popup (a baking oven)
            else engine::Log::Error("cookbook tutorial: step hook {} does not exist", hook);
        }
    };
    if (auto* tutorials = Tutorials::TutorialManager::Instance()) tutorials->ShowTTB(step.ttbData, pressed, false);
}

void CookbookTutorial::MoveToStepAndExecute(int index) {
    currentStep = index;
    ExecuteStep(index);
}

// With 3 steps, leaving step 2 makes next 3, equal to the count, and finishes. Another call makes
// it 4 and does nothing, so Finish is not repeated unless the position is set back.
void CookbookTutorial::MoveToNextStep() {
    int next = currentStep + 1;
    int left = currentStep;
    currentStep = next;
    int count = static_cast<int>(steps.size());
    if (next < count) {
        ExecuteStep(next);
    } else if (next == count) {
        // The index left behind is checked because SetStep accepts any number.
        if (left >= 0 && left < count && steps[static_cast<size_t>(left)].cutoutData.ShowsCutout) SetShade(false);
        Finish();
    }
}

namespace Tutorials {

void TCookbookPart0::Finish() {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->EndTutorial(TutorialName::Cookbook0);
    if (auto* popups = Popups::PopupController::Instance())
        popups->ShowPopupOver(Popups::PopupType::PopupPlay, {false});
}

// The task tablet is queued whether or not a popup is set; only the closing depends on it.
void TCookbookPart1::Finish() {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->EndTutorial(TutorialName::Cookbook1);
    QueuerSystem::Queuer::Add(QueuerSystem::QueuedPopup::CreateInstance(Popups::PopupType::PopupTaskTablet));
    if (cookbookPopup) cookbookPopup->Close();
}

}  // namespace Tutorials
}  // namespace Tansy
