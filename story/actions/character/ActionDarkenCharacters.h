#pragma once
// Darkens or lightens some or all characters. Read from the story files here; played by the story presentation.

#include <vector>

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionDarkenCharacters : public TaskAction {
public:
    bool everyone = false;
    std::vector<CharacterType> characters;
    bool inOut = false;
    float duration = 0;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("everyone", everyone);
        v("characters", characters);
        v("inOut", inOut);
        v("duration", duration);
    }
};

}  // namespace Tansy::TaskActions
