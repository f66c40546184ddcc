#include "story/actions/dialogue/DialogueStart.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void DialogueStart::DoSpecificAction() { FinishUnplayed(); }

std::string DialogueStart::Validate(const StoryCatalog& catalog) const {
    for (auto& c : leftCharacters)
        if (auto why = catalog.CheckCharacter(c.character); !why.empty()) return why;
    for (auto& c : rightCharacters)
        if (auto why = catalog.CheckCharacter(c.character); !why.empty()) return why;
    return "";
}

}  // namespace Tansy::TaskActions
