/*
 * Turns catalogue JSON into a product template, and the template's raw content lines into a
 * filtered list. FromAsset checks only that the asset parses and has an id; the lines themselves
 * are checked in GetContentsDict.
 */
#include "services/shop/ProductTemplate.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
bool IsKnownKind(ShopConsts::ProductContentItem item) {
    const auto& entries = engine::EnumEntries<ShopConsts::ProductContentItem>();
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == item; });
}
}  // namespace

ProductContents ProductTemplate::GetContentsDict() const {
    ProductContents dict;
    for (const Contents& line : contents) {
        // An amount of 0 passes; only negative ones are dropped.
        if (!IsKnownKind(line.item) || line.amount < 0) {
            engine::Log::Error("Bundle {}: the content line {} x{} is not a known kind with an amount; left out",
                               product_id, static_cast<int>(line.item), line.amount);
            continue;
        }
        // Coin x100, Bomb x2, Coin x50 gives Coin x100, Bomb x2.
        bool seen = std::any_of(dict.begin(), dict.end(), [&](const auto& p) { return p.first == line.item; });
        if (seen) {
            engine::Log::Error("Duplicate key found in bundle {}", product_id);
            continue;
        }
        dict.emplace_back(line.item, line.amount);
    }
    return dict;
}

bool ProductTemplate::FromAsset(const engine::Json& asset, ProductTemplate& out) {
    std::string error;
    // Parsed into a local, so out stays untouched on failure.
    ProductTemplate read;
    if (!engine::FromJson(asset, read, &error) || read.product_id.empty()) {
        engine::Log::Error("shop: a catalogue asset is not a product template {}", error);
        return false;
    }
    out = std::move(read);
    return true;
}
