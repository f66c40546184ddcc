#include "story/actions/dialogue/DialogueSentence.h"

#include "story/StoryCatalog.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

void DialogueSentence::DoSpecificAction() {
    // The line itself belongs to the dialogue popup; the tasks it unlocks must not be lost with it.
    if (!addNewTask.empty())
        if (auto* tasks = TaskSystemController::Instance()) tasks->AddTasksToBeActivated(addNewTask);
    FinishUnplayed();
}

std::string DialogueSentence::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(Speaker()); !why.empty()) return "speaks with expression " + std::to_string(expression) + ": " + why;
    for (int id : addNewTask)
        if (!catalog.HasTask(id)) return "unlocks task " + std::to_string(id) + ", which its day lacks";
    return catalog.CheckTextKey(text);
}

}  // namespace Tansy::TaskActions
