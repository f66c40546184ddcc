#pragma once
// Unlocks tasks of the current day at the end of the running subtask and announces them in the new-task
// popup; finishes when the popup has closed.

#include <vector>

#include "engine/Engine.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class AddTask : public TaskAction {
public:
    std::vector<int> nextTaskIDs;
    bool fromDialogue = false;  // given by some story files; the popup always uses its dialogue look

    ~AddTask() override;
    void DoSpecificAction() override;
    void Skip() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("nextTaskIDs", nextTaskIDs);
        v("fromDialogue", fromDialogue);
    }

private:
    // Set while this action's popup is open, so a skip then does not open a second one.
    std::shared_ptr<bool> popupOpen_;
};

}  // namespace Tansy::TaskActions
