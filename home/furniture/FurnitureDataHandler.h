#pragma once
// The version data of every furniture slot, loaded once per run by the first map start.

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/FurnitureType.h"
#include "home/furniture/FurnitureVersionData.h"

namespace Tansy {

class FurnitureDataHandler {
public:
    struct FurnitureData {
        FurnitureType typeID = FurnitureType::none;
        FurnitureVersionData versionData;
    };

    static constexpr const char* kDataFolder = "Prefabs/Furniture/Data/";

    static inline std::vector<FurnitureData> furnitureData;
    static inline bool initialLoadDone = false;

    // Loads every slot's data asset; does nothing once done.
    static void LoadData();
    // Forgets the loaded data (tests).
    static void Reset();

    // The row's lists for that version; nullopt when the slot has no data or no row for the version.
    static std::optional<std::vector<int>> GetCurrentVersions(FurnitureType typeID, int version);
    static std::optional<std::vector<int>> GetNextVersions(FurnitureType typeID, int version);
    // The version's template path from the data; empty when the data names none.
    static std::string GetPrefab(FurnitureType typeID, int version);

private:
    static const FurnitureData* Find(FurnitureType typeID);
};

}  // namespace Tansy
