#include "story/tasks/TaskController.h"

#include "story/StoryCatalog.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy {

void TaskController::StartTask(const SubTask& subTask) {
    taskAction = subTask.FreshRootAction();
    running_ = true;
    if (!taskAction) return;
    // An action whose references the story lacks (a furniture slot, a text key) is passed over, so the
    // rest of the subtask still plays.
    StoryCatalog::ForRunningGame().ReplaceInvalidActions(taskAction, subTask.source);
    taskAction->DoAction();
}

void TaskController::CancelAction() {
    if (taskAction) taskAction->Cancel();
    taskAction.reset();
    running_ = false;
}

void TaskController::Update() {
    if (!running_) return;
    if (taskAction && !taskAction->IsFinished()) {
        taskAction->UpdateAction();
        return;
    }
    taskAction.reset();
    running_ = false;
    if (auto* tasks = TaskSystemController::Instance()) tasks->EndCurrentTask();
}

}  // namespace Tansy
