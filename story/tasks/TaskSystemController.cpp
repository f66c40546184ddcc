/*
 * Runs the current day's tasks one subtask at a time and settles each when it ends. A start that
 * passes the checks in CanStart marks the subtask as running and hands it to TaskController, whose
 * Update calls EndCurrentTask once the action tree is done. That call takes the price, records and
 * saves the result, raises OnTaskFinished and, after the day's ending task, moves on to the next
 * day. Lasting progress lives in TaskProgressSave and TaskTabletSave, while the members here hold
 * the loaded day and the running state. Tasks can be added or started only after LoadDayInfo has
 * filled currentDay.
 */
#include "story/tasks/TaskSystemController.h"

#include "engine/core/Log.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/AreaSave.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/rewards/RewardManager.h"
#include "foundation/scenes/MapHudLink.h"
#include "story/StoryCatalog.h"
#include "story/tablet/TabletRewards.h"
#include "story/tasks/HelperMethods.h"
#include "story/tasks/TaskController.h"

namespace Tansy {

namespace {

using Analytics::AnalyticsController;
using Analytics::EventParameter;

void LogEvent(const std::string& name, std::vector<EventParameter> parameters) {
    if (auto* analytics = AnalyticsController::Instance()) analytics->AddEvent(name, std::move(parameters));
}

// May be null, so each caller tests it and the task logic runs on without a home world.
Home::IHomeApi* HomeWorld() { return Home::HomeApi::Get(); }

// Day 2, task 5, subtask 0 gives "2_5_0". The day is read from the save at the moment of the call,
// so the same task gets another id once currentDay there has moved on.
std::string SubTaskId(int taskId, int subTask) {
    return std::to_string(TaskProgressSave::Instance().currentDay) + "_" + std::to_string(taskId) + "_" +
           std::to_string(subTask);
}

}  // namespace

void TaskSystemController::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    // An object that is not the singleton's instance stops here, before it could add a controller
    // or put itself into the two links.
    if (!IsInstance()) return;
    if (!gameObject()->GetComponent<TaskController>()) gameObject()->AddComponent<TaskController>();
    QueuerSystem::TaskLink::Set(this);
    MapTaskLink::Set(this, this);
}

void TaskSystemController::OnDestroy() {
    QueuerSystem::TaskLink::Unset(this);
    MapTaskLink::Unset(this);
}

// Drops the action tree without calling Cancel on it and leaves the saves alone. If the controller
// still counts itself as running, its next Update calls EndCurrentTask, which returns at once
// because taskInProgress is false.
void TaskSystemController::ResetState() {
    currentDay.reset();
    currentTask.reset();
    taskInProgress = false;
    tasksToBeActivated.clear();
    pendingStarts_.clear();
    runningSubTask_ = -1;
    if (auto* controller = gameObject()->GetComponent<TaskController>()) controller->taskAction.reset();
}

// While a subtask plays the loaded day must stay as it is, so a map that begins again during one
// changes nothing.
void TaskSystemController::Begin() {
    if (taskInProgress) return;
    LoadDayInfo(TaskProgressSave::Instance().currentDay);
    SetDayTasks();
}

void TaskSystemController::SetDayTasks() {
    if (!currentDay) return;  // past the story's last day: the map runs with an empty tablet
    // The counter rises with each paid subtask, not with each whole task. Once the starting task's
    // first subtask is done, loading the day again no longer starts that task by itself.
    if (TaskProgressSave::Instance().currentDayTasksCompleted == 0) AddAndStartTask(currentDay->startingTask);
}

void TaskSystemController::LoadDayInfo(int dayIndex) {
    std::vector<std::string> problems;
    currentDay = StoryCatalog::LoadDay(dayIndex, &problems);
    for (auto& p : problems) engine::Log::Error("Story: {}", p);
    if (!currentDay) {
        // Only day 0 or a number right after an existing day is reported as the story's end. With
        // days 0 to 4, asking for day 5 logs this line and asking for day 7 does not.
        if (StoryCatalog::DayExists(dayIndex - 1) || dayIndex == 0)
            engine::Log::Info("Story: no day {} to load; the story has been played to its end", dayIndex);
        return;
    }
    // Such a task is only reported. The day stays loaded, and CanStart later refuses the task.
    for (auto& task : currentDay->taskList)
        if (task && task->subTasks.empty())
            engine::Log::Error("Story: {}: task {} has no subtask files; it cannot be played",
                               Helpers::HelperMethods::GetPathToDays(dayIndex), task->id);
}

