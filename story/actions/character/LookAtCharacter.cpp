#include "story/actions/character/LookAtCharacter.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void LookAtCharacter::DoSpecificAction() { FinishUnplayed(); }

std::string LookAtCharacter::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(characterFrom); !why.empty()) return why;
    return catalog.CheckCharacter(characterTo);
}

}  // namespace Tansy::TaskActions
