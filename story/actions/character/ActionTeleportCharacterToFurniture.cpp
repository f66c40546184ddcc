#include "story/actions/character/ActionTeleportCharacterToFurniture.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

std::string ActionTeleportCharacterToFurniture::Validate(const StoryCatalog& catalog) const {
    if (auto why = ActionTeleportCharacter::Validate(catalog); !why.empty()) return why;
    return catalog.CheckFurniture(furnitureType);
}

}  // namespace Tansy::TaskActions
