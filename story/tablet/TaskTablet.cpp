#include "story/tablet/TaskTablet.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/tutorials/ClickTutorialComponent.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/HomeApi.h"
#include "story/tablet/TaskTabletItem.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy {

namespace {

void ToggleAllInput(bool on) {
    if (auto* input = HUDInputController::Instance()) input->ToggleInput(HUDInputController::InputZone::All, on);
}

}  // namespace

void TaskTablet::OnInitialized(const Popups::PopupParams& param) {
    Popup::OnInitialized(param);
    taskInfoByTabletItem.clear();
    chosenTask = -1;
    auto& progress = TaskProgressSave::Instance();
    auto& tablet = TaskTabletSave::Instance();

    if (PlayerStatsData::Instance().IsOnboardingActive() && closeButton) closeButton->SetActive(false);
    if (closeButton)
        if (auto* b = closeButton->GetComponent<engine::Button>()) b->onClick.AddListener(Closer());
    bool backgroundCloses = progress.currentDay > 0 || tablet.IsSliderFull();
    if (!backgroundCloses)
        if (const bool* allowed = Popups::ParamAt<bool>(param, 0)) backgroundCloses = *allowed;
    if (faderButton) {
        faderButton->SetInteractable(backgroundCloses);
        faderButton->onClick.AddListener(Closer());
    }

    if (auto* home = Home::HomeApi::Get())
        for (auto& [character, name] : engine::EnumEntries<CharacterType>())
            if (home->HasCharacter(character)) home->ClearLaterList(character);

    auto* tasks = TaskSystemController::Instance();
    const Day* day = tasks ? tasks->currentDay.get() : nullptr;
    for (auto& info : progress.activeTasks) {
        info.activated = true;
        DayTask* task = day ? day->TaskAt(info.id) : nullptr;
        if (!task || info.id == day->startingTask || task->isHidden || task->subTasks.empty()) continue;
        engine::GameObject* go = engine::Templates::Instantiate(taskItemPrefab, itemRoot ? itemRoot.Get() : transform());
        auto* card = go ? go->GetComponent<TaskTabletItem>() : nullptr;
        if (!card) {
            engine::Log::Error("TaskTablet: the card template {} has no TaskTabletItem", taskItemPrefab);
            if (go) engine::Destroy(go);
            continue;
        }
        card->SetInfo(info, this);
        if (info.IsCompleted()) card->CheckHideButton();
        taskInfoByTabletItem.emplace_back(card, info.id);
    }
    for (size_t i = progress.activeTasks.size(); i-- > 0;)
        if (progress.activeTasks[i].IsCompleted()) progress.activeTasks.erase(progress.activeTasks.begin() + static_cast<long>(i));

    if (progress.currentDay == 0 && progress.currentDayTasksCompleted == 2)
        if (auto* tutorials = Tutorials::TutorialManager::Instance())
            tutorials->StartTutorial(Tutorials::TutorialName::TaskTablet2);

    OnTabletInitialized();
    progress.Save(true);
    if (auto* home = Home::HomeApi::Get()) home->RaiseStarsCounter(true);
    ToggleAllInput(false);
}

void TaskTablet::OnShow(const Popups::PopupParams& param) {
    Popup::OnShow(param);
    StartRoutine(CardsRoutine());
    OnTabletShow();
}

engine::Routine TaskTablet::CardsRoutine() {
    bool anyFading = false;
    for (auto& [card, id] : taskInfoByTabletItem) {
        if (!card) continue;
        card->StartRemoval();
        anyFading = anyFading || card->isFading();
    }
    if (anyFading) co_await engine::Wait::Seconds(TaskTabletItem::FadeLength + 0.2f);

    const auto& watched = Tutorials::TutorialSave::Instance();
    if (TaskProgressSave::Instance().currentDay == 0) {
        for (auto& [card, id] : taskInfoByTabletItem) {
            if (!card || !card->button) continue;
            using Tutorials::TutorialName;
            if (id == 1 && !watched.GetIfTutorialWatched(TutorialName::TaskTablet1))
                Tutorials::ClickTutorialComponent::Attach(card->button->gameObject(), TutorialName::TaskTablet1, 1, -1, true);
            if (id == 2 && !watched.GetIfTutorialWatched(TutorialName::TaskTablet2))
                Tutorials::ClickTutorialComponent::Attach(card->button->gameObject(), TutorialName::TaskTablet2, 0, -1, false);
        }
    }
    ToggleAllInput(true);
}

void TaskTablet::ReturnStarCounter() {
    if (auto* home = Home::HomeApi::Get()) home->RaiseStarsCounter(false);
}

void TaskTablet::SetTaskToStart(int taskID) {
    chosenTask = taskID;
    ReturnStarCounter();
    Close();
}

void TaskTablet::ActionAfterClose() {
    ReturnStarCounter();
    // Closed before the cards' routine ended: the input it switched off comes back here.
    ToggleAllInput(true);
    if (chosenTask == -1) return;
    if (auto* tasks = TaskSystemController::Instance()) tasks->StartTask(chosenTask);
}

}  // namespace Tansy
