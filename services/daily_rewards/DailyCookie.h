#pragma once
// One reward tile of the daily calendar: the reward's icon, its amount from 2 on, and its flight to the
// map HUD's counter when the day is claimed.

#include <string>

#include "engine/Engine.h"
#include "foundation/rewards/Reward.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ItemLerper2;

class DailyCookie : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }

    std::string dayNumber;
    Tansy::ConsumableType rewardType = Tansy::ConsumableType::gold;
    engine::Ref<engine::Image> rewrdIcon;
    engine::Ref<ItemLerper2> lerp;
    engine::Ref<engine::Text> rewrdAmmount;

    template <class V>
    void Fields(V& v) {
        v("dayNumber", dayNumber);
        v("rewrdIcon", rewrdIcon);
        v("lerp", lerp);
        v("rewrdAmmount", rewrdAmmount);
    }

    void SetupReward(const Tansy::Reward& rew);
};
