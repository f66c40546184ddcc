#pragma once
// The deferred queue's link to the story's task controller. The controller registers itself as the task
// starter when it wakes and raises OnTaskFinished (its own task-finished event) after a task's saves;
// queued task starts and the queue itself listen to it.

#include "engine/core/Event.h"

namespace Tansy::QueuerSystem {

class ITaskStarter {
public:
    virtual ~ITaskStarter() = default;
    // Makes the task active and starts its next subtask, now or when the running one ends; false when
    // nothing will start (no such task, nothing left to play, a price the player cannot pay).
    virtual bool AddAndStartTask(int id) = 0;
};

class TaskLink {
public:
    static inline engine::Event<int> OnTaskFinished;

    static void Set(ITaskStarter* starter) { starter_ = starter; }
    static void Unset(ITaskStarter* starter) {
        if (starter_ == starter) starter_ = nullptr;
    }
    static ITaskStarter* Get() { return starter_; }

private:
    static inline ITaskStarter* starter_ = nullptr;
};

}  // namespace Tansy::QueuerSystem
