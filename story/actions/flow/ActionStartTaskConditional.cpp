/*
 * Puts a condition before the inherited start: the listed tasks are checked once, when the action
 * runs, and it finishes either way.
 */
#include "story/actions/flow/ActionStartTaskConditional.h"

#include "foundation/records/TaskProgressSave.h"
#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionStartTaskConditional::DoSpecificAction() {
    auto& progress = TaskProgressSave::Instance();
    for (int condition : taskConditions) {
        const TaskSaveInfo* info = progress.GetActiveTaskWithID(condition);
        // A listed task that is not active, or is already completed, does not block. With an empty
        // list the start is queued unconditionally.
        if (info && !info->IsCompleted()) {
            _finished = true;
            return;
        }
    }
    ActionStartTask::DoSpecificAction();
}

std::string ActionStartTaskConditional::Validate(const StoryCatalog& catalog) const {
    for (int condition : taskConditions)
        if (!catalog.HasTask(condition))
            return "waits on task " + std::to_string(condition) + ", which its day lacks";
    return ActionStartTask::Validate(catalog);
}

}  // namespace Tansy::TaskActions
