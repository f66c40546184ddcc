/*
 * Declares the step's story fields and keeps handles to the characters it changed, so that
 * UpdateAction can wait for them.
 */
#pragma once
// Darkens or lightens some or all characters.

#include <vector>

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"
#include "story/actions/character/StoryCharacters.h"

namespace Tansy::TaskActions {

class ActionDarkenCharacters : public TaskAction {
public:
    // When true, the characters list is not used for choosing.
    bool everyone = false;
    std::vector<CharacterType> characters;
    // True darkens, false lightens; it is also the state UpdateAction waits for.
    bool inOut = false;
    float duration = 0;

    void DoSpecificAction() override;
    void UpdateAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("everyone", everyone);
        v("characters", characters);
        v("inOut", inOut);
        v("duration", duration);
    }

private:
    std::vector<CharacterHandle> shadeControllers;
};

}  // namespace Tansy::TaskActions
