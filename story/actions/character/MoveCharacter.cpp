#include "story/actions/character/MoveCharacter.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void MoveCharacter::DoSpecificAction() { FinishUnplayed(); }

std::string MoveCharacter::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.character);
}

}  // namespace Tansy::TaskActions
