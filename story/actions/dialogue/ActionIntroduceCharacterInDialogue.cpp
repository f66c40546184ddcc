/*
 * Passes a character and its side to the open dialogue popup and finishes in the same call.
 */
#include "story/actions/dialogue/ActionIntroduceCharacterInDialogue.h"

#include "story/StoryCatalog.h"
#include "story/popups/PopupDialogue.h"

namespace Tansy::TaskActions {

void ActionIntroduceCharacterInDialogue::DoSpecificAction() {
    // With no popup the introduction is dropped.
    if (auto* popup = PopupDialogue::popupInstance.Get()) popup->IntroduceCharacter(Data.characterInAction, Data.isOnRightSide);
    _finished = true;
}

// There is nothing to shorten, so a skip still introduces the character.
void ActionIntroduceCharacterInDialogue::Skip() { DoSpecificAction(); }

std::string ActionIntroduceCharacterInDialogue::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.characterInAction.character);
}

}  // namespace Tansy::TaskActions
