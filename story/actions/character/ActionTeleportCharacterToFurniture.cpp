/*
 * Supplies the teleport's landing point from the furniture's access point, and adds a furniture
 * check to the base's validation.
 */
#include "story/actions/character/ActionTeleportCharacterToFurniture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "story/actions/character/StoryCharacters.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

// The base asks for this at the jump and again in Skip, so a missing piece can be logged from
// either.
engine::Vector2 ActionTeleportCharacterToFurniture::GetDesination() const {
    engine::Vector2 point;
    if (!TaskActions::FurnitureAccessPoint(furnitureType, point)) {
        engine::Log::Error("Ne postoji: {}", engine::EnumToString(furnitureType));
        // No such furniture: the character comes back where it stands.
        if (auto* c = characterMovementController.Get()) point = c->Position();
    }
    return point;
}

std::string ActionTeleportCharacterToFurniture::Validate(const StoryCatalog& catalog) const {
    // The character's problem is reported ahead of the furniture's.
    if (auto why = ActionTeleportCharacter::Validate(catalog); !why.empty()) return why;
    return catalog.CheckFurniture(furnitureType);
}

}  // namespace Tansy::TaskActions
