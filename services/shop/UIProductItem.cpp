/*
 * Fills one content line of a tile, turning the amount into text by the given format.
 */
#include "services/shop/UIProductItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"


std::string UIProductItem::FormatQuantity(int quantity, ProductFormatType format) {
    switch (format) {
        case ProductFormatType::Default: return "x" + std::to_string(quantity);
        case ProductFormatType::Hour: return std::to_string(quantity) + "h";
        // The sign is taken off in long long, because the lowest int has no positive counterpart
        // in int, and put back at the end.
        case ProductFormatType::Coin: {
            // Thousands grouped as the English culture writes them: 100,000.
            std::string digits = std::to_string(quantity < 0 ? -static_cast<long long>(quantity) : quantity);
            std::string out;
            for (size_t i = 0; i < digits.size(); ++i) {
                // A comma goes in where the digits left are a multiple of three: 100000 gets one
                // at i = 3, with three left. The i > 0 test prevents a leading comma.
                if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
                out += digits[i];
            }
            return quantity < 0 ? "-" + out : out;
        }
        case ProductFormatType::None: break;
    }
    return {};
}

void UIProductItem::SetupProductItem(const engine::Sprite& sprite, int quantity, ProductFormatType format) {
    if (sprite && productItemImage) productItemImage->sprite = sprite;
    // The icon is already set by now, so None still allows a new picture.
    if (format == ProductFormatType::None || !productQuantityText) return;
    productQuantityText->text = FormatQuantity(quantity, format);
}
