#pragma once
// Presents rewards its caller has already granted: a present flies in, the reward icons show with their
// amounts, and a tap sends each icon to its counter on the map HUD; the popup closes when the last has
// arrived (at once for an empty list), and then closes the popup that opened it when one was given.
//
// Open parameters: [0] the std::vector<Tansy::Reward> to show, [1] the present's start (an
// engine::Vector3 world position), [2] optionally the calling popup (Popup* or engine::Ref<Popup>).

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/popups/Popup.h"
#include "foundation/rewards/Reward.h"

namespace engine {
class Animation;
class Button;
class RectTransform;
}  // namespace engine
class ItemLerper2;
class WItemLerper;

class PopupReward : public Tansy::Popups::Popup {
public:
    engine::Sprite life, unlimitedLife, gold, stars, bomb, colorMist, colorBomb, smasher, thunderbolt, superstorm;
    engine::Ref<engine::Animation> rewardPopupAnimation;
    std::string rewardImagePrefab = "Prefabs/Rewards/RewardIcon";
    engine::Ref<WItemLerper> presentLerper;
    engine::Ref<engine::RectTransform> rewardsGroup;
    engine::Ref<engine::Button> tapToContinueButton;
    engine::Vector3 presentStartingPosition{0, 0, 0};
    engine::Ref<Tansy::Popups::Popup> calledFrom;
    std::vector<Tansy::Reward> rewardsList;
    std::vector<engine::Ref<ItemLerper2>> rewardIconsOnScreen;
    int counter = 0;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("life", life);
        v("unlimitedLife", unlimitedLife);
        v("gold", gold);
        v("stars", stars);
        v("bomb", bomb);
        v("colorMist", colorMist);
        v("colorBomb", colorBomb);
        v("smasher", smasher);
        v("thunderbolt", thunderbolt);
        v("superstorm", superstorm);
        v("rewardPopupAnimation", rewardPopupAnimation);
        v("rewardImagePrefab", rewardImagePrefab);
        v("presentLerper", presentLerper);
        v("rewardsGroup", rewardsGroup);
        v("tapToContinueButton", tapToContinueButton);
    }

    void OnInitialized(const Tansy::Popups::PopupParams& param) override;
    void OnShow(const Tansy::Popups::PopupParams& param) override;
    void ActionAfterClose() override;

    engine::Sprite GetRewardImage(Tansy::ConsumableType type) const;
    // The end of an icon's flight.
    void KilllRewardIcon(engine::GameObject* icon);
    void TapToContinue();
};
