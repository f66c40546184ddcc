#include "story/actions/character/LookAtFurniture.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void LookAtFurniture::DoSpecificAction() { FinishUnplayed(); }

std::string LookAtFurniture::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(characterFrom); !why.empty()) return why;
    return catalog.CheckFurniture(furnitureID);
}

}  // namespace Tansy::TaskActions
