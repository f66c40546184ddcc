/*
 * Takes one character out of the open dialogue and finishes in the same call, whether played or
 * skipped; with no dialogue open there is nothing to remove and it still finishes.
 */
#include "story/actions/dialogue/ActionRemoveCharacterFromDialogue.h"

#include "story/StoryCatalog.h"
#include "story/popups/PopupDialogue.h"

namespace Tansy::TaskActions {

void ActionRemoveCharacterFromDialogue::DoSpecificAction() {
    if (auto* popup = PopupDialogue::popupInstance.Get()) popup->RemoveCharacter(Data.characterToRemoveFromDialogue);
    _finished = true;
}

void ActionRemoveCharacterFromDialogue::Skip() { DoSpecificAction(); }

std::string ActionRemoveCharacterFromDialogue::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.characterToRemoveFromDialogue);
}

}  // namespace Tansy::TaskActions
