#include "story/actions/dialogue/ActionIntroduceCharacterInDialogue.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionIntroduceCharacterInDialogue::DoSpecificAction() { FinishUnplayed(); }

std::string ActionIntroduceCharacterInDialogue::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.characterInAction.character);
}

}  // namespace Tansy::TaskActions
