/*
 * Runs one story task as a queue item: Execute subscribes to the task-finished event, then asks
 * the registered starter to begin the task. Finish lets only the item's own id through and closes
 * the subscription before ending the item. With no starter, or when the starter returns false, the
 * item finishes at once, so the queue moves on.
 */
#include "foundation/queue/QueuedTask.h"

#include "engine/core/Log.h"
#include "foundation/queue/TaskLink.h"

namespace Tansy::QueuerSystem {


std::shared_ptr<QueuedTask> QueuedTask::CreateInstance(int id) {
    auto item = std::make_shared<QueuedTask>();
    item->id = id;
    return item;
}

void QueuedTask::Execute() {
    Queued::Execute();
    ITaskStarter* story = TaskLink::Get();
    if (!story) {
        engine::Log::Error("QueuedTask: no story is running to start task {}; the queue goes on without it", id);
        Queued::Finish();
        return;
    }
    // Needs the item to be owned by a shared_ptr, as CreateInstance arranges; otherwise this
    // pointer stays empty and no report reaches Finish.
    std::weak_ptr<Queued> self = weak_from_this();
    // Connected before the start, so an end reported from inside AddAndStartTask is still heard.
    finished_ = TaskLink::OnTaskFinished.Connect([self](int finishedId) {
        if (auto item = std::static_pointer_cast<QueuedTask>(self.lock())) item->Finish(finishedId);
    });
    if (!story->AddAndStartTask(id)) {
        // Nothing will run, so no end will come for this item to wait on.
        finished_.Disconnect();
        Queued::Finish();
    }
}

void QueuedTask::Finish(int finishedTaskId) {
    if (finishedTaskId != id) return;
    finished_.Disconnect();
    Queued::Finish();
}

}  // namespace Tansy::QueuerSystem
