#include "story/actions/character/ActionRotateCharacter.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionRotateCharacter::DoSpecificAction() { FinishUnplayed(); }

std::string ActionRotateCharacter::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.Character);
}

}  // namespace Tansy::TaskActions
