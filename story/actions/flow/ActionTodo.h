#pragma once
// A note for the story's writers, written to the log; finishes at once.

#include <string>

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionTodo : public TaskAction {
public:
    std::string message;

    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("message", message);
    }
};

}  // namespace Tansy::TaskActions
