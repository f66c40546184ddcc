/*
 * Walks a character to a furniture's access point, using CharacterWalk for arrival and the closing
 * turn. The point is looked up once in Initialize, and both the normal run and Skip rely on that
 * result.
 */
#include "story/actions/character/MoveCharacterToFurniture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void MoveCharacterToFurniture::Initialize() {
    PrepareWalk(character, orientationAfterAction);
    hasFurniture_ = TaskActions::FurnitureAccessPoint(furnitureID, destination);
}

void MoveCharacterToFurniture::DoSpecificAction() {
    auto* c = characterMovementController.Get();
    // Logged before the joint check, so a missing piece is reported even when the character is
    // missing too.
    if (!hasFurniture_) engine::Log::Error("Ne postoji: {}", engine::EnumToString(furnitureID));
    if (!hasFurniture_ || !c) {
        _finished = true;
        return;
    }
    c->WalksTo(destination);
}

// This walk has no background mode, so it waits for arrival.
void MoveCharacterToFurniture::UpdateAction() { UpdateWalk(MoveCamera, false); }

void MoveCharacterToFurniture::Cancel() { CancelWalk(MoveCamera); }

void MoveCharacterToFurniture::Skip() {
    Initialize();
    // Without the furniture there is no valid destination, so the character stays where it is and
    // the action just ends.
    if (auto* c = characterMovementController.Get(); c && hasFurniture_) {
        c->SetPosition(destination);
        c->SetLookDirection(c->GetLookDirection(static_cast<CharacterOrientation>(orientationAfterAction)));
        if (MoveCamera) c->FollowWithCamera(false);
    }
    _finished = true;
}

std::string MoveCharacterToFurniture::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(character); !why.empty()) return why;
    return catalog.CheckFurniture(furnitureID);
}

}  // namespace Tansy::TaskActions
