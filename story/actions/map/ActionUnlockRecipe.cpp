#include "story/actions/map/ActionUnlockRecipe.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionUnlockRecipe::DoSpecificAction() { FinishUnplayed(); }

std::string ActionUnlockRecipe::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckRecipe(recipeToGive, collectionForRecipe);
}

}  // namespace Tansy::TaskActions
