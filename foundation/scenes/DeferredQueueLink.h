#pragma once
// The scene controller's link to the deferred queue of popups, tutorials and task starts. The queue
// registers itself here when it wakes; until then leaving the map has no queue to clear.

namespace Tansy::QueuerSystem {

class IDeferredQueue {
public:
    virtual ~IDeferredQueue() = default;
    // Empties the queue without saving.
    virtual void Clear() = 0;
};

class DeferredQueueLink {
public:
    static void Set(IDeferredQueue* queue) { queue_ = queue; }
    static void Unset(IDeferredQueue* queue) {
        if (queue_ == queue) queue_ = nullptr;
    }
    static IDeferredQueue* Get() { return queue_; }

private:
    static inline IDeferredQueue* queue_ = nullptr;
};

}  // namespace Tansy::QueuerSystem
