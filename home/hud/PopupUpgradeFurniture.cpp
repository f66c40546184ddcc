/*
 * Swaps the furniture piece in the scene for each option pressed and settles the result once the
 * popup has closed. Opening reads the parameters, picks the version list and builds one button per
 * version, and each button leads to SelectVersion. ConfirmUpgrade and CancelUpgrade only prepare
 * the state and close; ActionAfterClose then reads the confirmed flag and either informs the task
 * step or saves the choice. While the click tutorial runs, it holds the confirm button back until
 * the last option has been pressed.
 */
#include "home/hud/PopupUpgradeFurniture.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/tutorials/ClickTutorialComponent.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/furniture/FurnitureDataHandler.h"
#include "home/furniture/FurnitureManager.h"
#include "home/furniture/MapFurniture.h"
#include "home/hud/CheckForClicks.h"
#include "home/hud/FurnitureOptionButton.h"

namespace Tansy {

using Popups::ParamAt;

std::string PopupUpgradeFurniture::IconPath(FurnitureType type, int version) {
    auto [region, item] = FurnitureManager::CapitalisedParts(type);
    return "Images/FurnitureIcons/" + region + "/" + item + "/" + std::to_string(version);
}

void PopupUpgradeFurniture::OnInitialized(const Popups::PopupParams& param) {
    if (auto* piece = ParamAt<engine::Ref<MapFurniture>>(param, 0)) furnitureToUpgrade = *piece;
    if (auto* step = ParamAt<std::weak_ptr<IFurnitureUpgradeStep>>(param, 1)) {
        // Held weakly, so every use locks it first; hasTask remembers that a step was given even
        // after the step is gone.
        taskRef = *step;
        hasTask = true;
    }
    if (auto* detector = ParamAt<engine::Ref<CheckForClicks>>(param, 2)) clickChecker = *detector;
    if (auto* cancel = ParamAt<bool>(param, 3)) allowCancelButton = *cancel;
    if (auto* autoSelect = ParamAt<bool>(param, 4)) autoSelectFirstOption = *autoSelect;

    MapFurniture* piece = furnitureToUpgrade.Get();
    versions.clear();
    if (piece) {
        // The detector's presence, not hasTask, picks the list. A null result leaves versions
        // empty, so no option is built and confirm stays hidden.
        auto list = clickChecker ? FurnitureDataHandler::GetCurrentVersions(piece->typeID, piece->Version)
                                 : FurnitureDataHandler::GetNextVersions(piece->typeID, piece->Version);
        if (list) versions = *list;
        // Taken before any option is selected, because selecting swaps the piece and CancelUpgrade
        // has to return to this version.
        currVersion = piece->Version;
    } else {
        engine::Log::Error("PopupUpgradeFurniture opened without a piece of furniture");
    }
    choicesNumber = static_cast<int>(versions.size());
    confirmed = false;
    selectedItem = -1;
    // Nothing is chosen yet, so there is nothing to confirm.
    ShowConfirm(false);
    BuildOptions();

    if (!versions.empty()) {
        if (autoSelectFirstOption) {
            SelectVersion(versions.front());
        } else if (piece && piece->Version >= versions.front() &&
                   piece->Version - versions.front() < static_cast<int>(versions.size())) {
            // Preselects the version already standing when it falls inside the list's range. With
            // versions 4, 5, 6 a piece at 5 passes (5 - 4 = 1, below 3), while one at 7 gives 3
            // and nothing is selected.
            SelectVersion(piece->Version);
        }
    }
    if (!buttons.empty() && !Tutorials::TutorialSave::Instance().GetIfTutorialWatched(Tutorials::TutorialName::UpgradeFurniture))
        StartClickTutorial();
    if (cancelButton) cancelButton->gameObject()->SetActive(allowCancelButton);
    // Comes after the selection above, which may have replaced the piece; ActionAfterClose ends
    // this animation.
    if (furnitureToUpgrade) furnitureToUpgrade->PlayAnimation();
}

void PopupUpgradeFurniture::StartClickTutorial() {
    using Tutorials::TutorialName;
    auto* tutorials = Tutorials::TutorialManager::Instance();
    // The options were created moments ago in BuildOptions, so their layout is brought up to date
    // before the tutorial steps are made from them.
    if (optionsRoot)
        if (auto* rect = engine::RectTransform::Of(optionsRoot->gameObject()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    tutorials->StartTutorial(TutorialName::UpgradeFurniture);
    if (!tutorials->ActiveTutorialsContainName(TutorialName::UpgradeFurniture)) return;  // it could not run
    tutorialRunning_ = true;
    lastOptionPressed_ = false;
    // The callback captures this, so OnDestroy disconnects it. Once the flag drops, SelectVersion
    // shows confirm after any option.
    tutorialFinished_ = Tutorials::TutorialManager::OnTutorialFinished.Connect([this](TutorialName name) {
        if (name == TutorialName::UpgradeFurniture) tutorialRunning_ = false;
    });
    const int n = static_cast<int>(buttons.size());
    // Steps 0 .. n-1 are the options in list order, step n the confirm button.
    for (int i = 0; i <= n; ++i) {
        engine::Button* button = i < n ? (buttons[static_cast<size_t>(i)] ? buttons[static_cast<size_t>(i)]->btn.Get() : nullptr)
                                       : confirmButton.Get();
        if (!button) continue;
        // Many options share three file steps: the first option uses 0, the other options 1 and
        // confirm 2. With three options, i = 0, 1, 2, 3 gives 0, 1, 1, 2; CollectionIndex keeps
        // the real position.
        const int fileStep = i == n ? 2 : (i == 0 ? 0 : 1);
        auto data = Tutorials::ClickTutorialComponent::MakeData(TutorialName::UpgradeFurniture, fileStep, button);
        if (!data) continue;
        data->CollectionIndex = i;
        data->IsFinalStep = i == n;
        // Each button stays locked until its own step starts, which forces the walk-through to go
        // in order.
        button->SetInteractable(false);
        engine::Ref<engine::Button> ref(button);
        data->OnStepStarted = [ref] {
            if (ref) ref->SetInteractable(true);
        };
        if (i == n - 1)
            button->onClick.AddListener([this] {
                // Shows confirm here as well, since SelectVersion's listener on the same button
                // was added earlier and may run while this flag is still false.
                lastOptionPressed_ = true;
                ShowConfirm(true);
            });
        tutorials->AddClickTutorial(TutorialName::UpgradeFurniture, data);
    }
    // A selection made during opening may already have shown confirm, so it is hidden again for
    // the walk-through.
    ShowConfirm(false);
}

void PopupUpgradeFurniture::OnDestroy() {
    tutorialFinished_.Disconnect();
    Popup::OnDestroy();
}

void PopupUpgradeFurniture::BuildOptions() {
    buttons.clear();
    if (!optionsRoot) return;
    for (int v : versions) {
        engine::GameObject* go = engine::Templates::Instantiate(optionButtonPrefab, optionsRoot.Get());
        auto* option = go ? go->GetComponent<FurnitureOptionButton>() : nullptr;
        if (!option) {
            engine::Log::Error("No furniture option button at {}", optionButtonPrefab);
            if (go) engine::Destroy(go);
            continue;
        }
        if (option->furnitureOptionImage && furnitureToUpgrade) {
            engine::Sprite icon = engine::Sprite::Load(IconPath(furnitureToUpgrade->typeID, v));
            // A version without an icon of its own still gets a visible option.
            if (!icon.valid()) icon = engine::Sprite::Load(kPlaceholderIcon);
            option->furnitureOptionImage->sprite = icon;
        }
        option->SetSelected(false);
        // The version is captured by value, as v changes with each turn of the loop.
        if (option->btn) option->btn->onClick.AddListener([this, v] { SelectVersion(v); });
        buttons.emplace_back(option);
    }
}

void PopupUpgradeFurniture::SelectVersion(int version) {
    MapFurniture* piece = furnitureToUpgrade.Get();
    if (!piece) return;
    const FurnitureType type = piece->typeID;
    // The switch returns the piece now in the scene, so the reference is replaced and the old
    // pointer is not used afterwards. The type was copied out beforehand, and the task step is
    // handed the new piece.
    furnitureToUpgrade = FurnitureManager::Instance()->SwitchFurnitureID(type, version);
    if (hasTask)
        if (auto step = taskRef.lock()) step->SetInstantiatedFurniture(furnitureToUpgrade.Get());
    selectedItem = version;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->SetSelected(i < versions.size() && versions[i] == version);
    // While the first-time walk-through runs, confirm shows only after its last option.
    if (!tutorialRunning_ || lastOptionPressed_) ShowConfirm(true);
}

void PopupUpgradeFurniture::ShowConfirm(bool show) {
    if (confirmButton) confirmButton->gameObject()->SetActive(show);
}

void PopupUpgradeFurniture::ConfirmUpgrade() {
    if (selectedItem < 0 || !furnitureToUpgrade) return;  // nothing chosen: nothing to confirm
    if (auto* analytics = Analytics::AnalyticsController::Instance())
        analytics->AddEvent("ElementUpgraded", {Analytics::EventParameter("elementID", engine::EnumToString(furnitureToUpgrade->typeID)),
                                                Analytics::EventParameter("choice", selectedItem)});
    // Set before closing, because ActionAfterClose tells a confirmed popup from a cancelled one by
    // this flag alone.
    confirmed = true;
    Close();
}

// Puts the version from opening back in the scene and leaves confirmed false, so nothing is saved.
void PopupUpgradeFurniture::CancelUpgrade() {
    if (furnitureToUpgrade)
        furnitureToUpgrade = FurnitureManager::Instance()->SwitchFurnitureID(furnitureToUpgrade->typeID, currVersion);
    Close();
}

void PopupUpgradeFurniture::ActionAfterClose() {
    if (hasTask) {
        // With a task the step decides what follows, and this popup saves nothing itself, even if
        // the step has expired.
        if (auto step = taskRef.lock()) {
            if (confirmed)
                step->UpgradeTransition(false);
            else
                step->CancelUpgrade();
        }
    } else if (confirmed && furnitureToUpgrade) {
        auto* manager = FurnitureManager::Instance();
        manager->SetFurnitureToDict(*furnitureToUpgrade);
        manager->SaveAllFurnitureVersions();
    }
    // Runs for every outcome, so the long-press detector is released after a cancel too.
    if (clickChecker) clickChecker->SetChangeInProgress(false);
    if (furnitureToUpgrade) furnitureToUpgrade->EndIdleSelectionAnimation();
}

}  // namespace Tansy
