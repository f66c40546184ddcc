/*
 * Fills one reward tile from a Reward: the kind picks the icon through IconOf and the flight's
 * destination through TargetOf, and the amount decides whether a label shows. SetupReward only
 * prepares the flight; the popup starts it when the player claims.
 */
#include "services/daily_rewards/DailyCookie.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/widgets/ItemLerper2.h"
#include "services/shop/IconsHolder.h"


namespace {
using Tansy::ConsumableType;
using Item = ShopConsts::ProductContentItem;

// The icon of a reward kind (none for stars).
bool IconOf(ConsumableType type, Item& item) {
    // Without a default case, compilers that warn about unhandled enum values can point out a
    // newly added kind; the return after the switch covers values outside the list.
    switch (type) {
        case ConsumableType::gold: item = Item::Coin; return true;
        case ConsumableType::life:
        case ConsumableType::unlimitedLives: item = Item::UnlimitedLives; return true;
        case ConsumableType::Bomb: item = Item::Bomb; return true;
        case ConsumableType::ColorMist: item = Item::ColorMist; return true;
        case ConsumableType::ColorBomb: item = Item::RainbowBomb; return true;
        case ConsumableType::Smasher: item = Item::Smasher; return true;
        case ConsumableType::Thunderbolt: item = Item::Thunderbolt; return true;
        case ConsumableType::Superstorm: item = Item::Superstorm; return true;
        case ConsumableType::star: return false;
    }
    return false;
}

// The map HUD's counter the reward flies to; null without a map HUD or for stars.
engine::Text* TargetOf(ConsumableType type) {
    auto* hud = Tansy::MapHudLink::Get();
    if (!hud) return nullptr;
    switch (type) {
        case ConsumableType::gold: return hud->GoldText();
        case ConsumableType::life:
        case ConsumableType::unlimitedLives: return hud->LivesText();
        case ConsumableType::star: return nullptr;
        // The boosters have no case of their own, so they fly to the current level's number.
        default: return hud->CurrentLevelNumberText();
    }
}
}  // namespace

void DailyCookie::SetupReward(const Tansy::Reward& rew) {
    rewardType = rew.type;
    if (rewrdAmmount) rewrdAmmount->gameObject()->SetActive(false);
    Item item{};
    // The item is meaningful only when IconOf returns true; for stars the prefab's own sprite
    // stays.
    if (rewrdIcon && IconOf(rew.type, item)) rewrdIcon->sprite = IconsHolder::ShopIcon(item);
    if (lerp) {
        // Without a target the end position keeps the value it already had.
        if (engine::Text* target = TargetOf(rew.type)) lerp->endPosition = target->transform();
        // Gold refreshes the counters as it lands; other kinds wait for the popup's refresh on
        // closing. Each call adds a listener, so set up a tile once.
        if (rew.type == ConsumableType::gold) lerp->OnLerpEnd.AddListener([] { Tansy::MapHudLink::UpdateCollectables(); });
    }
    // An amount of 3 shows "x3"; an amount of 1 leaves the label hidden.
    if (rew.amount >= 2 && rewrdAmmount) {
        rewrdAmmount->gameObject()->SetActive(true);
        rewrdAmmount->text = "x" + std::to_string(rew.amount);
    }
}
