#pragma once
// Queues a start of a task of the current day on the deferred queue; finishes at once.

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionStartTask : public TaskAction {
public:
    int id = 0;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("id", id);
    }

protected:
    void QueueStart();
};

}  // namespace Tansy::TaskActions
