/*
 * Declares an action that plays a named clip and stays unfinished while its length runs down.
 */
#pragma once
// Plays one of a character's story clips.

#include <string>

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"
#include "story/actions/character/StoryCharacters.h"

namespace Tansy::TaskActions {

class PlayCharacterAnimation : public TaskAction {
public:
    CharacterType character = CharacterType::Zado;
    int orientationAfterAction = 0;
    std::string animation;

    // Seconds left of the clip, set from the length the character returns.
    float animationTime = 0;
    // Makes the first update pass without counting, so that frame's time is not taken off the
    // clip; set again at each start.
    bool waitForFrame = true;

    void Initialize() override;
    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("character", character);
        v("orientationAfterAction", orientationAfterAction);
        v("animation", animation);
    }

private:
    CharacterHandle characterMovementController;
};

}  // namespace Tansy::TaskActions
