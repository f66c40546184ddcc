#pragma once
// One line of a dialogue, which may unlock tasks.

#include <optional>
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
    // Task numbers of the current day this line unlocks; absent unless the story file gives it (an empty
    // list still shows the line while the dialogue is skipped).
    std::optional<std::vector<int>> addNewTask;

    // The character the expression's name begins with ("Sarah_Grin" gives Sarah); Zado for one that
    // names no character.
    CharacterType Speaker() const;
    static std::string GetFullTaskID(int taskID, int subTaskID);

    void DoSpecificAction() override;
    void UpdateAction() override;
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
