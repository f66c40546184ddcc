/*
 * Turns one step of a tutorial's file into step data tied to a button and hands it to the tutorial
 * manager. The data is built once, by Attach or on demand by BuildData, and then reused.
 * Registration is attempted on Start, when a tutorial starts and when the bottom HUD reports, so
 * the same data can be inserted repeatedly.
 */
#include "foundation/tutorials/ClickTutorialComponent.h"

#include "engine/ui/Button.h"
#include "foundation/tutorials/HUDEventHandler.h"
#include "foundation/tutorials/TutorialManager.h"
#include "foundation/tutorials/TutorialSteps.h"

namespace Tansy::Tutorials {


std::shared_ptr<ClickTutorialData> ClickTutorialComponent::MakeData(TutorialName name, int dataStep,
                                                                    engine::Button* button) {
    const TutorialFile* file = TutorialCatalog::Get(name);
    // With three steps in the file, 0 to 2 are accepted and other indexes give nullptr.
    if (!file || dataStep < 0 || dataStep >= static_cast<int>(file->steps.size())) return nullptr;
    const TutorialStep& step = file->steps[static_cast<size_t>(dataStep)];
    auto data = std::make_shared<ClickTutorialData>();
    data->CollectionIndex = dataStep;
    data->highlightData = step.Highlight();
    data->pointerData = step.Pointer();
    data->ttbData = step.Text();
    data->fadeData = step.Fade();
    if (step.fade) {
        engine::GameObject* lifted = step.fade->popOut.empty() ? nullptr : ResolveTutorialPath(step.fade->popOut);
        // A named object that can't be resolved also falls back to the button.
        data->fadeData.ObjectToPopOut = lifted ? lifted : (button ? button->gameObject() : nullptr);
    }
    data->ProgressionButton = button;
    data->IsFinalStep = step.final;
    data->waitsForAnimation = step.waitsForAnimation;
    return data;
}

ClickTutorialComponent* ClickTutorialComponent::Attach(engine::GameObject* go, TutorialName name, int stepIndex,
                                                       int dataStep, bool isFinalStep) {
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("Click tutorial {}: step {} has no button to stand on", engine::EnumToString(name), stepIndex);
        return nullptr;
    }
    auto data = MakeData(name, dataStep < 0 ? stepIndex : dataStep, button);
    if (!data) {
        engine::Log::Error("Click tutorial {}: its step file has no step {}", engine::EnumToString(name),
                           dataStep < 0 ? stepIndex : dataStep);
        return nullptr;
    }
    // MakeData stored the file's index here; the tutorial's own step number replaces it. With
    // stepIndex 5 and dataStep 2, the overlays come from file step 2 but the step registers as 5.
    data->CollectionIndex = stepIndex;
    // With dataStep -1 the file's final flag stands and isFinalStep is ignored.
    if (dataStep >= 0) data->IsFinalStep = isFinalStep;
    auto* component = go->AddComponent<ClickTutorialComponent>();
    component->TutName = name;
    component->stepIndex = stepIndex;
    component->Data = std::move(data);
    component->SetStepData();
    return component;
}

void ClickTutorialComponent::BuildData() {
    // Data from Attach is kept, and a negative stepIndex means no step was assigned. If MakeData
    // fails, Data stays null and a later call tries again.
    if (Data || stepIndex < 0) return;
    Data = MakeData(TutName, stepIndex, GetComponent<engine::Button>());
}

void ClickTutorialComponent::Start() { SetStepData(); }

void ClickTutorialComponent::OnEnable() {
    started_ = TutorialManager::OnTutorialStarted.Connect([this](TutorialName name) { SetStepData(name); });
    // The bool selects the overload that records the animation's result, while the tutorial name
    // above selects the one that just registers.
    bottomHud_ = HUDEventHandler::OnBottomHUD.Connect([this](bool shown) { SetStepData(shown); });
}

void ClickTutorialComponent::OnDisable() {
    started_.Disconnect();
    bottomHud_.Disconnect();
}

void ClickTutorialComponent::SetStepData() {
    BuildData();
    if (!Data) return;
    // Holds the step back while the bar is hidden and its show clip hasn't reported. A visible bar
    // lets it through at once; otherwise the report sets the flag and calls this again.
    if (Data->waitsForAnimation && !Data->AnimationCompleted && HUDEventHandler::BottomHudHidden()) return;
    // With no manager in the scene no tutorial runs, so there is nothing to register with.
    if (auto* manager = TutorialManager::InstanceIfPresent()) manager->InsertDataIntoTutorial(TutName, Data);
}

// The started tutorial's name is ignored: the step registers under its own TutName.
void ClickTutorialComponent::SetStepData(TutorialName) { SetStepData(); }

void ClickTutorialComponent::SetStepData(bool animationCompleted) {
    BuildData();
    // A hide report sets this back to false, so a waiting step is held again while the bar is
    // hidden.
    if (Data) Data->AnimationCompleted = animationCompleted;
    SetStepData();
}

}  // namespace Tansy::Tutorials
