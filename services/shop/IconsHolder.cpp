/*
 * Serves icons from two lookup tables held by one persistent instance. Awake fills them through
 * BuildMaps, and the static lookups reach them through Instance(), answering with an empty sprite
 * when there is no instance or no entry.
 */
#include "services/shop/IconsHolder.h"


void IconsHolder::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    // A duplicate that did not become the instance stops here, as the lookups never read its maps.
    if (!IsInstance()) return;
    BuildMaps();
}

void IconsHolder::BuildMaps() {
    using Item = ShopConsts::ProductContentItem;
    // The maps hold copies, so a sprite field assigned later shows up only after BuildMaps runs
    // again. RainbowBomb takes its icon from plBoosterColorBomb.
    shopIcons = {{Item::Coin, coin},
                 {Item::UnlimitedLives, unlimitedLives},
                 {Item::Bomb, plBoosterBomb},
                 {Item::ColorMist, plBoosterColorMist},
                 {Item::RainbowBomb, plBoosterColorBomb},
                 {Item::Smasher, igBoosterSmasher},
                 {Item::Thunderbolt, igBoosterThunderbolt},
                 {Item::Superstorm, igBoosterSuperStorm}};
    bundleIcons = {{"mbundle_1", bundle1},   {"mbundle_2", bundle2},   {"mbundle_3", bundle3},
                   {"mbundle_4", bundle4},   {"mbundle_5", bundle5},   {"mbundle_6", bundle6},
                   {"mcoins_1", coinbundle1}, {"mcoins_2", coinbundle2}, {"mcoins_3", coinbundle3},
                   {"mcoins_4", coinbundle4}, {"mcoins_5", coinbundle5}, {"mcoins_6", coinbundle6}};
}

engine::Sprite IconsHolder::ShopIcon(ShopConsts::ProductContentItem item) {
    IconsHolder* holder = Instance();
    if (!holder) return {};
    auto it = holder->shopIcons.find(item);
    return it == holder->shopIcons.end() ? engine::Sprite() : it->second;
}

engine::Sprite IconsHolder::BundleIcon(const std::string& productId) {
    IconsHolder* holder = Instance();
    if (!holder) return {};
    // The id must match a key exactly: "mcoins_3" gives coinbundle3. Using find keeps unknown ids
    // from being inserted.
    auto it = holder->bundleIcons.find(productId);
    return it == holder->bundleIcons.end() ? engine::Sprite() : it->second;
}
