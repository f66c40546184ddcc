#include "story/actions/map/ActionUnlockRecipe.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "foundation/scenes/CookbookLink.h"
#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionUnlockRecipe::DoSpecificAction() {
    _finished = true;
    auto* cookbook = CookbookLink::Get();
    if (!cookbook) {
        engine::Log::Warning("Story: no cookbook; the recipe {} is not given", engine::EnumToString(recipeToGive));
        return;
    }
    // The announcement shows the recipe as the player now owns it: without the recipe (a collection not
    // active, a task replayed after the recipe was given) there is nothing to announce.
    if (!cookbook->UnlockRecipe(collectionForRecipe, recipeToGive, unlockCollection)) {
        engine::Log::Warning("Story: the recipe {} of {} was not unlocked; its popup is not shown",
                             engine::EnumToString(recipeToGive), engine::EnumToString(collectionForRecipe));
        return;
    }
    QueuerSystem::Queuer::Add(QueuerSystem::QueuedPopup::CreateInstance(popupToShow, {static_cast<int>(recipeToGive)}));
}

std::string ActionUnlockRecipe::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckRecipe(recipeToGive, collectionForRecipe);
}

}  // namespace Tansy::TaskActions
