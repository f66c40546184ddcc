#pragma once
// Waits its duration in game seconds; the field counts down.

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionDelay : public TaskAction {
public:
    float duration = 0;

    void UpdateAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("duration", duration);
    }
};

}  // namespace Tansy::TaskActions