// Looks at the saved active tasks only; ids still waiting in tasksToBeActivated do not count.
bool TaskSystemController::NewTasksAvailable() const {
    for (auto& info : TaskProgressSave::Instance().activeTasks)
        if (!info.activated) return true;
    return false;
}

// False means the day has no such task. A task that is already active still returns true without
// being queued, so AddAndStartTask can go on to start its next subtask.
bool TaskSystemController::AddTaskToBeActivated(int taskID) {
    if (!currentDay || !currentDay->TaskAt(taskID)) {
        engine::Log::Error("Task doesn't exist in list: {}", taskID);
        return false;
    }
    if (!TaskProgressSave::Instance().GetActiveTaskWithID(taskID)) tasksToBeActivated.push_back(taskID);
    return true;
}

void TaskSystemController::AddTasksToBeActivated(const std::vector<int>& taskIDs) {
    for (int id : taskIDs) AddTaskToBeActivated(id);
}

void TaskSystemController::ActivateTasks() {
    auto& progress = TaskProgressSave::Instance();
    for (int id : tasksToBeActivated) {
        // The same number given twice before activation becomes one active task.
        if (progress.GetActiveTaskWithID(id)) continue;
        // The id is looked up again in the day loaded now, and one without a task there is dropped
        // without a message.
        if (auto* task = currentDay ? currentDay->TaskAt(id) : nullptr) progress.AddTaskToActives(task->id, static_cast<int>(task->subTasks.size()));
    }
    tasksToBeActivated.clear();
}

// Writes to why only when it returns false, and why must not be null. The task may have no active
// record yet, so info is tested before use.
bool TaskSystemController::CanStart(const DayTask& task, bool playerChose, std::string* why) const {
    auto& progress = TaskProgressSave::Instance();
    const TaskSaveInfo* info = progress.GetActiveTaskWithID(task.id);
    int next = progress.GetCompletedSubTaskNumber(task.id);
    if (task.subTasks.empty()) {
        *why = "it has no subtasks";
        return false;
    }
    // The number of completed subtasks is also the zero-based index of the next one. With three
    // subtasks and three completed, next is 3 and nothing is left to play; past this check the
    // index is in range.
    if ((info && info->IsCompleted()) || next >= static_cast<int>(task.subTasks.size())) {
        *why = "all its subtasks are completed";
        return false;
    }
    // A start the story asks for (not the player buying it on the tablet) must still be paid for at its
    // end; one the player cannot afford waits on the tablet instead of playing for free.
    if (!playerChose && currentDay && task.id != currentDay->startingTask) {
        int price = task.subTasks[static_cast<size_t>(next)]->costAmount;
        // With a price of 2, a player with 2 stars may start and one with 1 star may not.
        if (PlayerStatsData::Instance().GetStarsCount() < price) {
            *why = "its price of " + std::to_string(price) + " stars is more than the player has";
            return false;
        }
    }
    return true;
}

void TaskSystemController::StartTask(int taskID) {
    DayTask* task = currentDay ? currentDay->TaskAt(taskID) : nullptr;
    if (!task) {
        engine::Log::Error("Task doesn't exist in list: {}", taskID);
        return;
    }
    if (taskInProgress) {
        // One subtask at a time: a second start while one plays would run two trees on one record.
        engine::Log::Warning("Story: task {} asked to start while task {} plays; it is refused", taskID,
                             currentTask ? currentTask->id : -1);
        return;
    }
    std::string why;
    // Passing true leaves out the price check. AddAndStartTask has already made it for starts the
    // story asks for, and EndCurrentTask settles the payment for the player's own.
    if (!CanStart(*task, true, &why)) {
        engine::Log::Warning("Story: task {} is not started: {}", taskID, why);
        return;
    }
    // Reached only after every refusal above, so a refused start never leaves the player without
    // control. EndCurrentTask and CancelCurrentTask give the control back.
    if (auto* home = HomeWorld()) {
        home->StopAllIdling();
        home->OnTaskStart();
        home->DisableUserControl();
    }
    auto& progress = TaskProgressSave::Instance();
    currentTask = currentDay->taskList[static_cast<size_t>(taskID)];
    int n = progress.GetCompletedSubTaskNumber(task->id);
    // The running state is set before the controller is called, because the first action runs
    // inside that call. If it asks for another task, AddAndStartTask then sees a task in progress
    // and queues the request.
    runningSubTask_ = n;
    taskInProgress = true;
    const SubTask& subTask = *task->subTasks[static_cast<size_t>(n)];
    LogEvent("TaskStarted", {EventParameter("taskID", SubTaskId(task->id, n)),
                             EventParameter("starsCost", subTask.costAmount)});
    TaskController::Instance()->StartTask(subTask);
}

