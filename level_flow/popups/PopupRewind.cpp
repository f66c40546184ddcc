/*
 * Sells a continue for coins or a rewarded video while the level is held paused. Rewind and
 * WatchAd both end by setting resumed_, starting the chain rewind and closing; the cancel, close
 * and fader paths set playerCanceled instead. ActionAfterClose reads that flag to choose between
 * resuming the level and declining the continue. The two flags exclude each other: once resumed_
 * is set, no path here marks the offer as declined.
 */
#include "level_flow/popups/PopupRewind.h"

#include "chain/WChain.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/LevelPause.h"
#include "foundation/scenes/ServiceLinks.h"
#include "level_flow/WEndLevel.h"
#include "shooter/BoosterManager.h"

namespace Tansy {

using GameLogic::Booster;
using GameLogic::BoosterManager;

std::vector<Booster> PopupRewind::BonusBoosters(int count) {
    const auto& table = WGameSettings::boosterRewindRewards;
    if (auto it = table.find(count); it != table.end()) return it->second;
    // Assumes the keys run from 1 without gaps, so that the size equals the last key. With lists
    // for 1 to 3, a count of 5 exceeds the size 3 and gets the list of 3, while a count of 0
    // matches nothing and gets no boosters.
    if (!table.empty() && count > static_cast<int>(table.size())) return table.rbegin()->second;
    return {};
}

void PopupRewind::OnInitialized(const Popups::PopupParams& param) {
    Popup::OnInitialized(param);
    LevelPause::Hold(this);
    if (const int* c = Popups::ParamAt<int>(param, 0)) cost_ = *c;
    if (const int* n = Popups::ParamAt<int>(param, 1)) count_ = *n;
    if (!rewindRewards.empty()) {
        // Negative counts are raised to 0 before the cast, which would otherwise wrap to a huge
        // index. With three groups, count 1 shows index 1 and count 5 shows index 2, the last.
        const size_t shown = std::min(static_cast<size_t>(std::max(count_, 0)), rewindRewards.size() - 1);
        for (size_t i = 0; i < rewindRewards.size(); ++i)
            if (auto& group = rewindRewards[i].parentGO) group->SetActive(i == shown);
    }
    bonus_ = BonusBoosters(count_);
    auto* video = Services::ServiceLinks::RewardedVideo();
    if (watchAdsButton)
        watchAdsButton->gameObject()->SetActive(count_ == 0 && video && video->IsRewardedVideoAvailable());
    if (costText) costText->text = std::to_string(cost_);
    if (rewindButton) rewindButton->onClick.AddListener([this] { Rewind(); });
    if (watchAdsButton) watchAdsButton->onClick.AddListener([this] { WatchAd(); });
    if (cancelButton) cancelButton->onClick.AddListener([this] { Cancel(); });
}

void PopupRewind::Rewind() {
    if (isClosing || resumed_) return;
    auto& player = PlayerStatsData::Instance();
    if (player.AddGold(-cost_, "Rewind") != GoldChangeStatus::OK) {
        // The offer stays open, so the player can buy coins and press again.
        if (auto* popups = Popups::PopupController::Instance())
            popups->ShowPopupOver(Popups::PopupType::PopupShop);
        return;
    }
    // Set after the payment went through, so a refused payment leaves the buttons working, and a
    // second press after success cannot charge again.
    resumed_ = true;
    WEndLevel::coinsSpentInLevel += cost_;
    if (WMain* main = WMain::Instance()) main->StartRewind();
    for (Booster booster : bonus_) BoosterManager::UpdateBoosterAmount(booster, 1);
    Close();
    RewindAnalyticEvent(cost_, false, count_);
}

void PopupRewind::WatchAd() {
    if (isClosing || resumed_) return;
    auto* video = Services::ServiceLinks::RewardedVideo();
    if (!video) return;
    // The video may finish after the popup has gone, so the callback holds a reference it can test
    // instead of the bare this pointer.
    engine::Ref<PopupRewind> self(this);
    video->ShowRewardVideo(
        [self](bool rewarded) {
            // A video closed early pays nothing: the offer stays open.
            PopupRewind* popup = self.Get();
            if (!rewarded || !popup || popup->isClosing || popup->resumed_) return;
            popup->resumed_ = true;
            if (WMain* main = WMain::Instance()) main->StartRewind();
            popup->Close();
            popup->RewindAnalyticEvent(0, true, popup->count_);
        },
        "PopupRewind");
}

void PopupRewind::Cancel() {
    if (isClosing || resumed_) return;
    playerCanceled = true;
    Close();
}

void PopupRewind::CloseButtonAction() {
    if (!resumed_) playerCanceled = true;
}

void PopupRewind::FaderPressedOnAction() { CloseButtonAction(); }

void PopupRewind::ActionAfterClose() {
    LevelPause::Release(this);
    // The pause is released first, then the outcome is applied: a paid or watched continue
    // prepares the end-of-level logic again, a declined one lets the loss proceed.
    if (!playerCanceled) {
        WEndLevel::Initialize();
        return;
    }
    WEndLevel::DeclineContinue();
}

void PopupRewind::OnDestroy() {
    if (LevelPause::IsHeldBy(this)) LevelPause::Release(this);
}

void PopupRewind::RewindAnalyticEvent(int goldUsed, bool isAdWatched, int rewindCount) {
    using Analytics::EventParameter;
    if (auto* analytics = Analytics::AnalyticsController::Instance())
        analytics->AddEvent("LevelRewound", std::vector<EventParameter>{
                                                EventParameter("goldUsed", goldUsed),
                                                EventParameter("isAdWatched", isAdWatched),
                                                EventParameter("countInLevel", rewindCount),
                                                EventParameter("level", PlayerStatsData::Instance().GetNextLevelToPlay()),
                                            });
}

}  // namespace Tansy
