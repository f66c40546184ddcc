#pragma once
// Closes the dialogue popup. Read from the story files here; played by the story presentation.

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class DialogueEnd : public TaskAction {
public:
    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
    }
};

}  // namespace Tansy::TaskActions
