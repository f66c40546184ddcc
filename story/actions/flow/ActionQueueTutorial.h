#pragma once
// Queues a tutorial on the deferred queue, unless the player has watched it; finishes at once.

#include "foundation/records/TutorialName.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionQueueTutorial : public TaskAction {
public:
    Tutorials::TutorialName TutName{};

    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("TutName", TutName);
    }
};

}  // namespace Tansy::TaskActions
