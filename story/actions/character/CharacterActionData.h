/*
 * Groups the settings of the character actions into plain records whose Fields templates hand
 * every member to a visitor under a fixed name. The actions read these records while they run, and
 * a departure nests a whole walk record inside its own.
 */
#pragma once
// The data records the character actions hold. Orientations are the character controller's eight
// directions by number (0 keeps the current one).

#include "engine/core/MathJson.h"
#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

struct RotateCharacterData : TaskActionData {
    CharacterType Character = CharacterType::Zado;
    // Kept as a number and cast to CharacterOrientation by the action that turns the character.
    int DesiredRotation = 0;
    float RotationDuration = 0.25f;

    template <class V>
    void Fields(V& v) {
        v("Character", Character);
        v("DesiredRotation", DesiredRotation);
        v("RotationDuration", RotationDuration);
    }
};

struct MoveCharacterData : TaskActionData {
    CharacterType character = CharacterType::Zado;
    // Used for the turn after the walk; 0 asks for no turn.
    int orientationAfterAction = 0;
    engine::Vector2 startingLocation;
    engine::Vector2 destination;
    // When true the character is first placed at startingLocation, so a walk from where it stands
    // must set this to false.
    bool useStartingLocation = true;
    bool MoveCamera = false;
    // Ends the action after the closing turn without waiting for arrival.
    bool FinishAndMoveInBackground = false;

    template <class V>
    void Fields(V& v) {
        v("character", character);
        v("orientationAfterAction", orientationAfterAction);
        v("startingLocation", startingLocation);
        v("destination", destination);
        v("useStartingLocation", useStartingLocation);
        v("MoveCamera", MoveCamera);
        v("FinishAndMoveInBackground", FinishAndMoveInBackground);
    }
};

struct DepartData : TaskActionData {
    MoveCharacterData moveCharacterData;

    template <class V>
    void Fields(V& v) {
        // Nested under its own name, so the walk's settings sit one level deeper than in a plain
        // walk.
        v("moveCharacterData", moveCharacterData);
    }
};

// One entry of ActionToggleHideCharacters.
struct CharsToHide {
    CharacterType characterType = CharacterType::Zado;
    bool isTransparent = false;
    bool isHidden = false;

    template <class V>
    void Fields(V& v) {
        v("characterType", characterType);
        v("isTransparent", isTransparent);
        v("isHidden", isHidden);
    }
};

}  // namespace Tansy::TaskActions
