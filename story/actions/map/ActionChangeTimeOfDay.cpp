#include "story/actions/map/ActionChangeTimeOfDay.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionChangeTimeOfDay::DoSpecificAction() { FinishUnplayed(); }

std::string ActionChangeTimeOfDay::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckTimeOfDay(targetTimeOfDay);
}

}  // namespace Tansy::TaskActions
