#pragma once
// The chosen version of every furniture slot.

#include "foundation/collections/SDictionary.h"
#include "foundation/records/FurnitureType.h"
#include "foundation/save/SaveData.h"

namespace Tansy {

class SDictFurnitureTypeInt : public Pellwick::Inspector::SDictionary<FurnitureType, int> {
public:
    static constexpr const char* kSaveTypeName = "Tansy.SDictFurnitureTypeInt";
};

class FurnitureSave : public Pellwick::Save::SaveData<FurnitureSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.FurnitureSave";

    // A new record holds version 0 for every slot, none included.
    FurnitureSave() {
        for (auto& [type, name] : engine::EnumEntries<FurnitureType>()) furnitureVersionDict[type] = 0;
    }

    SDictFurnitureTypeInt furnitureVersionDict;

    template <class V>
    void Fields(V& v) {
        v("furnitureVersionDict", furnitureVersionDict, Pellwick::Save::OnlineCopy);
    }
};

}  // namespace Tansy
