#pragma once
// The seven-day calendar: a cake per day with its reward tiles, the days already collected marked, and
// a claim button that flies today's tiles to the map HUD and closes the popup when the first arrives.
// The rewards were granted before it opened; it only shows them.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class DailyCookie;

namespace Tansy::Popups {

class PopupDailyRewards : public Popup {
public:
    static constexpr int numOfDayInWeek = 7;

    engine::Ref<engine::Button> claimButton;
    std::string cookieRewardPrefab = "Prefabs/DailyRewards/DailyCookie";
    std::vector<engine::Ref<engine::RectTransform>> cakeDays;  // day 1 first
    std::vector<std::vector<engine::Ref<DailyCookie>>> cakeRewards;
    std::vector<engine::Ref<DailyCookie>> tempCookieReward;
    int currentDayInWeek = 1;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("claimButton", claimButton);
        v("cookieRewardPrefab", cookieRewardPrefab);
        v("cakeDays", cakeDays);
    }

    // param[0]: the calendar day, 1 to 7 (another value shows day 1).
    void OnInitialized(const PopupParams& param) override;
    void OnShow(const PopupParams& param) override;
    void ActionAfterClose() override;

    // Bound to the claim button.
    void ClaimRewards();

private:
    engine::Routine Claim();
    void PlayOnSlotParent(int day, const std::string& clip);
};

}  // namespace Tansy::Popups
