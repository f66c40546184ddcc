/*
 * Keeps one spoken line as data, beside the helper actions, flag and character handle that
 * Initialize sets up from it. Only the data goes through Fields; the rest is made anew by each
 * Initialize.
 */
#pragma once
// A character says a line in a bubble on the map.

#include <string>

#include "foundation/records/CharactersSave.h"
#include <memory>

#include "engine/Engine.h"
#include "story/actions/TaskAction.h"
#include "story/actions/character/ActionRotateCharacter.h"
#include "story/actions/character/StoryCharacters.h"
#include "story/actions/flow/ActionDelay.h"

namespace Tansy {
// Used only as a pointer in this header, so the declaration is enough.
class CharacterSpeechController;
}

namespace Tansy::TaskActions {

class SayInGame : public TaskAction {
public:
    std::string toSay;
    // Seconds, handed to the speech controller together with the line.
    float actionTime = 0;
    float delay = 0;
    CharacterType character = CharacterType::Zado;
    // Kept as a plain number and cast to CharacterOrientation when the turn is set up.
    int orientationBeforeAction = 0;

    // This helper and the next are null until Initialize has run.
    std::shared_ptr<ActionRotateCharacter> rotateCharacterAction;
    std::shared_ptr<ActionDelay> actionDelay;
    // Becomes true when the delay has run out; while a speech controller is found, updates cannot
    // end the action before that.
    bool started = false;

    SayInGame() = default;
    // A line built at run time (the map's idle comments): no delay, no turn.
    SayInGame(std::string line, float seconds, CharacterType who)
        : toSay(std::move(line)), actionTime(seconds), character(who) {}

    void Initialize() override;
    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    void Cancel() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("toSay", toSay);
        v("actionTime", actionTime);
        v("delay", delay);
        v("character", character);
        v("orientationBeforeAction", orientationBeforeAction);
    }

private:
    CharacterHandle character_;
    CharacterSpeechController* Speech() const;
};

}  // namespace Tansy::TaskActions
