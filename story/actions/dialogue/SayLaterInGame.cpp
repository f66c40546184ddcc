#include "story/actions/dialogue/SayLaterInGame.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void SayLaterInGame::DoSpecificAction() { FinishUnplayed(); }

std::string SayLaterInGame::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(character); !why.empty()) return why;
    return catalog.CheckTextKey(toSay);
}

}  // namespace Tansy::TaskActions
