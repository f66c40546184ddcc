#include "story/actions/character/MoveCharacterToFurniture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void MoveCharacterToFurniture::Initialize() {
    characterMovementController = CharacterOnMap(character);
    hasFurniture_ = TaskActions::FurnitureAccessPoint(furnitureID, destination);
    rotateCharacterAction = std::make_shared<ActionRotateCharacter>();
    rotateCharacterAction->SetData(character, static_cast<CharacterOrientation>(orientationAfterAction), 0.25f);
    finishedMoving = false;
    startedRotating = false;
}

void MoveCharacterToFurniture::DoSpecificAction() {
    auto* c = characterMovementController.Get();
    if (!hasFurniture_) engine::Log::Error("Ne postoji: {}", engine::EnumToString(furnitureID));
    if (!hasFurniture_ || !c) {
        _finished = true;
        return;
    }
    c->WalksTo(destination);
}

void MoveCharacterToFurniture::UpdateAction() {
    if (_finished) return;
    auto* c = characterMovementController.Get();
    if (!c) {
        _finished = true;
        return;
    }
    if (MoveCamera) c->FollowWithCamera(true);
    finishedMoving = c->DestinationReached();
    if (!finishedMoving) return;
    if (!startedRotating) {
        startedRotating = true;
        rotateCharacterAction->DoAction();
    } else {
        rotateCharacterAction->UpdateAction();
    }
    if (rotateCharacterAction->IsFinished()) {
        if (MoveCamera) c->FollowWithCamera(false);
        _finished = true;
    }
}

void MoveCharacterToFurniture::Cancel() {
    if (auto* c = characterMovementController.Get()) {
        c->StopWalking();
        if (MoveCamera) c->FollowWithCamera(false);
    }
}

void MoveCharacterToFurniture::Skip() {
    Initialize();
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
