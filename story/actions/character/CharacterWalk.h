#pragma once
// What the two walking actions share: the walk itself, the camera following it while asked, and the
// turn to the action's last orientation once the character has arrived, which ends the action.

#include <memory>

#include "story/actions/TaskAction.h"
#include "story/actions/character/ActionRotateCharacter.h"
#include "story/actions/character/StoryCharacters.h"

namespace Tansy::TaskActions {

class CharacterWalk : public TaskAction {
public:
    std::shared_ptr<ActionRotateCharacter> rotateCharacterAction;
    bool finishedMoving = false;
    bool startedRotating = false;

protected:
    // Takes the character from the map and readies the closing turn.
    void PrepareWalk(CharacterType character, int orientationAfterAction);
    // One frame: follows with the camera while moveCamera, and once the character has arrived (or at
    // once when it walks on in the background) turns it, then ends.
    void UpdateWalk(bool moveCamera, bool finishInBackground);
    void CancelWalk(bool moveCamera);

    CharacterHandle characterMovementController;
};

}  // namespace Tansy::TaskActions
