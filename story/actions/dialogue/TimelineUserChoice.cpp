#include "story/actions/dialogue/TimelineUserChoice.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void TimelineUserChoice::DoSpecificAction() { FinishUnplayed(); }

void TimelineUserChoice::ForEachChild(const std::function<void(TaskActionPtr&)>& visit) {
    for (auto& choice : choices)
        if (choice) visit(choice);
}

std::string TimelineUserChoice::Validate(const StoryCatalog& catalog) const {
    if (auto why = catalog.CheckCharacter(askerOfTheQuestion); !why.empty()) return why;
    return catalog.CheckTextKey(choiceQuestion);
}

}  // namespace Tansy::TaskActions
