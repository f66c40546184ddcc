#include "story/tablet/TaskTabletItem.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/widgets/ItemLerper2.h"
#include "home/HomeApi.h"
#include "story/tablet/TaskTablet.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy {

void TaskTabletItem::SetInfo(const TaskSaveInfo& info, TaskTablet* tablet) {
    saveInfo = info;
    taskTablet = tablet;
    auto* tasks = TaskSystemController::Instance();
    if (!tasks || !tasks->currentDay || !tasks->currentDay->TaskAt(info.id)) return;
    task = tasks->currentDay->taskList[static_cast<size_t>(info.id)];
    const int total = static_cast<int>(task->subTasks.size());
    if (total == 0) return;
    const int n = info.GetCompletedSubTaskCount();
    const bool completed = info.IsCompleted();
    const int shown = std::min(completed ? n - 1 : n, total - 1);
    const SubTask& subTask = *task->subTasks[static_cast<size_t>(std::max(shown, 0))];
    if (titleText) titleText->text = Localization::LocalizationManager::Get(subTask.title);
    if (iconImage && !subTask.icon.empty())
        if (auto sprite = engine::Sprite::Load(subTask.icon)) iconImage->sprite = sprite;
    if (!completed) {
        price = subTask.costAmount;
        priceType = subTask.costType;
        if (priceText) priceText->text = std::to_string(price);
    }
    maxSubtasks = total;
    doneSubtasks = std::min(n, total);
    if (subtasksText) subtasksText->gameObject()->SetActive(false);
    if (total >= 2 && !task->HasDelayedTask()) {
        for (int i = 0; i < total; ++i) {
            engine::GameObject* dot = engine::Templates::Instantiate(subtaskIndicatorPrefab, indicatorParent.Get());
            if (!dot || i >= n) continue;
            if (auto* image = dot->GetComponent<engine::Image>()) image->sprite = completedSubtaskSprite;
        }
        if (subtasksText) {
            subtasksText->gameObject()->SetActive(true);
            subtasksText->text = std::to_string(doneSubtasks) + "/" + std::to_string(total);
        }
    }
    if (button) {
        engine::Ref<TaskTabletItem> self(this);
        button->onClick.AddListener([self] {
            if (self) self->BeginTask();
        });
    }
}

void TaskTabletItem::CheckHideButton() {
    if (button) button->gameObject()->SetActive(false);
    if (doneImage) doneImage->SetActive(true);
}

void TaskTabletItem::BeginTask() {
    auto& player = PlayerStatsData::Instance();
    if (player.GetStarsCount() < price) {
        if (auto* popups = Popups::PopupController::Instance())
            popups->ShowPopupOver(player.IsOnboardingActive() ? Popups::PopupType::PopupPlayNoStars
                                                              : Popups::PopupType::PopupPlay);
        return;
    }
    if (taskStarted || !task) return;
    taskStarted = true;
    // A free subtask has no stars to fly; it starts at once rather than waiting for a landing that never
    // comes with the input switched off.
    if (price <= 0) {
        if (taskTablet) taskTablet->SetTaskToStart(task->id);
        return;
    }
    StartRoutine(FlyPrice());
}

engine::Routine TaskTabletItem::FlyPrice() {
    auto* popups = Popups::PopupController::Instance();
    if (popups) popups->ToggleAnimBlock(true);
    auto* home = Home::HomeApi::Get();
    engine::Text* counter = home ? home->StarsCounterText() : nullptr;
    const int stars = PlayerStatsData::Instance().GetStarsCount();
    const int p = price;
    auto landed = std::make_shared<int>(0);
    engine::Ref<TaskTabletItem> self(this);
    engine::Transform* beside = priceTypeImage ? priceTypeImage->transform()->parent() : transform();
    for (int i = 1; i <= p; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(animatedPriceStar, beside);
        auto* star = go ? go->GetComponent<ItemLerper2>() : nullptr;
        if (!star) {
            if (go) engine::Destroy(go);
            ++*landed;
            continue;
        }
        star->_time = 0.9f;
        star->delayAmmount = i >= 2 ? static_cast<float>(i) * 0.066f : 0.0f;
        star->startPosition = go->transform();
        if (counter) go->transform()->SetPosition(counter->transform()->position());
        else if (priceTypeImage) go->transform()->SetPosition(priceTypeImage->transform()->position());
        star->endPosition = priceText ? priceText->transform() : transform();
        if (counter) counter->text = std::to_string(stars - i);
        engine::Ref<engine::GameObject> starObject(go);
        star->OnLerpEnd.AddListener([starObject, landed, p, self, popups] {
            if (starObject) engine::Destroy(starObject.Get());
            if (++*landed < p || !self) return;
            if (self->taskTablet && self->task) self->taskTablet->SetTaskToStart(self->task->id);
            if (auto* controller = Popups::PopupController::Instance()) controller->ToggleAnimBlock(false);
        });
        star->ItemLerp();
    }
    if (*landed >= p) {
        // No star could be made: the purchase still goes through.
        if (taskTablet && task) taskTablet->SetTaskToStart(task->id);
        if (popups) popups->ToggleAnimBlock(false);
    }
    co_return;
}

void TaskTabletItem::StartRemoval() {
    if (!saveInfo.IsCompleted()) return;
    StartRoutine(RemoveRoutine());
}

engine::Routine TaskTabletItem::RemoveRoutine() {
    fading_ = taskItemAnimationComponent && taskItemAnimationComponent->Play("RemoveCompletedTask");
    while (fading_) {
        co_await engine::Wait::FixedTick();
        fading_ = taskItemAnimationComponent && taskItemAnimationComponent->IsPlaying("RemoveCompletedTask");
    }
    engine::Destroy(gameObject());
}

}  // namespace Tansy
