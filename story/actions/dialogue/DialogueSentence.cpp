/*
 * Shows one line in the open dialogue popup and holds the story there until the popup's
 * userWantsToSkip is set or the popup is gone. The speaker is not stored: it is derived from the
 * expression number, both when the line is shown and when it is validated. A line may also unlock
 * tasks of the current day, which go to the task controller, to analytics and to the popup.
 */
#include "story/actions/dialogue/DialogueSentence.h"

#include "engine/core/Log.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/records/CharacterExpression.h"
#include "foundation/records/TaskProgressSave.h"
#include "story/StoryCatalog.h"
#include "story/popups/PopupDialogue.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

CharacterType DialogueSentence::Speaker() const {
    const std::string name = engine::EnumToString(static_cast<CharacterExpression>(expression));
    // Without an underscore, find gives npos and substr keeps the whole name, so "Sarah" alone
    // would also give Sarah.
    const std::string first = name.substr(0, name.find('_'));
    return engine::EnumFromString<CharacterType>(first).value_or(CharacterType::Zado);
}

std::string DialogueSentence::GetFullTaskID(int taskID, int subTaskID) {
    // Day 3, task 2, subtask 0 gives "3_2_0".
    return std::to_string(TaskProgressSave::Instance().currentDay) + "_" + std::to_string(taskID) + "_" +
           std::to_string(subTaskID);
}

void DialogueSentence::DoSpecificAction() {
    // While skipping, a plain line ends unseen; one with a task list still runs, so that its tasks
    // are unlocked.
    if (PopupDialogue::Skip && !addNewTask) {
        _finished = true;
        return;
    }
    PopupDialogue* popup = PopupDialogue::popupInstance.Get();
    if (popup)
        popup->SetDialogueText(CharacterInAction(Speaker(), isUnknownCharacter), text,
                               static_cast<CharacterExpression>(expression));
    else
        engine::Log::Error("Story: the line \"{}\" has no open dialogue", text);
    if (addNewTask) {
        auto* tasks = TaskSystemController::Instance();
        std::vector<std::shared_ptr<DayTask>> unlocked;
        if (tasks && tasks->currentDay) {
            tasks->AddTasksToBeActivated(*addNewTask);
            for (int n : *addNewTask) {
                // Entries are positions in the day's task list: with 5 tasks, 0 to 4 pass, while 5
                // is logged and left out and the entries after it still go through.
                if (n < 0 || n >= static_cast<int>(tasks->currentDay->taskList.size())) {
                    engine::Log::Error("Story: the line \"{}\" unlocks task {}, which its day lacks", text, n);
                    continue;
                }
                auto task = tasks->currentDay->taskList[static_cast<size_t>(n)];
                if (!task) continue;
                // The cost reported is that of the first subtask; a task without subtasks reports
                // 0, as front() needs a list that is not empty.
                const int cost = task->subTasks.empty() ? 0 : task->subTasks.front()->costAmount;
                if (auto* analytics = Analytics::AnalyticsController::Instance())
                    analytics->AddEvent("TaskUnlocked", {Analytics::EventParameter("taskID", GetFullTaskID(task->id, 0)),
                                                         Analytics::EventParameter("starsCost", std::to_string(cost))});
                unlocked.push_back(task);
            }
        }
        if (popup) popup->ShowNextTask(unlocked);
    }
    // Without a popup nothing can tap the line on.
    if (!popup) _finished = true;
}

void DialogueSentence::UpdateAction() {
    if (_finished) return;
    PopupDialogue* popup = PopupDialogue::popupInstance.Get();
    _finished = !popup || popup->userWantsToSkip;
}

std::string DialogueSentence::Validate(const StoryCatalog& catalog) const {
    const std::string name = engine::EnumToString(static_cast<CharacterExpression>(expression));
    if (name.empty() || static_cast<CharacterExpression>(expression) == CharacterExpression::Infos_Error)
        return "speaks with expression " + std::to_string(expression) + ", which no character has";
    // Comes after the check of the expression itself, because Speaker falls back to Zado for a
    // name it cannot match and would hide a bad number.
    if (auto why = catalog.CheckCharacter(Speaker()); !why.empty()) return "speaks with expression " + std::to_string(expression) + ": " + why;
    if (addNewTask)
        for (int id : *addNewTask)
            if (!catalog.HasTask(id)) return "unlocks task " + std::to_string(id) + ", which its day lacks";
    return catalog.CheckTextKey(text);
}

}  // namespace Tansy::TaskActions
