/*
 * Sends one string along as the popup's only parameter, whether queued or opened directly. A
 * queued popup finishes the action at once, while an opened one is followed by polling the shared
 * IsClosed flag.
 */
#include "story/actions/popup/ShowStringPopup.h"

#include "engine/core/Log.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ShowStringPopup::DoSpecificAction() {
    if (enqueue) {
        QueuerSystem::Queuer::Add(QueuerSystem::QueuedPopup::CreateInstance(popupType, {popupContent}));
        _finished = true;
        return;
    }
    auto* popups = Popups::PopupController::Instance();
    if (!popups || !popups->ShowPopupOver(popupType, {popupContent})) {
        engine::Log::Error("Story: the popup {} cannot open", engine::EnumToString(popupType));
        _finished = true;
    }
}

void ShowStringPopup::UpdateAction() {
    // Queued popups are left out, since DoSpecificAction has already finished the action for them.
    if (!enqueue) _finished = IsClosed;
}

std::string ShowStringPopup::Validate(const StoryCatalog& catalog) const {
    if (popupType == Popups::PopupType::PopupNarator) return catalog.CheckTextKey(popupContent);
    return "";
}

}  // namespace Tansy::TaskActions
