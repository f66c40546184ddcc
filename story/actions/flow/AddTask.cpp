/*
 * Unlocks each listed task first and collects those worth announcing, then opens one popup for all
 * of them. The popup's closing callback ends the action; with nothing to announce, or no popup, it
 * ends at once and the unlocked tasks stay unlocked. A shared flag tells both a repeated run and
 * the callback whether the popup is still this action's concern.
 */
#include "story/actions/flow/AddTask.h"

#include "engine/core/Log.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TaskProgressSave.h"
#include "story/StoryCatalog.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

// Clears the flag so that a popup closing after this point does not write to the destroyed action.
AddTask::~AddTask() {
    if (popupOpen_) *popupOpen_ = false;
}

void AddTask::DoSpecificAction() {
    if (popupOpen_ && *popupOpen_) return;
    auto* tasks = TaskSystemController::Instance();
    if (!tasks || !tasks->currentDay) {
        engine::Log::Error("Story: AddTask runs with no story day loaded; it finishes at once");
        _finished = true;
        return;
    }
    std::vector<std::shared_ptr<DayTask>> announced;
    for (int id : nextTaskIDs) {
        DayTask* task = tasks->currentDay->TaskAt(id);
        if (!tasks->AddTaskToBeActivated(id) || !task) continue;
        // The task has already been unlocked here; it is left out because the analytics event
        // below reads the first subtask's cost.
        if (task->subTasks.empty()) {
            engine::Log::Error("Story: AddTask unlocks task {}, which has no subtasks; it is not announced", id);
            continue;
        }
        if (auto* analytics = Analytics::AnalyticsController::Instance())
            analytics->AddEvent("TaskUnlocked",
                                {Analytics::EventParameter("taskID", std::to_string(TaskProgressSave::Instance().currentDay) +
                                                                         "_" + std::to_string(task->id) + "_0"),
                                 Analytics::EventParameter("starsCost", task->subTasks.front()->costAmount)});
        announced.push_back(tasks->currentDay->taskList[static_cast<size_t>(id)]);
    }
    auto* popups = Popups::PopupController::Instance();
    if (announced.empty() || !popups) {
        _finished = true;
        return;
    }
    popupOpen_ = std::make_shared<bool>(true);
    // The callback holds only a weak pointer, so it does not keep the flag alive beyond the
    // action.
    std::weak_ptr<bool> open = popupOpen_;
    std::function<void()> onClosed = [this, open] {
        auto alive = open.lock();
        if (!alive || !*alive) return;  // the action is gone
        *alive = false;
        _finished = true;
    };
    if (!popups->ShowPopupOver(Popups::PopupType::PopupNewTask, {announced, onClosed, true})) {
        engine::Log::Error("Story: the new-task popup could not open; AddTask finishes without it");
        *popupOpen_ = false;
        _finished = true;
    }
}

// A skip still unlocks the tasks. While the popup is open this does nothing, and closing the popup
// ends the action.
void AddTask::Skip() { DoSpecificAction(); }

std::string AddTask::Validate(const StoryCatalog& catalog) const {
    for (int id : nextTaskIDs)
        if (!catalog.HasTask(id)) return "unlocks task " + std::to_string(id) + ", which its day lacks";
    return "";
}

}  // namespace Tansy::TaskActions
