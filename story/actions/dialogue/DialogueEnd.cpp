#include "story/actions/dialogue/DialogueEnd.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupController.h"
#include "story/popups/PopupDialogue.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

void DialogueEnd::DoSpecificAction() { CloseDialoguePopup(false); }

void DialogueEnd::CloseDialoguePopup(bool instant) {
    if (auto* analytics = Analytics::AnalyticsController::Instance()) {
        auto* tasks = TaskSystemController::Instance();
        analytics->AddEvent("DialogEnded",
                            {Analytics::EventParameter("dialogID", tasks ? tasks->GetCurrentDialogFullID() : std::string()),
                             Analytics::EventParameter("isDialogSkipped", PopupDialogue::Skip)});
    }
    PopupDialogue::Skip = false;
    auto* popups = Popups::PopupController::Instance();
    if (!popups || popups->activePopups.empty()) return;
    // Only the newest popup is closed, and only when it is the dialogue: another popup above it keeps the
    // dialogue open and this action waits until the dialogue has gone.
    auto* newest = dynamic_cast<PopupDialogue*>(popups->activePopups.front().Get());
    if (!newest || newest->isClosing) return;
    if (instant) popups->ClosePopupInstant(newest);
    else popups->ClosePopup(newest);
}

void DialogueEnd::UpdateAction() {
    if (!_finished && !PopupDialogue::popupInstance) _finished = true;
}

void DialogueEnd::Skip() {
    CloseDialoguePopup(true);
    _finished = true;
}

}  // namespace Tansy::TaskActions
