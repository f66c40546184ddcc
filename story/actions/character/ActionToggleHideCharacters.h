#pragma once
// Hides, shows or makes see-through some characters. Read from the story files here; played by the story presentation.

#include <vector>

#include "story/actions/TaskAction.h"
#include "story/actions/character/CharacterActionData.h"

namespace Tansy::TaskActions {

class ActionToggleHideCharacters : public TaskAction {
public:
    std::vector<CharsToHide> charactersToToggle;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("charactersToToggle", charactersToToggle);
    }
};

}  // namespace Tansy::TaskActions
