#include "story/tablet/TabletRewards.h"

#include <cmath>

#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/rewards/RewardManager.h"
#include "foundation/widgets/CustomImageFill.h"
#include "story/tablet/TaskTablet.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy {

namespace {

const std::vector<DayReward>* RewardList() {
    auto* tasks = TaskSystemController::Instance();
    return tasks && tasks->currentDay ? &tasks->currentDay->rewardList : nullptr;
}

}  // namespace

void TabletRewards::Awake() { presents.clear(); }

void TabletRewards::OnEnable() {
    connections_ += TaskTablet::OnTabletInitialized.Connect([this] {
        SetInitialProgress();
        SetCurrentDay();
        SpawnGifts();
    });
    connections_ += TaskTablet::OnTabletShow.Connect([this] { SetProgress(); });
}

void TabletRewards::OnDisable() { connections_.Clear(); }

std::string TabletRewards::GetPercentage(float fill) {
    return std::to_string(static_cast<int>(std::floor(fill * 100.0f + 1e-4f))) + "%";
}

float TabletRewards::RoundPercent(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

std::string TabletRewards::DayLabel(int currentDay) { return "Day " + std::to_string(std::max(currentDay, 0) + 1); }

void TabletRewards::SetFill(float fill) {
    if (progressFill) progressFill->SetFillAmmount(fill);
    if (percentage) percentage->text = GetPercentage(fill);
}

void TabletRewards::SetInitialProgress() { SetFill(TaskTabletSave::Instance().SliderProgress); }

void TabletRewards::SetCurrentDay() {
    if (day) day->text = DayLabel(TaskTabletSave::Instance().CurrentDay);
}

void TabletRewards::SpawnGifts() {
    for (auto& gift : presents)
        if (gift) engine::Destroy(gift.Get());
    presents.clear();
    const auto* rewards = RewardList();
    if (!rewards || !dayProgressBar) return;
    auto corners = dayProgressBar->GetWorldCorners();
    engine::Vector3 start = (corners[0] + corners[1]) * 0.5f;
    engine::Vector3 end = (corners[2] + corners[3]) * 0.5f;
    for (size_t k = static_cast<size_t>(std::max(TaskTabletSave::Instance().PresentsClaimed, 0)); k < rewards->size(); ++k) {
        float at = std::clamp(RoundPercent((*rewards)[k].percentToGiveAt / 100.0f), 0.0f, 1.0f);
        engine::GameObject* gift = engine::Templates::Instantiate(present, dayProgressBar->transform());
        if (!gift) continue;
        gift->transform()->SetPosition(start + (end - start) * at);
        presents.emplace_back(gift);
    }
}

void TabletRewards::SetProgress() { StartRoutine(ProgressRoutine()); }

engine::Routine TabletRewards::ProgressRoutine() {
    auto& tablet = TaskTabletSave::Instance();
    const float start = progressFill ? progressFill->fillAmmount() : tablet.SliderProgress;
    const float target = tablet.DesiredSliderProgress;
    if (std::fabs(start - target) < 1e-5f) co_return;
    tablet.SliderProgress = target;
    tablet.Save(true);

    const auto* rewards = RewardList();
    const int c = tablet.PresentsClaimed;
    std::vector<Reward> granted;
    bool claims = false;
    if (rewards && c >= 0 && c < static_cast<int>(rewards->size()) &&
        target + 1e-6f >= RoundPercent((*rewards)[static_cast<size_t>(c)].percentToGiveAt / 100.0f)) {
        // Saved before it is granted, so a claimed reward is never granted twice.
        claims = true;
        granted = (*rewards)[static_cast<size_t>(c)].rewards;
        tablet.PresentsClaimed += 1;
        tablet.Save(true);
        RewardManager::GivePlayerRewards(granted);
    }
    for (float t = 0; t < lerpProgressDuration; t += engine::Time::deltaTime) {
        SetFill(start + (target - start) * t / lerpProgressDuration);
        co_await engine::Wait::NextFrame();
    }
    SetFill(target);
    if (!claims) co_return;
    engine::Vector3 from{0, 0, 0};
    engine::GameObject* gift = !presents.empty() && presents.front() ? presents.front().Get() : nullptr;
    if (gift) from = gift->transform()->position();
    if (auto* popups = Popups::PopupController::Instance())
        popups->ShowPopupOver(Popups::PopupType::PopupReward,
                              {granted, from, engine::Ref<Popups::Popup>(GetComponent<TaskTablet>())});
    if (gift) engine::Destroy(gift);
    if (!presents.empty()) presents.erase(presents.begin());
}

}  // namespace Tansy
