#pragma once
// The sprites of the shop's products and of the kinds of their contents; the daily rewards take their
// icons from here too.

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"
#include "services/shop/ShopConsts.h"

class IconsHolder : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<IconsHolder> {
public:
    bool WantsUpdates() const override { return false; }

    engine::Sprite coin, unlimitedLives, plBoosterBomb, plBoosterColorBomb, plBoosterColorMist, igBoosterSmasher,
        igBoosterThunderbolt, igBoosterSuperStorm;
    engine::Sprite bundle1, bundle2, bundle3, bundle4, bundle5, bundle6;
    engine::Sprite coinbundle1, coinbundle2, coinbundle3, coinbundle4, coinbundle5, coinbundle6;

    std::map<ShopConsts::ProductContentItem, engine::Sprite> shopIcons;
    std::map<std::string, engine::Sprite> bundleIcons;

    template <class V>
    void Fields(V& v) {
        v("coin", coin);
        v("unlimitedLives", unlimitedLives);
        v("plBoosterBomb", plBoosterBomb);
        v("plBoosterColorBomb", plBoosterColorBomb);
        v("plBoosterColorMist", plBoosterColorMist);
        v("igBoosterSmasher", igBoosterSmasher);
        v("igBoosterThunderbolt", igBoosterThunderbolt);
        v("igBoosterSuperStorm", igBoosterSuperStorm);
        v("bundle1", bundle1);
        v("bundle2", bundle2);
        v("bundle3", bundle3);
        v("bundle4", bundle4);
        v("bundle5", bundle5);
        v("bundle6", bundle6);
        v("coinbundle1", coinbundle1);
        v("coinbundle2", coinbundle2);
        v("coinbundle3", coinbundle3);
        v("coinbundle4", coinbundle4);
        v("coinbundle5", coinbundle5);
        v("coinbundle6", coinbundle6);
    }

    void Awake() override;
    // Builds the two maps from the sprite fields.
    void BuildMaps();

    // The icon of a content kind, or an empty sprite; safe without an IconsHolder in the scene.
    static engine::Sprite ShopIcon(ShopConsts::ProductContentItem item);
    static engine::Sprite BundleIcon(const std::string& productId);
};
