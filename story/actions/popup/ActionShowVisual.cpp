#include "story/actions/popup/ActionShowVisual.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionShowVisual::DoSpecificAction() { FinishUnplayed(); }

std::string ActionShowVisual::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckVisual(visualType);
}

}  // namespace Tansy::TaskActions
