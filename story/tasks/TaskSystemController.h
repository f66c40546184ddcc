#pragma once
// The story's task system for the whole run: which day is loaded, which tasks are active, which subtask
// runs next, and what a subtask's end pays, moves and saves. The running subtask's action tree is stepped
// by the TaskController on the same persistent object, so a task that changes the scene goes on.

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/queue/TaskLink.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"
#include "home/HomeApi.h"
#include "story/tasks/Day.h"

namespace Tansy {

class TaskSystemController
    : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<TaskSystemController>,
      public QueuerSystem::ITaskStarter,
      public IMapTaskSystem {
public:
    // Raised with the task's id after every subtask's end, once everything is saved.
    static inline engine::Event<int>& OnTaskFinished = QueuerSystem::TaskLink::OnTaskFinished;

    std::shared_ptr<Day> currentDay;
    std::shared_ptr<DayTask> currentTask;
    bool taskInProgress = false;
    std::vector<int> tasksToBeActivated;

    template <class V>
    void Fields(V&) {}

    void Awake() override;
    void OnDestroy() override;

    // IMapTaskSystem: the map's start-up order begins the story.
    void Begin() override;
    bool TaskInProgress() const override { return taskInProgress; }
    bool NewTasksAvailable() const override;
    void CancelCurrentTask() override;
    bool HasDay() const override { return currentDay != nullptr; }

    // Starts the next subtask of the day's task at that position.
    void StartTask(int taskID);
    // ITaskStarter: makes the task active if needed and starts it.
    bool AddAndStartTask(int taskID) override;
    void AddTasksToBeActivated(const std::vector<int>& taskIDs);
    bool AddTaskToBeActivated(int taskID);
    void ActivateTasks();
    // Ends the running subtask; the task controller calls it when the root action has finished.
    void EndCurrentTask();

    // Loads day n into currentDay (none when the story has no such day).
    void LoadDayInfo(int dayIndex);
    void StartNewDay();

    std::string GetCurrentTaskFullID() const;
    std::string GetCurrentDialogFullID() const;
    // The subtask that runs (or ran last): its number in its task.
    int RunningSubTaskNumber() const { return runningSubTask_; }

    // Forgets the loaded day and the running state (tests; a fresh run starts this way).
    void ResetState();

private:
    void SetDayTasks();
    // Hands every reward of the day the slider has reached but the tablet has not given yet.
    void GrantReachedDayRewards();
    bool CanStart(const DayTask& task, bool playerChose, std::string* why) const;

    int runningSubTask_ = -1;
    std::vector<int> pendingStarts_;
};

}  // namespace Tansy
