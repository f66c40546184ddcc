/*
 * Points a character at a furniture piece in one step and finishes even when either is missing.
 */
#include "story/actions/character/LookAtFurniture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "story/actions/character/StoryCharacters.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void LookAtFurniture::DoSpecificAction() {
    engine::Vector2 target;
    // Takes the piece's own position, not its access point; when that fails the character is not
    // looked up.
    if (TaskActions::FurniturePosition(furnitureID, target))
        if (auto* from = CharacterOnMap(characterFrom)) from->SetLookDirection(target - from->Position());
    _finished = true;
}

std::string LookAtFurniture::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(characterFrom); !why.empty()) return why;
    return catalog.CheckFurniture(furnitureID);
}

}  // namespace Tansy::TaskActions
