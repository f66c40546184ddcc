#pragma once
// The shop: one tile per catalogue product, at first only the five of the player's segment and all
// twelve after the offers tile is pressed; a watch-ad tile that pays 150 coins for a rewarded video
// watched to its end; a loading text while the catalogue is not ready and a no-internet notice when it
// has not come within a few seconds.

#include <utility>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "foundation/popups/Popup.h"
#include "services/shop/ShopConsts.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Tansy {
class UIShopProduct;
}

namespace Tansy::Popups {

// What one tile shows of a product.
struct UIProductData {
    engine::Sprite sprite;
    std::string productId;
    std::string productName;
    std::string productPrice;
    ProductContents productContents;

    explicit UIProductData(const std::string& id);
};

class PopupShop : public Popup {
public:
    static constexpr int kWatchAdCoins = 150;
    static constexpr const char* kWatchAdPlace = "WatchAd_From_Shop";
    static constexpr const char* kAdPlacement = "PopupShop";

    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::CanvasGroup> contentCanvasGroup;
    float contentFadeInDuration = 0.25f;
    std::string smallProductTemplate = "Prefabs/Shop/SmallProduct";
    std::string largeProductTemplate = "Prefabs/Shop/LargeProduct";
    engine::Ref<engine::RectTransform> largeProductsParent;
    engine::Ref<engine::RectTransform> smallProductsParent;
    // Every tile made, in order, with whether its product is in the player's segment.
    std::vector<std::pair<engine::Ref<UIShopProduct>, bool>> instantiatedProducts;
    engine::Ref<engine::RectTransform> offersTransform;
    engine::Ref<engine::Text> offersButtonText;
    engine::Ref<engine::Image> offersButtonImage;
    engine::Sprite moreOffersSprite;
    engine::Sprite lessOffersSprite;
    std::string offersTextFull = "shop_less_offers";      // localised: "Less Offers"
    std::string offersTextMinimized = "shop_more_offers";  // localised: "More Offers"
    engine::Ref<engine::RectTransform> watchAdTransform;
    engine::Ref<engine::ScrollRect> offersScroll;
    bool initialisationSuccess = false;
    float initialisationTimeout = 3;
    engine::Ref<engine::GameObject> loadingTextGO;
    engine::Ref<engine::GameObject> noInternetPopupGO;
    bool isFullShop = false;
    std::vector<engine::Ref<engine::CanvasGroup>> contentItemsList;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("cancelButton", cancelButton);
        v("contentCanvasGroup", contentCanvasGroup);
        v("contentFadeInDuration", contentFadeInDuration);
        v("smallProductTemplate", smallProductTemplate);
        v("largeProductTemplate", largeProductTemplate);
        v("largeProductsParent", largeProductsParent);
        v("smallProductsParent", smallProductsParent);
        v("offersTransform", offersTransform);
        v("offersButtonText", offersButtonText);
        v("offersButtonImage", offersButtonImage);
        v("moreOffersSprite", moreOffersSprite);
        v("lessOffersSprite", lessOffersSprite);
        v("offersTextFull", offersTextFull);
        v("offersTextMinimized", offersTextMinimized);
        v("watchAdTransform", watchAdTransform);
        v("offersScroll", offersScroll);
        v("initialisationTimeout", initialisationTimeout);
        v("loadingTextGO", loadingTextGO);
        v("noInternetPopupGO", noInternetPopupGO);
    }

    void OnInitialized(const PopupParams& param) override;
    void OnShow(const PopupParams& param) override;

    // Builds the tiles, once per popup however often the catalogue reports ready.
    void OnStoreInitialized();
    void ToggleShopMode();
    void UpdateShownProducts();
    void RebuildLayout();
    void ResetContentAlpha();
    // Shows a rewarded video; 150 coins when it was watched to its end.
    void WatchAd();
    void CloseWithFade();

    // The tiles made, in the order they were made (tests and the debug overlay).
    std::vector<UIShopProduct*> Tiles() const;

private:
    engine::Routine InitialisationTimeoutWatch();
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine SequentialFadeIn();
    engine::Routine ResetScroll();
    int Segment() const;

    engine::Connection storeInitialized_;
    bool fadingOut_ = false;
};

}  // namespace Tansy::Popups
