/*
 * Fills the widgets of the cookbook's pages from recipes and the player's save, and routes their
 * presses. Recipe rows pass presses to the PopupCookbook given at setup, while cake slots and the
 * shop window open their own tooltips. Widget references are tested before use in most places, so
 * a template may leave many of them unset. The setup methods can run again on the same object,
 * because they clear a button's listeners before adding new ones.
 */
#include "cookbook/popups/CookbookPageParts.h"

#include "cookbook/CookbookController.h"
#include "cookbook/popups/PopupCookbook.h"
#include "engine/core/Template.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/records/CookbookUserSave.h"

namespace {

// The tint of a cake whose recipe is unlocked but not yet complete: nearly white, at 54/255 or
// about 21% opacity.
const engine::Color kFadedColor{230 / 255.f, 230 / 255.f, 230 / 255.f, 54 / 255.f};
const engine::Color kLightColor{1, 1, 1, 1};

std::string Title(const Tansy::Cookbook::Recipe& recipe) {
    return Tansy::Localization::LocalizationManager::Get("cb_recipe_" + recipe.name);
}

}  // namespace

namespace Tansy::Cookbook {

// A row shows one of three states: inOvenImage when in the oven, else the bake button once all
// ingredients are collected, else the progress bar.
void ActiveRecipeObject::SetupRecipe(Popups::PopupCookbook& popup, const Recipe& recipe, bool isInOven) {
    cookbook = &popup;
    RecipeData = recipe;
    inOven = isInOven;
    if (cakeIcon) cakeIcon->sprite = engine::Sprite::Load(recipe.ImagePath());
    if (recipeTitle) recipeTitle->text = Title(recipe);
    bool complete = recipe.AreIngredientsCollected();
    int percent = recipe.PercentageOfCollectedIngredients();
    if (bakeButton) bakeButton->gameObject()->SetActive(complete && !inOven);
    if (bakeProgress) bakeProgress->SetActive(!complete && !inOven);
    if (bakeProgressPercent) bakeProgressPercent->text = std::to_string(percent) + "%";
    // fillAmount takes a fraction, so 45 percent reads "45%" in the text and fills 0.45 of the
    // bar.
    if (bakeProgressFill) bakeProgressFill->fillAmount = static_cast<float>(percent) / 100.f;
    if (inOvenImage) inOvenImage->SetActive(inOven);
    SetOutline(false);

    // The listeners capture this Ref and test it on each press, so they do not depend on a bare
    // this pointer.
    engine::Ref<ActiveRecipeObject> self(this);
    if (selectionToggle) {
        // Without this, setting up the row a second time would make one press call the popup
        // twice.
        selectionToggle->onClick.RemoveAllListeners();
        selectionToggle->onClick.AddListener([self] {
            if (self && self->cookbook) self->cookbook->ShowRecipeDetailsPage(*self);
        });
    }
    if (bakeButton) {
        bakeButton->onClick.RemoveAllListeners();
        bakeButton->onClick.AddListener([self] {
            if (self && self->cookbook) self->cookbook->BakeRecipe(*self);
        });
    }
}

// Switches only the row's look and its inOven flag; RecipeData and the saved state stay as they
// are.
void ActiveRecipeObject::RecipeToOven() {
    inOven = true;
    if (bakeButton) bakeButton->gameObject()->SetActive(false);
    if (bakeProgress) bakeProgress->SetActive(false);
    if (inOvenImage) inOvenImage->SetActive(true);
}

void ActiveRecipeObject::SetOutline(bool on) {
    if (selectionOutline) selectionOutline->SetActive(on);
}

// Affects presses only; SetupRecipe and RecipeToOven decide whether the button is visible.
void ActiveRecipeObject::SetBakeUsable(bool usable) {
    if (bakeButton) bakeButton->SetInteractable(usable);
}

void ActiveRecipeObject::DestroyMeGently() { engine::Destroy(gameObject()); }

}  // namespace Tansy::Cookbook

void ActiveRecipeDetails::Awake() {
    if (group) group->alpha = 0;
}

