/*
 * Declares one action for both directions of the fade, with direction and length as visited
 * fields.
 */
#pragma once
// Fades every character in or out.

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionFadeCharacters : public TaskAction {
public:
    bool fadeIn = false;
    // Handed to the cast as it is; Skip passes 0 instead.
    float duration = 0;

    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("fadeIn", fadeIn);
        v("duration", duration);
    }
};

}  // namespace Tansy::TaskActions
