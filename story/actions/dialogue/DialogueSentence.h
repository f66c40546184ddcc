#pragma once
// One line of a dialogue, which may unlock tasks.

#include <string>
#include <vector>

#include "foundation/records/CharactersSave.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class DialogueSentence : public TaskAction {
public:
    int expression = 0;
    std::string text;
    bool isUnknownCharacter = false;
    std::vector<int> addNewTask;

    // Each character owns a block of 50 expression numbers.
    CharacterType Speaker() const { return static_cast<CharacterType>(expression / 50); }

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("expression", expression);
        v("text", text);
        v("isUnknownCharacter", isUnknownCharacter);
        v("addNewTask", addNewTask);
    }
};

}  // namespace Tansy::TaskActions
