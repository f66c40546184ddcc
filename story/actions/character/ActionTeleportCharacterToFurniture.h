#pragma once
// Moves a character to a furniture piece at once, fading out and in.

#include "foundation/records/FurnitureType.h"
#include "story/actions/character/ActionTeleportCharacter.h"

namespace Tansy::TaskActions {

class ActionTeleportCharacterToFurniture : public ActionTeleportCharacter {
public:
    FurnitureType furnitureType = FurnitureType::none;

    engine::Vector2 GetDesination() const override;

    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        ActionTeleportCharacter::Fields(v);
        v("furnitureType", furnitureType);
    }
};

}  // namespace Tansy::TaskActions
