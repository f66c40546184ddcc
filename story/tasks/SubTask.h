#pragma once
// One step of a story task: the action tree it runs, its price on the tablet, its card's icon and title.

#include <string>

#include "engine/core/Json.h"
#include "foundation/rewards/Reward.h"
#include "story/actions/TaskAction.h"

namespace Tansy {

class SubTask {
public:
    virtual ~SubTask() = default;

    TaskActionPtr rootAction;
    ConsumableType costType = ConsumableType::star;
    int costAmount = 0;
    std::string icon;
    std::string title;

    // The subtask file's "rootAction" as it was read. Each start reads the tree afresh from it, so an
    // action never carries the state of an earlier, cancelled run (a list's position, a spent delay).
    engine::Json rootActionSource;
    // Where the subtask came from ("Days/Day0/Tasks/task1_subtask0"), for messages.
    std::string source;

    // A new copy of the action tree, or null when the subtask has none.
    TaskActionPtr FreshRootAction() const;

    template <class V>
    void Fields(V& v) {
        v("rootAction", rootAction);
        v("costType", costType);
        v("costAmount", costAmount);
        v("icon", icon);
        v("title", title);
    }
};

// A subtask that would unlock only after a wait. The story files never make one; the tablet only asks
// whether a task holds one.
class DelaySubTask : public SubTask {
public:
    int secondsToWait = 0;
};

}  // namespace Tansy
