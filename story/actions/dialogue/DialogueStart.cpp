/*
 * Opens the dialogue popup with the speakers of both sides, moves the current task on to its next
 * dialogue number and finishes at once. The actions that follow do not get the popup from here;
 * they find it through PopupDialogue::popupInstance.
 */
#include "story/actions/dialogue/DialogueStart.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupController.h"
#include "story/StoryCatalog.h"
#include "story/popups/PopupDialogue.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

void DialogueStart::DoSpecificAction() {
    // The skip of an earlier dialogue ends here, when this one starts (not when its file is read, which
    // happens for a whole day at once).
    PopupDialogue::Skip = false;
    if (auto* popups = Popups::PopupController::Instance())
        popups->ShowPopupOver(Popups::PopupType::PopupDialogue, {leftCharacters, rightCharacters}, {}, {}, isInstant);
    else
        engine::Log::Error("Story: a dialogue starts without the popup framework");
    auto* tasks = TaskSystemController::Instance();
    if (tasks && tasks->currentTask) {
        // Raised before the event below asks for the dialogue ID; keep that order.
        ++tasks->currentTask->currentDialogueID;
        if (auto* analytics = Analytics::AnalyticsController::Instance())
            analytics->AddEvent("DialogStarted", {Analytics::EventParameter("dialogID", tasks->GetCurrentDialogFullID())});
    }
    _finished = true;
}

void DialogueStart::Skip() {
    // A dialogue that has already started is not opened or counted a second time. One skipped
    // before its start still opens, with isInstant set, and still counts.
    if (!_finished) {
        isInstant = true;
        DoSpecificAction();
    }
    _finished = true;
}

std::string DialogueStart::Validate(const StoryCatalog& catalog) const {
    for (auto& c : leftCharacters)
        if (auto why = catalog.CheckCharacter(c.character); !why.empty()) return why;
    for (auto& c : rightCharacters)
        if (auto why = catalog.CheckCharacter(c.character); !why.empty()) return why;
    return "";
}

}  // namespace Tansy::TaskActions
