#include "story/actions/character/ActionTeleportCharacter.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionTeleportCharacter::DoSpecificAction() { FinishUnplayed(); }

std::string ActionTeleportCharacter::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(character);
}

}  // namespace Tansy::TaskActions
