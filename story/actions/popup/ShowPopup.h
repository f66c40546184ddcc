#pragma once
// Opens or queues one of the story's popups.

#include "foundation/popups/PopupType.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ShowPopup : public TaskAction {
public:
    Popups::PopupType popupType = Popups::PopupType::PopupNarator;
    bool enqueue = false;
    // The last narrator or new-area popup has closed.
    static inline bool IsClosed = true;

    void DoSpecificAction() override;
    void Skip() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("popupType", popupType);
        v("enqueue", enqueue);
    }
};

}  // namespace Tansy::TaskActions
