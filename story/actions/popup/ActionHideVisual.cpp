#include "story/actions/popup/ActionHideVisual.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionHideVisual::DoSpecificAction() { FinishUnplayed(); }

std::string ActionHideVisual::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckVisual(visualType);
}

}  // namespace Tansy::TaskActions
