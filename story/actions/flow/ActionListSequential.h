#pragma once
// Runs its actions one after another; at most one child ends per frame.

#include <vector>

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionListSequential : public TaskAction {
public:
    std::vector<TaskActionPtr> actionList;
    int index = 0;  // the running child

    ActionListSequential() = default;
    explicit ActionListSequential(std::vector<TaskActionPtr> actions) : actionList(std::move(actions)) {}

    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    void Cancel() override;
    void ForEachChild(const std::function<void(TaskActionPtr&)>& visit) override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("actionList", actionList);
        v("index", index);
    }
};

}  // namespace Tansy::TaskActions
