/*
 * Starts its children in one call, updates them together and finishes once none is still running.
 * Empty slots are passed over, so a list without children finishes on its first update.
 */
#include "story/actions/flow/ActionListSimultaneous.h"

namespace Tansy::TaskActions {

void ActionListSimultaneous::DoSpecificAction() {
    for (auto& child : actionList)
        if (child) child->DoAction();
}

void ActionListSimultaneous::UpdateAction() {
    if (_finished) return;
    bool all = true;
    for (auto& child : actionList) {
        if (!child) continue;
        // Finished children are updated as well until the whole list ends, so they must bear it.
        child->UpdateAction();
        all = all && child->IsFinished();
    }
    if (all) _finished = true;
}

void ActionListSimultaneous::Skip() {
    for (auto& child : actionList)
        if (child) child->Skip();
    _finished = true;
}

void ActionListSimultaneous::Cancel() {
    for (auto& child : actionList)
        if (child) child->Cancel();
    _finished = true;
}

void ActionListSimultaneous::ForEachChild(const std::function<void(TaskActionPtr&)>& visit) {
    for (auto& child : actionList)
        if (child) visit(child);
}

}  // namespace Tansy::TaskActions
