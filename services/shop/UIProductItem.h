#pragma once
// One content line of a shop tile: its icon and its quantity.

#include <string>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// How a tile writes a quantity.
enum class ProductFormatType { None = 0, Default = 1, Coin = 2, Hour = 3 };
ENGINE_ENUM_NAMES(ProductFormatType, None, Default, Coin, Hour)

class UIProductItem : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }

    engine::Ref<engine::Image> productItemImage;
    engine::Ref<engine::Text> productQuantityText;

    template <class V>
    void Fields(V& v) {
        v("productItemImage", productItemImage);
        v("productQuantityText", productQuantityText);
    }

    // The sprite changes only when one is given.
    void SetupProductItem(const engine::Sprite& sprite, int quantity, ProductFormatType format);

    // "x4", "100,000", "24h"; None gives "" (SetupProductItem then leaves the text).
    static std::string FormatQuantity(int quantity, ProductFormatType format);
};
