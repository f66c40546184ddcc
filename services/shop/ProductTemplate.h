#pragma once
// One product delivered through the downloadable-content catalogue under the label "shop": it replaces
// the built-in name and contents of its product id for the rest of the run.

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "services/shop/ShopConsts.h"

class ProductTemplate {
public:
    struct Contents {
        ShopConsts::ProductContentItem item = ShopConsts::ProductContentItem::Coin;
        int amount = 0;
        template <class V>
        void Fields(V& v) {
            v("item", item);
            v("amount", amount);
        }
    };

    std::string product_id;
    std::string productName;
    std::vector<Contents> contents;

    template <class V>
    void Fields(V& v) {
        v("product_id", product_id);
        v("productName", productName);
        v("contents", contents);
    }

    // The contents in order, each kind once: a repeated kind keeps its first amount and is logged
    // ("Duplicate key found in bundle "), and a line of an unknown kind or a negative amount is logged
    // and left out, so catalogue data can never take from the player.
    ProductContents GetContentsDict() const;

    // Reads a catalogue asset; false (logged) when it is not a product template with an id.
    static bool FromAsset(const engine::Json& asset, ProductTemplate& out);
};
