#pragma once
// Gives the player a recipe (and its collection) of the cookbook, and queues the popup that announces it.

#include "foundation/popups/PopupType.h"
#include "foundation/records/CookbookTypes.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionUnlockRecipe : public TaskAction {
public:
    Popups::PopupType popupToShow = Popups::PopupType::PopupLetter;
    Cookbook::CollectionType collectionForRecipe = Cookbook::CollectionType::None;
    Cookbook::RecipeType recipeToGive = Cookbook::RecipeType::None;
    bool unlockCollection = false;

    void DoSpecificAction() override;
    std::string Validate(const StoryCatalog& catalog) const override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("popupToShow", popupToShow);
        v("collectionForRecipe", collectionForRecipe);
        v("recipeToGive", recipeToGive);
        v("unlockCollection", unlockCollection);
    }
};

}  // namespace Tansy::TaskActions
