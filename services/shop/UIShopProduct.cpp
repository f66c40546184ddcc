/*
 * Fills a shop tile from the product data it is given and passes a press of the price button to
 * ShopController. SetupProduct stores the id that PurchaseItem later buys, so it has to run first.
 * It adds rows without removing earlier ones, so it expects a fresh tile.
 */
#include "services/shop/UIShopProduct.h"

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "foundation/localization/LocalizationManager.h"
#include "services/shop/IconsHolder.h"
#include "services/shop/PopupShop.h"
#include "services/shop/ShopController.h"
#include "services/shop/UIProductItem.h"

namespace Tansy {


void UIShopProduct::SetupProduct(const Popups::UIProductData& productData) {
    using Item = ShopConsts::ProductContentItem;
    productId = productData.productId;
    productName = productData.productName;
    if (productImage && productData.sprite) productImage->sprite = productData.sprite;
    // A catalogue name that is a text key shows its translation; any other name shows as it is.
    if (productNameText) productNameText->text = Localization::LocalizationManager::Get(productData.productName);
    if (productPriceText) productPriceText->text = productData.productPrice;

    // Takes the first coin line; a product without one shows 0.
    auto coinAmount = [&] {
        for (const auto& [item, amount] : productData.productContents)
            if (item == Item::Coin) return amount;
        return 0;
    };
    if (hasOnlyCoins) {
        if (coinProduct) coinProduct->SetupProductItem({}, coinAmount(), ProductFormatType::Coin);
        return;
    }
    int count = 0;
    engine::GameObject* row = nullptr;
    for (const auto& [item, amount] : productData.productContents) {
        // Coins go to the tile's fixed coin line and are not counted, so they take no place in the
        // rows.
        if (item == Item::Coin) {
            if (coinProduct) coinProduct->SetupProductItem({}, amount, ProductFormatType::Coin);
            continue;
        }
        // An even count opens a new row. The four boosters of mbundle_6 open rows at counts 0 and
        // 2, giving two rows of two.
        if (count % 2 == 0) {
            row = engine::Templates::Instantiate(productGridTemplate,
                                                 verticalItemLayout ? verticalItemLayout->transform() : transform());
            if (row) row->SetActive(true);
        }
        // Counted before the row is checked, so when a row cannot be made both of its items are
        // skipped and the next pair starts a row of its own.
        ++count;
        if (!row) continue;
        engine::GameObject* line = engine::Templates::Instantiate(uiProductItemTemplate, row->transform());
        auto* itemView = line ? line->GetComponent<UIProductItem>() : nullptr;
        if (!itemView) continue;
        line->SetActive(true);
        itemView->SetupProductItem(IconsHolder::ShopIcon(item), amount,
                                   item == Item::UnlimitedLives ? ProductFormatType::Hour : ProductFormatType::Default);
    }
}

void UIShopProduct::PurchaseItem() {
    // The id is empty until SetupProduct has run, and a press then does nothing.
    if (productId.empty()) return;
    ShopController::Instance().PurchaseProduct(productId);
}

}  // namespace Tansy
