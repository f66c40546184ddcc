/*
 * Plays a walk described by its record, leaving arrival, camera and closing turn to CharacterWalk.
 * Skip puts the character straight into the end state instead.
 */
#include "story/actions/character/MoveCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

MoveCharacter::MoveCharacter(CharacterType character, float x, float y) {
    Data.character = character;
    Data.destination = {x, y};
    // The record's default is true, which would first throw the character to (0, 0).
    Data.useStartingLocation = false;
    Data.startingLocation = {0, 0};
}

void MoveCharacter::Initialize() {
    PrepareWalk(Data.character, Data.orientationAfterAction);
}

void MoveCharacter::DoSpecificAction() {
    auto* c = characterMovementController.Get();
    if (!c) {
        _finished = true;
        return;
    }
    // Must come before the walk begins, so that the path starts from the new place.
    if (Data.useStartingLocation) c->SetPosition(Data.startingLocation);
    c->WalksTo(Data.destination);
}

void MoveCharacter::UpdateAction() { UpdateWalk(Data.MoveCamera, Data.FinishAndMoveInBackground); }

void MoveCharacter::Cancel() { CancelWalk(Data.MoveCamera); }

void MoveCharacter::Skip() {
    Initialize();
    // The turn's Skip looks up its character by itself, so it need not have been started.
    rotateCharacterAction->Skip();
    if (auto* c = characterMovementController.Get()) {
        c->SetPosition(Data.destination);
        c->SetLookDirection(c->GetLookDirection(static_cast<CharacterOrientation>(Data.orientationAfterAction)));
        // The skipped walk may already have had the camera following.
        if (Data.MoveCamera) c->FollowWithCamera(false);
    }
    _finished = true;
}

std::string MoveCharacter::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(Data.character);
}

}  // namespace Tansy::TaskActions