// True means started, queued or already running. False means the task is unknown or cannot start
// now, and no start of it stays queued.
bool TaskSystemController::AddAndStartTask(int taskID) {
    if (!AddTaskToBeActivated(taskID)) return false;
    if (taskInProgress) {
        // Started once the running subtask has ended; a start of the running task itself is already met.
        if (currentTask && currentTask->id == taskID) return true;
        pendingStarts_.push_back(taskID);
        return true;
    }
    // Activation comes before the check, so a task that is refused for its price is already active
    // and can wait on the tablet.
    ActivateTasks();
    std::string why;
    if (!CanStart(*currentDay->TaskAt(taskID), false, &why)) {
        engine::Log::Warning("Story: task {} is not started: {}", taskID, why);
        return false;
    }
    StartTask(taskID);
    return taskInProgress;
}

// Works in a fixed order: payment, completion, saves, clearing the running state, the event, the
// next day, queued starts. With nothing running it returns without effect.
void TaskSystemController::EndCurrentTask() {
    if (!taskInProgress || !currentTask || !currentDay) return;
    if (auto* home = HomeWorld()) home->EnableUserControl();
    // Kept as locals, since listeners or a new day below may replace currentTask and
    // runningSubTask_ while this subtask is still being settled.
    auto task = currentTask;
    const int b = runningSubTask_;
    const SubTask& subTask = *task->subTasks[static_cast<size_t>(b)];
    auto& progress = TaskProgressSave::Instance();
    auto& player = PlayerStatsData::Instance();
    // The starting task is free whatever its costAmount says, which matches CanStart leaving out
    // its price check.
    const bool startingTask = task->id == currentDay->startingTask;

    LogEvent("TaskFinished",
             {EventParameter("taskID", SubTaskId(task->id, b)), EventParameter("starsCost", subTask.costAmount)});

    // The price is taken first: a subtask the player could not pay for stays open on the tablet instead
    // of counting as done.
    bool paid = startingTask || subTask.costAmount <= 0 || player.SubtractStars(subTask.costAmount, "EndCurrentTask");
    TaskSaveInfo* info = progress.GetActiveTaskWithID(task->id);
    if (!paid) {
        engine::Log::Warning("Story: subtask {} ends unpaid ({} stars short); it stays open on the tablet",
                             SubTaskId(task->id, b), subTask.costAmount - player.GetStarsCount());
    } else if (info && b < static_cast<int>(info->subTasksSave.size())) {
        info->subTasksSave[static_cast<size_t>(b)].completed = true;
        progress.totalTasksCompleted += 1;
        progress.currentDayTasksCompleted += 1;
    }
    const bool lastSubTask = b + 1 >= static_cast<int>(task->subTasks.size());
    if (paid && lastSubTask) {
        auto& tablet = TaskTabletSave::Instance();
        // The slider runs from 0 to 1 while shares are in percent: a share of 25 adds 0.25. It is
        // added once, with the task's last paid subtask.
        tablet.DesiredSliderProgress += task->percentageInSlider / 100.0f;
        tablet.Save(true);
    } else if (paid) {
        // Only the event is sent here; the next subtask waits for a start of its own.
        const SubTask& next = *task->subTasks[static_cast<size_t>(b + 1)];
        LogEvent("TaskUnlocked",
                 {EventParameter("taskID", SubTaskId(task->id, b + 1)), EventParameter("starsCost", next.costAmount)});
    }
    // Tasks queued while the subtask played become active here, before the progress save below, so
    // that save includes them.
    ActivateTasks();
    MapHudLink::UpdateCollectables();

    AreaManagement::AreaSave::Instance().Save(true);
    progress.Save(true);
    if (auto* home = HomeWorld()) {
        home->SaveAllFurnitureVersions();
        home->SaveCharactersData();
    }
    player.Save(true);

    // Cleared before the event, so a listener that calls AddAndStartTask starts its task directly
    // instead of queueing it.
    taskInProgress = false;
    runningSubTask_ = -1;
    // Worked out before the event, because a listener may change currentDay.
    const bool dayEnds = task->id == currentDay->endingTask && info && info->IsCompleted();
    OnTaskFinished(task->id);

    // OnTaskEnd is called here only when the day goes on; StartNewDay makes that call itself.
    if (!dayEnds) {
        // A queued start run by the event above may already play the next task.
        if (auto* home = HomeWorld(); home && !taskInProgress) home->OnTaskEnd();
    } else {
        LogEvent("DayFinished", {EventParameter("dayNumber", progress.currentDay)});
        StartNewDay();
    }
    if (!taskInProgress && !pendingStarts_.empty()) {
        // The list is moved out first because the loop can add to pendingStarts_ again. With 4 and
        // 7 queued, 4 starts and 7 goes back to wait for the end of that subtask.
        auto pending = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (int id : pending) {
            if (taskInProgress) {
                pendingStarts_.push_back(id);
                continue;
            }
            if (!AddAndStartTask(id)) OnTaskFinished(id);  // its queued start must not wait for good
        }
    }
}

