/*
 * Points one character at another in a single step and finishes, whether or not both were found.
 */
#include "story/actions/character/LookAtCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "story/actions/character/StoryCharacters.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void LookAtCharacter::DoSpecificAction() {
    auto* from = CharacterOnMap(characterFrom);
    auto* to = CharacterOnMap(characterTo);
    // The direction is the plain difference: from (1, 2) to (4, 2) gives (3, 0), not scaled to
    // length 1 here.
    if (from && to) from->SetLookDirection(to->Position() - from->Position());
    _finished = true;
}

std::string LookAtCharacter::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(characterFrom); !why.empty()) return why;
    return catalog.CheckCharacter(characterTo);
}

}  // namespace Tansy::TaskActions
