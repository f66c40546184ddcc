#include "story/actions/map/ActionUnlockArea.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionUnlockArea::DoSpecificAction() { FinishUnplayed(); }

std::string ActionUnlockArea::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckArea(areaToUnlock);
}

}  // namespace Tansy::TaskActions
