/*
 * Holds the set of unlocked areas as a single save record that takes part in the online copy.
 */
#pragma once
// The unlocked areas of the home world.

#include "foundation/collections/SHashSet.h"
#include "foundation/save/SaveData.h"

namespace Tansy::AreaManagement {

// Numbering starts at 1, so a value-initialised AreaType (0) names no area.
enum class AreaType { HouseFront = 1, Bedroom = 2, Kitchen = 3 };
// The names are listed by hand; a new area has to be added here as well as in the enumeration.
ENGINE_ENUM_NAMES(AreaType, HouseFront, Bedroom, Kitchen)
PELLWICK_SAVE_ENUM_NAME(AreaType, "Tansy.AreaManagement.AreaType")

class SHSAreaType : public Pellwick::Inspector::SHashSet<AreaType> {
public:
    static constexpr const char* kSaveTypeName = "Tansy.AreaManagement.SHSAreaType";
};

class AreaSave : public Pellwick::Save::SaveData<AreaSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.AreaManagement.AreaSave";

    SHSAreaType UnlockedAreas;

    template <class V>
    void Fields(V& v) {
        v("UnlockedAreas", UnlockedAreas, Pellwick::Save::OnlineCopy);
    }
};

}  // namespace Tansy::AreaManagement
