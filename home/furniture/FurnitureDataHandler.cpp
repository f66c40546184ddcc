/*
 * Loads one JSON asset per furniture slot into a static list and answers version look-ups from it.
 * LoadData has to run before the look-ups, which otherwise report the slot as missing. Find picks
 * the slot's entry, then Row or the prefab list picks the version.
 */
#include "home/furniture/FurnitureDataHandler.h"

#include "engine/Engine.h"
#include "foundation/debug/CustomDebug.h"

namespace Tansy {

void FurnitureDataHandler::LoadData() {
    if (initialLoadDone) return;
    for (auto& [type, name] : engine::EnumEntries<FurnitureType>()) {
        if (type == FurnitureType::none) continue;
        const std::string path = kDataFolder + std::string(name);
        auto json = engine::Resources::LoadJson(path);
        FurnitureData entry;
        entry.typeID = type;
        engine::ReadContext ctx;
        if (!json || !engine::ReadJson(*json, entry.versionData, ctx)) {
            engine::Log::Error("Missing furniture data asset for {} ({}){}", name, path,
                               ctx.errors.empty() ? "" : ": " + ctx.errors.front());
            // A slot whose asset is missing or unreadable gets no entry, so one bad asset doesn't
            // stop the others.
            continue;
        }
        furnitureData.push_back(std::move(entry));
    }
    // Set even when some assets failed, so those are not tried again until Reset clears the flag.
    initialLoadDone = true;
}

void FurnitureDataHandler::Reset() {
    furnitureData.clear();
    initialLoadDone = false;
}

// The pointer leads into the vector's storage and holds only until furnitureData is next changed.
const FurnitureDataHandler::FurnitureData* FurnitureDataHandler::Find(FurnitureType typeID) {
    for (const auto& d : furnitureData)
        if (d.typeID == typeID) return &d;
    return nullptr;
}

namespace {
// Rows are matched by their version field, so their order in the data doesn't matter.
const FurnitureVersionData::VersionData* Row(const FurnitureVersionData& data, int version) {
    for (const auto& row : data.furnitureVersions)
        if (row.version == version) return &row;
    return nullptr;
}
}  // namespace

std::optional<std::vector<int>> FurnitureDataHandler::GetCurrentVersions(FurnitureType typeID, int version) {
    const FurnitureData* d = Find(typeID);
    if (!d) {
        engine::Log::Error("Furniture data missing for {}", engine::EnumToString(typeID));
        return std::nullopt;
    }
    const auto* row = Row(d->versionData, version);
    if (!row) return std::nullopt;
    // A row with an empty list returns an empty vector, which callers can tell apart from nullopt
    // for no row.
    return row->currentVersions;
}

std::optional<std::vector<int>> FurnitureDataHandler::GetNextVersions(FurnitureType typeID, int version) {
    const FurnitureData* d = Find(typeID);
    if (!d) {
        engine::Log::Info("Furniture data missing for {}", engine::EnumToString(typeID));
        return std::nullopt;
    }
    const auto* row = Row(d->versionData, version);
    if (!row) return std::nullopt;
    return row->nextVersions;
}

std::string FurnitureDataHandler::GetPrefab(FurnitureType typeID, int version) {
    const FurnitureData* d = Find(typeID);
    if (!d) {
        engine::Log::Info("Furniture data missing for {}", engine::EnumToString(typeID));
        return {};
    }
    const auto& prefabs = d->versionData.versionPrefabs;
    // Here the version is the index itself: three prefabs serve versions 0 to 2, while -1 and 3
    // give an empty path. The negative test must come before the cast, which would turn -1 into a
    // huge index.
    if (version < 0 || version >= static_cast<int>(prefabs.size())) return {};
    return prefabs[static_cast<size_t>(version)];
}

}  // namespace Tansy
