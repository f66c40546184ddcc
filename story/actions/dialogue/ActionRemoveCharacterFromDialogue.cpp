#include "story/actions/dialogue/ActionRemoveCharacterFromDialogue.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionRemoveCharacterFromDialogue::DoSpecificAction() { FinishUnplayed(); }

std::string ActionRemoveCharacterFromDialogue::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.characterToRemoveFromDialogue);
}

}  // namespace Tansy::TaskActions
