/*
 * Runs the shared course of a walk: wait for arrival, start the closing turn, update it, then
 * finish. PrepareWalk must come first, since UpdateWalk uses the turn it creates.
 */
#include "story/actions/character/CharacterWalk.h"

namespace Tansy::TaskActions {

void CharacterWalk::PrepareWalk(CharacterType character, int orientationAfterAction) {
    characterMovementController = CharacterOnMap(character);
    rotateCharacterAction = std::make_shared<ActionRotateCharacter>();
    rotateCharacterAction->SetData(character, static_cast<CharacterOrientation>(orientationAfterAction), 0.25f);
    finishedMoving = false;
    startedRotating = false;
}

void CharacterWalk::UpdateWalk(bool moveCamera, bool finishInBackground) {
    if (_finished) return;
    auto* c = characterMovementController.Get();
    if (!c) {
        _finished = true;
        return;
    }
    if (moveCamera) c->FollowWithCamera(true);
    // Worked out anew on every update, so the turn goes on only while the character still counts
    // as arrived.
    finishedMoving = finishInBackground || c->DestinationReached();
    if (!finishedMoving) return;
    if (!startedRotating) {
        startedRotating = true;
        rotateCharacterAction->DoAction();
    } else {
        rotateCharacterAction->UpdateAction();
    }
    // Checked in the frame the turn starts too, so a turn that is finished at once costs no extra
    // frame.
    if (rotateCharacterAction->IsFinished()) {
        if (moveCamera) c->FollowWithCamera(false);
        _finished = true;
    }
}

void CharacterWalk::CancelWalk(bool moveCamera) {
    if (auto* c = characterMovementController.Get()) {
        c->StopWalking();
        // Undoes the following that UpdateWalk switches on, which would otherwise outlast the
        // walk.
        if (moveCamera) c->FollowWithCamera(false);
    }
}

}  // namespace Tansy::TaskActions
