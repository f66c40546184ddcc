#include "story/actions/character/ActionDepart.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionDepart::DoSpecificAction() { FinishUnplayed(); }

std::string ActionDepart::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.moveCharacterData.character);
}

}  // namespace Tansy::TaskActions
