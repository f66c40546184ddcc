#pragma once
// Closes the dialogue popup and waits until it has gone.

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class DialogueEnd : public TaskAction {
public:
    void DoSpecificAction() override;
    void UpdateAction() override;
    void Skip() override;
    void CloseDialoguePopup(bool instant);

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
    }
};

}  // namespace Tansy::TaskActions
