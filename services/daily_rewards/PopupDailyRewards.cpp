/*
 * Builds the week's cakes from the daily rewards table and plays today's claim. OnInitialized
 * creates the tiles and marks earlier days with the claim button locked, OnShow collects today's
 * tiles and unlocks it, and the button starts Claim, which sends the tiles flying and closes the
 * popup. The steps share currentDayInWeek and tempCookieReward, so they depend on that order.
 */
#include "services/daily_rewards/PopupDailyRewards.h"

#include "chain/WGameSettings.h"
#include "engine/anim/Animation.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/widgets/ItemLerper2.h"
#include "services/daily_rewards/DailyCookie.h"

namespace Tansy::Popups {


void PopupDailyRewards::PlayOnSlotParent(int day, const std::string& clip) {
    // Days count from 1 and the slots from 0. A day out of range, an empty slot or a missing
    // animation is skipped without an error.
    if (day < 1 || day > static_cast<int>(cakeDays.size())) return;
    auto& slot = cakeDays[static_cast<size_t>(day - 1)];
    if (!slot || !slot->transform()->parent()) return;
    if (auto* anim = slot->transform()->parent()->GetComponent<engine::Animation>()) anim->Play(clip);
}

void PopupDailyRewards::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    const int* day = ParamAt<int>(param, 0);
    // A missing parameter, 0 or 8 all fall back to day 1, so later code can rely on 1 to 7.
    currentDayInWeek = day && *day >= 1 && *day <= numOfDayInWeek ? *day : 1;
    if (!day || *day != currentDayInWeek) engine::Log::Error("PopupDailyRewards: no calendar day 1 to 7 given; day 1 shows");

    cakeRewards.assign(cakeDays.size(), {});
    for (size_t i = 0; i < cakeDays.size(); ++i) {
        if (!cakeDays[i]) continue;
        // Slot 0 looks up key 1; a day without an entry keeps an empty cake.
        auto rewards = WGameSettings::DailyRewardsList.find(static_cast<int>(i) + 1);
        if (rewards == WGameSettings::DailyRewardsList.end()) continue;
        for (const Reward& reward : rewards->second) {
            engine::GameObject* go = engine::Templates::Instantiate(cookieRewardPrefab, cakeDays[i]->transform());
            auto* cookie = go ? go->GetComponent<DailyCookie>() : nullptr;
            if (!cookie) continue;
            go->transform()->localPosition = {0, 0, 0};
            cookie->SetupReward(reward);
            cakeRewards[i].emplace_back(cookie);
        }
    }
    // Today is left out: on day 3 only days 1 and 2 play the collected clip.
    for (int d = 1; d < currentDayInWeek; ++d) PlayOnSlotParent(d, "DailyRewardCollected");
    // Stays locked until OnShow has gathered the tiles that a claim sends off.
    if (claimButton) claimButton->SetInteractable(false);
}

void PopupDailyRewards::OnShow(const PopupParams& param) {
    Popup::OnShow(param);
    PlayOnSlotParent(currentDayInWeek, "NewDayUnlock");
    tempCookieReward.clear();
    if (currentDayInWeek <= static_cast<int>(cakeDays.size()))
        if (auto& slot = cakeDays[static_cast<size_t>(currentDayInWeek - 1)])
            for (DailyCookie* cookie : slot->GetComponentsInChildren<DailyCookie>(false)) tempCookieReward.emplace_back(cookie);
    if (claimButton) claimButton->SetInteractable(true);
}

void PopupDailyRewards::ClaimRewards() { StartRoutine(Claim()); }

engine::Routine PopupDailyRewards::Claim() {
    // Locked first, so a second press cannot start another Claim while this one waits.
    if (claimButton) claimButton->SetInteractable(false);
    // Day 7's cake can have a vertical layout, which would rearrange the remaining tiles as each
    // one leaves.
    if (currentDayInWeek == numOfDayInWeek && cakeDays.size() >= 7 && cakeDays[6])
        if (auto* layout = cakeDays[6]->GetComponent<engine::VerticalLayoutGroup>()) layout->SetEnabled(false);

    bool first = true;
    // A copy, because the loop waits between tiles and OnShow clears the member list.
    auto tiles = tempCookieReward;
    for (auto& cookie : tiles) {
        if (!cookie) continue;
        // Moved from the slot to the popup itself, so the clip played below on the slot's parent
        // does not carry the tile along.
        cookie->transform()->SetParent(transform(), true);
        if (cookie->lerp) {
            // Added before the flight starts, so the arrival cannot be missed.
            if (first) cookie->lerp->OnLerpEnd.AddListener(Closer());
            cookie->lerp->ItemLerp();
        }
        first = false;
        co_await engine::Wait::Seconds(0.01f);
    }
    PlayOnSlotParent(currentDayInWeek, "RewardClaimm");
    overrideAnimation = true;
    co_await engine::Wait::Seconds(0.7f);
    // Stays 0 when there is no animation or the clip does not play; Close then follows without a
    // further hide time.
    float hide = 0;
    if (auto* anim = GetComponent<engine::Animation>()) {
        if (anim->Play("DefaultPopupHide")) hide = anim->GetClip("DefaultPopupHide")->length;
    }
    // Closed by the first tile's arrival; a tile with nowhere to fly still lets the popup go.
    co_await engine::Wait::Seconds(hide);
    Close();
}

// Refreshes the map's counters for the rewards granted earlier, including kinds whose tiles do not
// refresh them on landing.
void PopupDailyRewards::ActionAfterClose() { MapHudLink::UpdateCollectables(); }

}  // namespace Tansy::Popups
