/*
 * Parses the home map's layout from JSON and looks entries up by type, then by version. Shipped
 * loads the table through Read once and keeps it; a lookup returns a pointer into the table's own
 * vectors, so it is good only while that table lives unchanged.
 */
#include "home/navigation/HomeMapTable.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Tansy::Home {

const MapFurnitureVersion* MapFurnitureSlot::Version(int v) const {
    for (const auto& entry : versions)
        if (entry.version == v) return &entry;
    return nullptr;
}

const MapFurnitureSlot* HomeMapTable::Slot(int type) const {
    for (const auto& slot : furniture)
        if (slot.type == type) return &slot;
    return nullptr;
}

bool HomeMapTable::Read(const engine::Json& json, HomeMapTable& out, std::string* error) {
    out = {};
    if (!engine::FromJson(json, out, error)) {
        // Cleared again so that a failed parse cannot hand back a half-filled table.
        out = {};
        return false;
    }
    return true;
}

const HomeMapTable& HomeMapTable::Shipped() {
    static const HomeMapTable table = [] {
        HomeMapTable t;
        auto json = engine::Resources::LoadJson(kPath);
        std::string error;
        if (!json)
            engine::Log::Error("HomeMapTable: {} is missing; the map has no walkable ground", kPath);
        else if (!Read(*json, t, &error))
            engine::Log::Error("HomeMapTable: {}: {}", kPath, error);
        return t;
    }();
    return table;
}

}  // namespace Tansy::Home