// PresentsClaimed doubles as the index of the next reward. With rewards at 50 and 100, one claimed
// and the slider at 1.0, the loop hands out the second and ends. It stops at the first threshold
// not reached, so rewardList has to be in rising order.
void TaskSystemController::GrantReachedDayRewards() {
    if (!currentDay) return;
    auto& tablet = TaskTabletSave::Instance();
    std::vector<Reward> granted;
    while (tablet.PresentsClaimed < static_cast<int>(currentDay->rewardList.size())) {
        const DayReward& reward = currentDay->rewardList[static_cast<size_t>(tablet.PresentsClaimed)];
        // The slider is a sum of float shares and can land a hair under the exact threshold; the
        // small tolerance keeps such a reward from being held back.
        if (tablet.DesiredSliderProgress + 1e-6f < TabletRewards::RoundPercent(reward.percentToGiveAt / 100.0f)) break;
        // The claim is counted and saved before the reward is given, so one threshold does not pay
        // twice.
        tablet.PresentsClaimed += 1;
        tablet.Save(true);
        RewardManager::GivePlayerRewards(reward.rewards);
        granted.insert(granted.end(), reward.rewards.begin(), reward.rewards.end());
    }
    if (granted.empty()) return;
    engine::Log::Info("Story: the day's last rewards are handed out at its end ({} items)", granted.size());
    if (auto* popups = Popups::PopupController::Instance())
        popups->ShowPopupLater(Popups::PopupType::PopupReward,
                               {granted, engine::Vector3{0, 0, 0}});
}

// The new day number is saved before the day is loaded. Past the last day currentDay therefore
// becomes null while the save has still moved on.
void TaskSystemController::StartNewDay() {
    // The ending task's share and any threshold passed in the day's last move would be wiped by the
    // tablet's reset below; the player earned them, so they are handed out first.
    GrantReachedDayRewards();
    auto& progress = TaskProgressSave::Instance();
    progress.MoveToNextDay();
    LogEvent("DayStarted", {EventParameter("dayNumber", progress.currentDay)});
    progress.Save(true);
    TaskTabletSave::Instance().SetProgressOnNewDay();
    LoadDayInfo(progress.currentDay);
    SetDayTasks();
    // If the new day's starting task already plays, it has called OnTaskStart, and an OnTaskEnd
    // now would close the wrong task.
    if (!taskInProgress) {
        if (auto* home = HomeWorld()) home->OnTaskEnd();
    }
}

// Control is given back even when nothing runs. No price is taken, no progress is recorded and
// OnTaskFinished is not raised, so a later start plays the same subtask from its beginning.
void TaskSystemController::CancelCurrentTask() {
    if (auto* home = HomeWorld()) home->EnableUserControl();
    if (!taskInProgress) return;
    tasksToBeActivated.clear();
    TaskController::Instance()->CancelAction();
    taskInProgress = false;
    runningSubTask_ = -1;
    if (auto* home = HomeWorld()) home->OnTaskEnd();
}

// Uses the saved count of completed subtasks, not runningSubTask_. currentTask stays set after a
// subtask ends, so the id then names the one that comes next.
std::string TaskSystemController::GetCurrentTaskFullID() const {
    if (!currentTask) return "";
    return SubTaskId(currentTask->id, TaskProgressSave::Instance().GetCompletedSubTaskNumber(currentTask->id));
}

std::string TaskSystemController::GetCurrentDialogFullID() const {
    if (!currentTask) return "";
    return GetCurrentTaskFullID() + "_" + std::to_string(currentTask->currentDialogueID);
}

}  // namespace Tansy
