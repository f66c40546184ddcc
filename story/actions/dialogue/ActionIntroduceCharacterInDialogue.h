/*
 * Holds the speaker and the side for a portrait to add to the dialogue, and passes them to a
 * visitor after the base action's own fields.
 */
#pragma once
// Adds a speaker's portrait to the open dialogue.

#include "story/actions/TaskAction.h"
#include "story/actions/dialogue/CharacterInAction.h"

namespace Tansy::TaskActions {

class ActionIntroduceCharacterInDialogue : public TaskAction {
public:
    IntroduceCharacterInDialogueData Data;

    void DoSpecificAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("Data", Data);
    }
};

}  // namespace Tansy::TaskActions
