#pragma once
// Runs all its actions at once and finishes when every one has.

#include <vector>

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionListSimultaneous : public TaskAction {
public:
    std::vector<TaskActionPtr> actionList;

    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    void Cancel() override;
    void ForEachChild(const std::function<void(TaskActionPtr&)>& visit) override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("actionList", actionList);
    }
};

}  // namespace Tansy::TaskActions
