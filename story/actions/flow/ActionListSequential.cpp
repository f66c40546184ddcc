/*
 * Plays a list one action at a time: DoSpecificAction starts the child at index, and UpdateAction
 * updates it, moves index on when it has ended and starts the next.
 */
#include "story/actions/flow/ActionListSequential.h"

namespace Tansy::TaskActions {

void ActionListSequential::DoSpecificAction() {
    if (actionList.empty() || index < 0 || index >= static_cast<int>(actionList.size())) {
        _finished = true;
        return;
    }
    if (auto& child = actionList[static_cast<size_t>(index)]) child->DoAction();
}

void ActionListSequential::UpdateAction() {
    if (_finished) return;
    if (index < 0 || index >= static_cast<int>(actionList.size())) {
        _finished = true;
        return;
    }
    auto& child = actionList[static_cast<size_t>(index)];
    if (child) child->UpdateAction();
    // An empty slot counts as finished and is passed over, at the cost of one update.
    if (child && !child->IsFinished()) return;
    ++index;
    if (index < static_cast<int>(actionList.size())) {
        // Started now but first updated on the next call, so 3 children take at least 3 updates.
        if (auto& next = actionList[static_cast<size_t>(index)]) next->DoAction();
    } else {
        _finished = true;
    }
}

void ActionListSequential::Skip() {
    // Reaches children that have already ended too, so a child's Skip must allow for that.
    for (auto& child : actionList)
        if (child) child->Skip();
    _finished = true;
}

void ActionListSequential::Cancel() {
    if (index >= 0 && index < static_cast<int>(actionList.size()))
        if (auto& child = actionList[static_cast<size_t>(index)]) child->Cancel();
    _finished = true;
}

void ActionListSequential::ForEachChild(const std::function<void(TaskActionPtr&)>& visit) {
    for (auto& child : actionList)
        if (child) visit(child);
}

}  // namespace Tansy::TaskActions
