#pragma once
// One shop tile: the product's picture, name and price, its coin line and its other content lines two
// to a row. Its price button buys the product.

#include <string>

#include "engine/Engine.h"
#include "services/shop/ShopConsts.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine
class UIProductItem;

namespace Tansy {

namespace Popups {
struct UIProductData;
}

class UIShopProduct : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }

    std::string productId;
    std::string productName;
    engine::Ref<engine::Image> productImage;
    engine::Ref<engine::Text> productNameText;  // may be absent
    engine::Ref<engine::Text> productPriceText;
    engine::Ref<UIProductItem> coinProduct;
    bool hasOnlyCoins = false;
    engine::Ref<engine::RectTransform> verticalItemLayout;
    std::string productGridTemplate = "Prefabs/Shop/ProductGridRow";
    std::string uiProductItemTemplate = "Prefabs/Shop/ProductItem";

    template <class V>
    void Fields(V& v) {
        v("productImage", productImage);
        v("productNameText", productNameText);
        v("productPriceText", productPriceText);
        v("coinProduct", coinProduct);
        v("hasOnlyCoins", hasOnlyCoins);
        v("verticalItemLayout", verticalItemLayout);
        v("productGridTemplate", productGridTemplate);
        v("uiProductItemTemplate", uiProductItemTemplate);
    }

    void SetupProduct(const Popups::UIProductData& productData);
    // Bound to the price button.
    void PurchaseItem();
};

}  // namespace Tansy
