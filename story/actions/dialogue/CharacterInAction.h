#pragma once
// A speaker of a dialogue, and the data records of the actions that add or remove one.

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

struct CharacterInAction {
    CharacterType character = CharacterType::Zado;
    bool isHidden = false;  // shown as an unknown speaker

    CharacterInAction() = default;
    CharacterInAction(CharacterType c, bool hidden) : character(c), isHidden(hidden) {}

    template <class V>
    void Fields(V& v) {
        v("character", character);
        v("isHidden", isHidden);
    }
};

struct IntroduceCharacterInDialogueData : TaskActionData {
    CharacterInAction characterInAction;
    bool isOnRightSide = true;

    template <class V>
    void Fields(V& v) {
        v("characterInAction", characterInAction);
        v("isOnRightSide", isOnRightSide);
    }
};

struct RemoveCharacterFromDialogueData : TaskActionData {
    CharacterType characterToRemoveFromDialogue = CharacterType::Zado;

    template <class V>
    void Fields(V& v) {
        v("characterToRemoveFromDialogue", characterToRemoveFromDialogue);
    }
};

}  // namespace Tansy::TaskActions
