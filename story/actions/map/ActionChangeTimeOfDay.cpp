#include "story/actions/map/ActionChangeTimeOfDay.h"

#include "story/StoryCatalog.h"
#include "story/actions/map/StoryMap.h"

namespace Tansy::TaskActions {

void ActionChangeTimeOfDay::DoSpecificAction() {
    if (!ChangeTime()) _finished = true;
}

bool ActionChangeTimeOfDay::ChangeTime() {
    auto* home = MapHome("ActionChangeTimeOfDay");
    return home && home->ChangeTimeOfDay(targetTimeOfDay, transitionDuration);
}

// The blend runs on the map; the action ends on the first step that finds it over (a later change started
// meanwhile keeps it waiting for that one).
void ActionChangeTimeOfDay::UpdateAction() {
    if (_finished) return;
    auto* home = Home::HomeApi::Get();
    if (!home || !home->TimeOfDayChanging()) _finished = true;
}

std::string ActionChangeTimeOfDay::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckTimeOfDay(targetTimeOfDay);
}

}  // namespace Tansy::TaskActions
