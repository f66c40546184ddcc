#include "story/actions/character/ActionDarkenCharacters.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionDarkenCharacters::DoSpecificAction() { FinishUnplayed(); }

std::string ActionDarkenCharacters::Validate(const StoryCatalog& catalog) const {
    for (auto c : characters)
        if (auto why = catalog.CheckCharacter(c); !why.empty()) return why;
    return "";
}

}  // namespace Tansy::TaskActions
