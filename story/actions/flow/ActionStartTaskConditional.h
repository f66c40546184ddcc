#pragma once
// Queues its task's start unless one of the listed tasks is active and not yet completed.

#include <vector>

#include "story/actions/flow/ActionStartTask.h"

namespace Tansy::TaskActions {

class ActionStartTaskConditional : public ActionStartTask {
public:
    std::vector<int> taskConditions;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        ActionStartTask::Fields(v);
        v("taskConditions", taskConditions);
    }
};

}  // namespace Tansy::TaskActions
