#include "story/actions/character/MoveCharacterToFurniture.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void MoveCharacterToFurniture::DoSpecificAction() { FinishUnplayed(); }

std::string MoveCharacterToFurniture::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(character); !why.empty()) return why;
    return catalog.CheckFurniture(furnitureID);
}

}  // namespace Tansy::TaskActions
