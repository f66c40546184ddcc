#pragma once
// Opens the dialogue popup with its first speakers; a new dialogue starts without the skip of the one before.

#include <vector>

#include "story/actions/TaskAction.h"
#include "story/actions/dialogue/CharacterInAction.h"

namespace Tansy::TaskActions {

class DialogueStart : public TaskAction {
public:
    std::vector<CharacterInAction> leftCharacters;
    std::vector<CharacterInAction> rightCharacters;
    bool isInstant = false;

    void DoSpecificAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("leftCharacters", leftCharacters);
        v("rightCharacters", rightCharacters);
        v("isInstant", isInstant);
    }
};

}  // namespace Tansy::TaskActions
