/*
 * Announces unlocked tasks as cards. OnInitialized builds a card for each task that has a subtask,
 * then OnShow starts a chain of routines: ShowCards, StartCountdown, ShowOut. In the dialogue look
 * the popup closes as soon as the cards begin to play out; otherwise they fly to the tablet button
 * and the first card's landing closes it. ShowOut and CloseOnce each keep a flag, so of several
 * triggers only the first takes effect.
 */
#include "story/popups/PopupNewTask.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/widgets/WItemLerper.h"
#include "home/HomeApi.h"
#include "story/tasks/Day.h"

namespace Tansy {

void PopupNewTaskItem::SetImage(const std::string& text, const std::string& spritePath) {
    if (taskTitle) taskTitle->text = text;
    if (taskImage && !spritePath.empty())
        if (auto sprite = engine::Sprite::Load(spritePath)) taskImage->sprite = sprite;
}

void PopupNewTask::OnInitialized(const Popups::PopupParams& param) {
    Popup::OnInitialized(param);
    auto* home = Home::HomeApi::Get();
    if (home) {
        home->SetTopHudIsActive(true, true);
        home->SetBottomHudIsActive(true, true);
    }
    const auto* tasks = Popups::ParamAt<std::vector<std::shared_ptr<DayTask>>>(param, 0);
    if (const auto* callback = Popups::ParamAt<std::function<void()>>(param, 1)) closeCallback = *callback;
    if (const bool* dialogue = Popups::ParamAt<bool>(param, 2)) fromDialogue = *dialogue;
    newTaskList.clear();
    engine::Transform* root = fromDialogue ? newTasksRootRight.Get() : newTasksRootLeft.Get();
    if (!root) root = transform();
    engine::Ref<PopupNewTask> self(this);
    if (tasks && itemPrefab) {
        for (auto& task : *tasks) {
            // Title and icon both come from the first subtask, so a task without one gets no card.
            // If no card results, ShowOut closes the popup itself.
            if (!task || task->subTasks.empty()) continue;
            engine::GameObject* go = engine::Instantiate(itemPrefab->gameObject(), root);
            auto* card = go ? go->GetComponent<PopupNewTaskItem>() : nullptr;
            if (!card) continue;
            go->SetActive(true);
            const SubTask& first = *task->subTasks.front();
            card->SetImage(Localization::LocalizationManager::Get(first.title), first.icon);
            // Read before the card is added, so it is true for card 0 alone. ShowOut launches the
            // cards from last to first, which makes card 0 the last to leave and its landing the
            // cue to close.
            const bool firstCard = newTaskList.empty();
            if (card->taskLerper) {
                if (home && home->TabletButton()) card->taskLerper->endPosition = home->TabletButton()->transform();
                card->taskLerper->OnLerpEnd.AddListener([self, firstCard] {
                    if (auto* h = Home::HomeApi::Get()) h->ShakeTabletIcon();
                    if (firstCard && self) self->CloseOnce();
                });
            }
            newTaskList.emplace_back(card);
        }
    }
    if (itemPrefab) itemPrefab->gameObject()->SetActive(false);
    if (blockerButton) blockerButton->SetInteractable(false);
}

void PopupNewTask::OnShow(const Popups::PopupParams& param) {
    StartRoutine(ShowCards());
    Popup::OnShow(param);
}

// With three cards the clips start at about 0.15, 0.30 and 0.45 s, and the countdown follows 1.3 s
// after the last, at about 1.75 s.
engine::Routine PopupNewTask::ShowCards() {
    const std::string clip = fromDialogue ? "NewTaskDialogueIn" : "NewTaskCardIn";
    for (auto& card : newTaskList) {
        co_await engine::Wait::Seconds(0.15f);
        if (card && card->animationComponent) card->animationComponent->Play(clip);
    }
    co_await engine::Wait::Seconds(1.3f);
    StartRoutine(StartCountdown());
}

engine::Routine PopupNewTask::StartCountdown() {
    if (blockerButton) blockerButton->SetInteractable(true);
    co_await engine::Wait::Seconds(2.0f);
    if (blockerButton) blockerButton->SetInteractable(false);
    StartRoutine(ShowOut());
}

engine::Routine PopupNewTask::ShowOut() {
    // Both the countdown and StartCorutine can start this routine; the flag ends a second start at
    // once, so no clip or flight is repeated.
    if (outStarted_) co_return;
    outStarted_ = true;
    const std::string clip = fromDialogue ? "NewTaskDialogueOut" : "NewTaskCardOut";
    if (blockerButton) blockerButton->SetInteractable(false);
    if (newTaskList.empty()) CloseOnce();
    for (size_t i = newTaskList.size(); i-- > 0;) {
        auto& card = newTaskList[i];
        if (card && card->animationComponent) card->animationComponent->Play(clip);
        if (fromDialogue) {
            CloseOnce();
        } else if (card && card->taskLerper) {
            card->taskLerper->ItemLerp();
        } else if (i == 0) {
            CloseOnce();  // nothing to fly: the popup still closes
        }
        co_await engine::Wait::Seconds(0.15f);
    }
}

void PopupNewTask::CloseOnce() {
    if (closing_) return;
    closing_ = true;
    Close();
}

void PopupNewTask::StartCorutine(const std::string& name) {
    if (name == "ShowCards") StartRoutine(ShowCards());
    else if (name == "StartCountdown") StartRoutine(StartCountdown());
    else if (name == "ShowOut") StartRoutine(ShowOut());
    else engine::Log::Error("PopupNewTask: no routine named \"{}\"", name);
}

void PopupNewTask::ActionAfterClose() {
    if (closeCallback) {
        // Moved out and cleared before the call, so the callback runs once even if it leads back
        // here.
        auto callback = std::move(closeCallback);
        closeCallback = nullptr;
        callback();
    }
}

}  // namespace Tansy
