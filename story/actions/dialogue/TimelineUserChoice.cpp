/*
 * Puts a question to the player through the dialogue popup and plays the branch of the answer
 * picked. DoSpecificAction gives the popup a callback, which leads to SetChoice; that stores the
 * number and starts the branch, and UpdateAction then drives the branch to its end. While
 * choiceNumber is negative, updates do nothing and the action waits.
 */
#include "story/actions/dialogue/TimelineUserChoice.h"

#include "engine/core/Log.h"
#include "foundation/analytics/AnalyticsController.h"
#include "story/StoryCatalog.h"
#include "story/popups/PopupDialogue.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

void TimelineUserChoice::DoSpecificAction() {
    // Ends the skipping of lines at the question, so those in the chosen branch are shown again.
    PopupDialogue::Skip = false;
    PopupDialogue* popup = PopupDialogue::popupInstance.Get();
    if (!popup) {
        engine::Log::Error("Story: the question \"{}\" has no open dialogue", choiceQuestion);
        _finished = true;
        return;
    }
    // The answer arrives through the popup, which may outlive this action's tree (a cancelled task).
    std::weak_ptr<TimelineUserChoice*> self = alive_;
    popup->SetChoices(choices, choiceQuestion, [self](int choice) {
        if (auto question = self.lock()) (*question)->SetChoice(choice);
    }, askerOfTheQuestion);
}

void TimelineUserChoice::SetChoice(int choice) {
    // An index outside the list, or an empty slot, is ignored and the question stays open: with 3
    // answers, 0 to 2 can count and 3 cannot.
    if (choice < 0 || choice >= static_cast<int>(choices.size()) || !choices[static_cast<size_t>(choice)]) return;
    choiceNumber = choice;
    auto& branch = choices[static_cast<size_t>(choice)];
    PopupDialogue* popup = PopupDialogue::popupInstance.Get();
    if (popup) {
        popup->currentChoiceAction = branch;
        popup->ClearChoiceRoot();
    }
    // Updating alone would not do: a sequential list starts its first child from DoSpecificAction.
    branch->DoAction();
    if (auto* analytics = Analytics::AnalyticsController::Instance()) {
        auto* tasks = TaskSystemController::Instance();
        analytics->AddEvent("DialogChoiceSelected",
                            {Analytics::EventParameter("dialogID", tasks ? tasks->GetCurrentDialogFullID() : std::string()),
                             Analytics::EventParameter("choice", choice)});
    }
}

void TimelineUserChoice::UpdateAction() {
    if (_finished || choiceNumber < 0 || choiceNumber >= static_cast<int>(choices.size())) return;
    auto& branch = choices[static_cast<size_t>(choiceNumber)];
    if (!branch) {
        _finished = true;
        return;
    }
    if (!branch->IsFinished()) branch->UpdateAction();
    // Asked again after the update, so the question ends in the same frame as its branch.
    if (branch->IsFinished()) _finished = true;
}

// Hands out references to the slots themselves, so a visitor can replace a child; empty slots are
// left out.
void TimelineUserChoice::ForEachChild(const std::function<void(TaskActionPtr&)>& visit) {
    for (auto& choice : choices)
        if (choice) visit(choice);
}

std::string TimelineUserChoice::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(askerOfTheQuestion); !why.empty()) return why;
    return catalog.CheckTextKey(choiceQuestion);
}

}  // namespace Tansy::TaskActions
