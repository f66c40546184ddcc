#pragma once
// The deferred queue's link to the story's task controller. The controller registers itself as the task
// starter when it wakes and raises OnTaskFinished (its own task-finished event) after a task's saves;
// queued task starts and the queue itself listen to it.

#include "engine/core/Event.h"

namespace Tansy::QueuerSystem {

class ITaskStarter {
public:
    virtual ~ITaskStarter() = default;
    virtual void AddAndStartTask(int id) = 0;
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
