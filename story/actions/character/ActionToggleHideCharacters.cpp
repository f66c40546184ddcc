#include "story/actions/character/ActionToggleHideCharacters.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionToggleHideCharacters::DoSpecificAction() { FinishUnplayed(); }

std::string ActionToggleHideCharacters::Validate(const StoryCatalog& catalog) const {
    for (auto& c : charactersToToggle)
        if (auto why = catalog.CheckCharacter(c.characterType); !why.empty()) return why;
    return "";
}

}  // namespace Tansy::TaskActions
