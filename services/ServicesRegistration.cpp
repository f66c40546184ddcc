/*
 * Ties text names to the service layer's component classes and to the methods that UI events can
 * name, using the engine's two registries. No component is created here; the function only fills
 * the registries. Each component name is the class name without its namespace, and each UI name is
 * the bare method name, with the class given by the member pointer.
 */
#include "services/ServicesRegistration.h"

#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "foundation/widgets/ItemLerper2.h"
#include "foundation/widgets/WItemLerper.h"
#include "services/ads/AdsController.h"
#include "services/daily_rewards/DailyCookie.h"
#include "services/daily_rewards/DailyRewardsController.h"
#include "services/daily_rewards/PopupDailyRewards.h"
#include "services/notifications/SingletonNotificationManager.h"
#include "services/popups/PopupReward.h"
#include "services/popups/PopupZeroLives.h"
#include "services/shop/IconsHolder.h"
#include "services/shop/PopupShop.h"
#include "services/shop/ShopServiceLink.h"
#include "services/shop/UIProductItem.h"
#include "services/shop/UIShopProduct.h"
#include "services/social/FacebookController.h"

namespace Tansy {

void RegisterServicesComponents() {
    using engine::ComponentRegistry;
    using engine::UiMethods;

    // ads
    ComponentRegistry::Register<AdsController>("AdsController");
    // daily rewards
    ComponentRegistry::Register<DailyRewards::DailyRewardsController>("DailyRewardsController");
    // The class sits in Popups while its controller sits in DailyRewards; the registered text
    // shows neither, so moving a class between namespaces leaves its name as it is.
    ComponentRegistry::Register<Popups::PopupDailyRewards>("PopupDailyRewards");
    ComponentRegistry::Register<DailyCookie>("DailyCookie");
    // The compiler checks the member pointer but not the text beside it. The method must also stay
    // accessible to this free function.
    UiMethods::Register("ClaimRewards", &Popups::PopupDailyRewards::ClaimRewards);
    // notifications
    ComponentRegistry::Register<Notifications::SingletonNotificationManager>("SingletonNotificationManager");
    // lives and rewards
    ComponentRegistry::Register<PopupZeroLives>("PopupZeroLives");
    ComponentRegistry::Register<PopupReward>("PopupReward");
    UiMethods::Register("RefillLives", &PopupZeroLives::RefillLives);
    // The triple l is in both the text and the method's name; renaming the method does not change
    // the text.
    UiMethods::Register("KilllRewardIcon", &PopupReward::KilllRewardIcon);
    // shop
    ComponentRegistry::Register<IconsHolder>("IconsHolder");
    ComponentRegistry::Register<ShopServiceLink>("ShopServiceLink");
    ComponentRegistry::Register<Popups::PopupShop>("PopupShop");
    ComponentRegistry::Register<UIShopProduct>("UIShopProduct");
    ComponentRegistry::Register<UIProductItem>("UIProductItem");
    UiMethods::Register("ToggleShopMode", &Popups::PopupShop::ToggleShopMode);
    UiMethods::Register("WatchAd", &Popups::PopupShop::WatchAd);
    UiMethods::Register("CloseWithFade", &Popups::PopupShop::CloseWithFade);
    // This one belongs to UIShopProduct, not to PopupShop like the three above.
    UiMethods::Register("PurchaseItem", &UIShopProduct::PurchaseItem);
    // social login
    ComponentRegistry::Register<FacebookController>("FacebookController");
}

}  // namespace Tansy
