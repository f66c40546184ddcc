#include "story/actions/map/ActionPlayStoryTtransition.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionPlayStoryTtransition::DoSpecificAction() { FinishUnplayed(); }

std::string ActionPlayStoryTtransition::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckTransition(transitionPrefab);
}

}  // namespace Tansy::TaskActions
