#include "cookbook/CookbookRegistration.h"

#include "cookbook/CookbookController.h"
#include "cookbook/popups/CookbookPageParts.h"
#include "cookbook/popups/CookbookTutorial.h"
#include "cookbook/popups/PopupConfirmation.h"
#include "cookbook/popups/PopupCookbook.h"
#include "cookbook/popups/PopupNewRecipe.h"
#include "engine/Engine.h"

namespace Tansy {

void RegisterCookbookComponents() {
    using engine::ComponentRegistry;

    using engine::UiMethods;
    using Popups::PopupConfirmation;
    using Popups::PopupCookbook;

    ComponentRegistry::Register<CookbookController>("CookbookController");
    // the cookbook popup and its pages
    ComponentRegistry::Register<PopupCookbook>("PopupCookbook");
    ComponentRegistry::Register<Cookbook::ActiveRecipeObject>("ActiveRecipeObject");
    ComponentRegistry::Register<ActiveRecipeDetails>("ActiveRecipeDetails");
    ComponentRegistry::Register<CookBookIngredientObject>("CookBookIngredientObject");
    ComponentRegistry::Register<CollectionRecipeObject>("CollectionRecipeObject");
    ComponentRegistry::Register<CookbookShopWindow>("CookbookShopWindow");
    ComponentRegistry::Register<Tutorials::TCookbookPart0>("TCookbookPart0");
    ComponentRegistry::Register<Tutorials::TCookbookPart1>("TCookbookPart1");
    UiMethods::Register("ShowRecipesPage", &PopupCookbook::ShowRecipesPage);
    UiMethods::Register("ShowCollectionsPage", &PopupCookbook::ShowCollectionsPage);
    UiMethods::Register("ShowOrdersPage", &PopupCookbook::ShowOrdersPage);
    UiMethods::Register("NextCollectionPage", &PopupCookbook::NextCollectionPage);
    UiMethods::Register("PreviousCollectionPage", &PopupCookbook::PreviousCollectionPage);
    UiMethods::Register("OvenButtonPressed", &PopupCookbook::OvenButtonPressed);
    // its small popups
    ComponentRegistry::Register<PopupConfirmation>("PopupConfirmation");
    ComponentRegistry::Register<Popups::PopupLetter>("PopupLetter");
    ComponentRegistry::Register<Popups::PopupNewRecipe>("PopupNewRecipe");
    UiMethods::Register("Confirm", &PopupConfirmation::Confirm);
    UiMethods::Register("Decline", &PopupConfirmation::Decline);
}

}  // namespace Tansy
