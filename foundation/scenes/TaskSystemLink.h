#pragma once
// The home world's link to the story's task system, which ranks above it. The task system registers
// itself when it wakes. The map reads whether a task plays (it then holds back its input, HUD, camera and
// idle behaviour), asks whether new tasks wait on the tablet, begins the story once the map has started
// and aborts a task when the player backs out of a furniture choice.

namespace Tansy {

class ITaskSystem {
public:
    virtual ~ITaskSystem() = default;
    virtual void Begin() = 0;
    virtual bool IsTaskInProgress() const = 0;
    virtual bool NewTasksAvailable() const = 0;
    virtual void CancelCurrentTask() = 0;
};

class TaskSystemLink {
public:
    static void Set(ITaskSystem* tasks) { tasks_ = tasks; }
    static void Unset(ITaskSystem* tasks) {
        if (tasks_ == tasks) tasks_ = nullptr;
    }
    static ITaskSystem* Get() { return tasks_; }
    static bool IsTaskInProgress() { return tasks_ && tasks_->IsTaskInProgress(); }

private:
    static inline ITaskSystem* tasks_ = nullptr;
};

}  // namespace Tansy
