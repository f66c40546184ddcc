#pragma once
// A queued start of a story task: when its turn comes the story starts the task, and the queue waits
// until the story reports that task finished.

#include <memory>

#include "engine/core/Event.h"
#include "foundation/records/Queued.h"

namespace Tansy::QueuerSystem {

class QueuedTask : public QueuedKind<QueuedTask> {
public:
    int id = 0;

    static std::shared_ptr<QueuedTask> CreateInstance(int id);

    void Execute() override;
    // Ends the item when the finished task is its own; other tasks change nothing.
    void Finish(int finishedTaskId);
    using Queued::Finish;

    template <class V>
    void Fields(V& v) {
        v("id", id);
    }

private:
    engine::Connection finished_;
};

}  // namespace Tansy::QueuerSystem
