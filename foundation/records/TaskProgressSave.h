#pragma once
// The story's progress: days, completed subtasks and the active tasks of the current day.

#include <vector>

#include "foundation/save/SaveData.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy {

struct SubTaskSaveInfo {
    static constexpr const char* kSaveTypeName = "Tansy.SubTaskSaveInfo";
    UnixDateTime delayEndTime = UnixDateTime::MinValue();
    bool completed = false;

    bool IsDelayTask() const { return delayEndTime != UnixDateTime::MinValue(); }

    template <class V>
    void Fields(V& v) {
        v("delayEndTime", delayEndTime);
        v("completed", completed);
    }
};

struct TaskSaveInfo {
    static constexpr const char* kSaveTypeName = "Tansy.TaskSaveInfo";
    int id = 0;
    bool activated = false;
    std::vector<SubTaskSaveInfo> subTasksSave;

    // Completed entries counted from the first up to the first one not completed: the next subtask.
    int GetCompletedSubTaskCount() const {
        int n = 0;
        while (n < static_cast<int>(subTasksSave.size()) && subTasksSave[static_cast<size_t>(n)].completed) ++n;
        return n;
    }
    bool IsCompleted() const { return GetCompletedSubTaskCount() == static_cast<int>(subTasksSave.size()); }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("activated", activated);
        v("subTasksSave", subTasksSave);
    }
};

class TaskProgressSave : public Pellwick::Save::SaveData<TaskProgressSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.TaskProgressSave";

    int totalTasksCompleted = 0;
    int currentDay = 0;
    int currentDayTasksCompleted = 0;
    std::vector<TaskSaveInfo> activeTasks;

    int GetTotalTasksCompleted() const { return totalTasksCompleted; }
    int GetCurrentDay() const { return currentDay; }

    // The first active task with that id, or null.
    TaskSaveInfo* GetActiveTaskWithID(int taskID) {
        for (auto& info : activeTasks)
            if (info.id == taskID) return &info;
        return nullptr;
    }
    // The number of the task's next subtask; 0 when the task is not active.
    int GetCompletedSubTaskNumber(int taskID) {
        auto* info = GetActiveTaskWithID(taskID);
        return info ? info->GetCompletedSubTaskCount() : 0;
    }
    // A newly active task with one open entry per subtask.
    void AddTaskToActives(int taskID, int subTaskCount) {
        TaskSaveInfo info;
        info.id = taskID;
        info.subTasksSave.resize(static_cast<size_t>(subTaskCount < 0 ? 0 : subTaskCount));
        activeTasks.push_back(std::move(info));
    }
    // The next day begins with no active tasks and nothing done; the caller saves.
    void MoveToNextDay() {
        activeTasks.clear();
        currentDay += 1;
        currentDayTasksCompleted = 0;
    }

    template <class V>
    void Fields(V& v) {
        v("totalTasksCompleted", totalTasksCompleted, Pellwick::Save::OnlineCopy);
        v("currentDay", currentDay, Pellwick::Save::OnlineCopy);
        v("currentDayTasksCompleted", currentDayTasksCompleted, Pellwick::Save::OnlineCopy);
        v("activeTasks", activeTasks, Pellwick::Save::OnlineCopy);
    }
};

}  // namespace Tansy
