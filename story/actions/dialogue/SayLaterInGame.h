/*
 * Describes the delayed line and keeps the turn and the routine handle that playing it creates.
 * Those two are run-time state and do not go through Fields.
 */
#pragma once
// A character says a line on the map after a wait, while the story goes on.

#include <string>

#include "foundation/records/CharactersSave.h"
#include <memory>

#include "engine/Engine.h"
#include "story/actions/TaskAction.h"
#include "story/actions/character/ActionRotateCharacter.h"
#include "story/actions/character/StoryCharacters.h"

namespace Tansy::TaskActions {

class SayLaterInGame : public TaskAction {
public:
    std::string toSay;
    // Seconds the routine waits before the speech; the action itself does not wait.
    float delay = 0;
    float actionTime = 0;
    CharacterType character = CharacterType::Zado;
    int orientationBeforeAction = 0;

    // Shared with the routine, which keeps the turn alive if this action goes first.
    std::shared_ptr<ActionRotateCharacter> rotateCharacterAction;
    // Kept so that Skip can stop the routine after the action has finished.
    engine::RoutineHandle sayCoroutine;

    void DoSpecificAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("toSay", toSay);
        v("delay", delay);
        v("actionTime", actionTime);
        v("character", character);
        v("orientationBeforeAction", orientationBeforeAction);
    }
};

}  // namespace Tansy::TaskActions
