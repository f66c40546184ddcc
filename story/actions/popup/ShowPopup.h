#pragma once
// Opens or queues one of the story's popups. Read from the story files here; played by the story presentation.

#include "foundation/popups/PopupType.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ShowPopup : public TaskAction {
public:
    Popups::PopupType popupType = Popups::PopupType::PopupNarator;
    bool enqueue = false;

    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("popupType", popupType);
        v("enqueue", enqueue);
    }
};

}  // namespace Tansy::TaskActions