void ActiveRecipeDetails::ShowRecipeDetailsPage(const Tansy::Cookbook::Recipe& recipe, bool inOven) {
    // Clears the previous recipe's rows first, or they would pile up under the new ones. It also
    // resets shown and the alpha, so it must come before both are set below.
    HideRecipeDetailsPage();
    shown = recipe.recipeType;
    if (recipeTitlePage2) recipeTitlePage2->text = Title(recipe);
    if (cakeDescriptionPage2)
        cakeDescriptionPage2->text = Tansy::Localization::LocalizationManager::Get(recipe.description);
    if (cakeImagePage2) cakeImagePage2->sprite = engine::Sprite::Load(recipe.ImagePath());
    if (ingredientList) ingredientList->gameObject()->SetActive(!inOven);
    // A recipe in the oven gets no ingredient rows, and its list is hidden above.
    if (!inOven && emptyIngredient && ingredientList) {
        for (const auto& [ingredient, status] : recipe.GetIngredientsStatus()) {
            auto* go = engine::Instantiate(emptyIngredient->gameObject(), ingredientList.Get());
            go->SetActive(true);
            auto* row = go->GetComponent<CookBookIngredientObject>();
            if (row->ingreedientsAmmount) row->ingreedientsAmmount->text = status;
            if (row->ingreedientIcon)
                row->ingreedientIcon->sprite =
                    engine::Sprite::Load(std::string(ingredientIconPath) + engine::EnumToString(ingredient.type));
            // Kept so that HideRecipeDetailsPage can destroy exactly these clones and leave the
            // template alone.
            instantiatedIngreedients.emplace_back(row);
        }
    }
    if (group) group->alpha = 1;
}

void ActiveRecipeDetails::HideRecipeDetailsPage() {
    // Undoes the hiding done for a recipe in the oven.
    if (ingredientList) ingredientList->gameObject()->SetActive(true);
    for (auto& row : instantiatedIngreedients)
        if (row) engine::Destroy(row->gameObject());
    instantiatedIngreedients.clear();
    if (recipeTitlePage2) recipeTitlePage2->text.clear();
    if (cakeDescriptionPage2) cakeDescriptionPage2->text.clear();
    shown = Tansy::Cookbook::RecipeType::None;
    if (group) group->alpha = 0;
}

// A locked recipe gets the locked picture and perhaps a tooltip, an unlocked one its own picture,
// faded until complete.
void CollectionRecipeObject::Setup(const Tansy::Cookbook::Recipe& recipe, const std::string& lockedPicture,
                                   bool complete) {
    recipeType = recipe.recipeType;
    lit = complete;
    if (recipeRewardImage) recipeRewardImage->SetActive(!complete);
    if (tooltipButton) tooltipButton->onClick.RemoveAllListeners();
    const auto& unlocked = CookbookUserSave::Instance().unlockedRecipes;
    bool isUnlocked = std::find(unlocked.begin(), unlocked.end(), recipe.recipeType) != unlocked.end();
    if (!isUnlocked) {
        if (recipeImage) {
            recipeImage->sprite = engine::Sprite::Load(lockedPicture);
            recipeImage->color = kLightColor;
        }
        // -1 stands for no unlock level, either because there is no controller or because no table
        // row names the recipe; the slot then gets no tooltip.
        int level = -1;
        if (auto* controller = CookbookController::Instance())
            level = controller->DataByLevel().GetRecipeUnlockLevel(recipe.recipeType);
        if (level != -1 && tooltipButton) {
            engine::Ref<CollectionRecipeObject> self(this);
            std::string content = tooltipContent;
            // Swaps the three characters of "{0}" for the number, so level 12 reads "level 12" in
            // colour. The placeholder must stay in tooltipContent, since replace throws when find
            // returns npos.
            content.replace(content.find("{0}"), 3, std::to_string(level));
            tooltipButton->onClick.AddListener([self, content] {
                if (self && self->tooltip) self->tooltip->ShowTooltip(content);
            });
        }
        return;
    }
    if (recipeImage) {
        recipeImage->sprite = engine::Sprite::Load(recipe.ImagePath());
        recipeImage->color = complete ? kLightColor : kFadedColor;
    }
}

// Lights the cake in place without loading a picture, so Setup must already have put the recipe's
// sprite there.
void CollectionRecipeObject::Collect() {
    lit = true;
    if (recipeRewardImage) recipeRewardImage->SetActive(true);
    if (recipeImage) recipeImage->color = kLightColor;
}

namespace Tansy {

// The text is chosen now, not at the press, so this has to run again after the shop's unlock state
// changes.
void CookbookShopWindow::UpdateTooltip() {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    std::string content = CookbookUserSave::Instance().IsShopUnlocked() ? unlockedContent : lockedContent;
    engine::Ref<CookbookShopWindow> self(this);
    button->onClick.AddListener([self, content] {
        if (self && self->tooltip) self->tooltip->ShowTooltip(content);
    });
}

}  // namespace Tansy
