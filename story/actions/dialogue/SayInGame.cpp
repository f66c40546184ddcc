#include "story/actions/dialogue/SayInGame.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void SayInGame::DoSpecificAction() { FinishUnplayed(); }

std::string SayInGame::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(character); !why.empty()) return why;
    return catalog.CheckTextKey(toSay);
}

}  // namespace Tansy::TaskActions
