/*
 * Either queues a popup, finishing at once, or opens it directly and lets the callback given to
 * the popup controller finish the action. Skip closes an open popup of that type instantly.
 */
#include "story/actions/popup/ShowPopup.h"

#include "engine/core/Log.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"

namespace Tansy::TaskActions {

void ShowPopup::DoSpecificAction() {
    if (enqueue) {
        QueuerSystem::Queuer::Add(QueuerSystem::QueuedPopup::CreateInstance(popupType));
        _finished = true;
        return;
    }
    auto* popups = Popups::PopupController::Instance();
    std::weak_ptr<bool> alive = AliveToken();
    // The popup may outlive the action, so the callback tests the token before it writes through
    // this.
    if (!popups || !popups->ShowPopupOver(popupType, {}, [this, alive] {
            if (!alive.expired()) _finished = true;
        })) {
        engine::Log::Error("Story: the popup {} cannot open", engine::EnumToString(popupType));
        _finished = true;
    }
}

void ShowPopup::Skip() {
    if (auto* popups = Popups::PopupController::Instance())
        if (auto* open = popups->GetPopup(popupType)) popups->ClosePopupInstant(open);
    _finished = true;
}

}  // namespace Tansy::TaskActions
