/*
 * Declares the components that the cookbook popup's pages are built from. Each lists its widget
 * references in Fields, while state set at run time, such as the recipe shown or the owning popup,
 * stays out of it. That state is filled by the setup and show methods, which therefore have to run
 * before a component shows anything meaningful.
 */
#pragma once
// The pieces of the cookbook's pages: a recipe row of page 1, the recipe's details page with its
// ingredient rows, a cake slot of a collection page, and the shop window's tooltip.

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/records/Recipe.h"
#include "foundation/widgets/Tooltip.h"

namespace Tansy::Popups {
// A forward declaration is enough here, because the popup is only named through a Ref and a
// reference.
class PopupCookbook;
}

namespace Tansy::Cookbook {

// One recipe row, whose two buttons report to the popup: selectionToggle opens the details page
// and bakeButton starts the baking.
class ActiveRecipeObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> selectionOutline;
    engine::Ref<engine::Button> selectionToggle;
    engine::Ref<engine::Button> bakeButton;
    engine::Ref<engine::Text> recipeTitle;
    engine::Ref<engine::GameObject> bakeProgress;
    engine::Ref<engine::Image> bakeProgressFill;
    engine::Ref<engine::Text> bakeProgressPercent;
    engine::Ref<engine::GameObject> inOvenImage;
    engine::Ref<engine::Image> cakeIcon;

    template <class V>
    void Fields(V& v) {
        v("selectionOutline", selectionOutline);
        v("selectionToggle", selectionToggle);
        v("bakeButton", bakeButton);
        v("recipeTitle", recipeTitle);
        v("bakeProgress", bakeProgress);
        v("bakeProgressFill", bakeProgressFill);
        v("bakeProgressPercent", bakeProgressPercent);
        v("inOvenImage", inOvenImage);
        v("cakeIcon", cakeIcon);
    }

    // The row shows a copy of the recipe as it stood when the page was built.
    Recipe RecipeData;
    // Set by SetupRecipe and turned on by RecipeToOven; nothing in this class turns it off except
    // another SetupRecipe.
    bool inOven = false;
    // Empty until SetupRecipe stores the popup; the press handlers test it and do nothing without
    // it.
    engine::Ref<Popups::PopupCookbook> cookbook;

    void SetupRecipe(Popups::PopupCookbook& popup, const Recipe& recipe, bool isInOven);
    void RecipeToOven();
    void SetOutline(bool on);
    void SetBakeUsable(bool usable);
    void DestroyMeGently();
};

}  // namespace Tansy::Cookbook

// One ingredient row of the details page, with no behaviour of its own: ActiveRecipeDetails clones
// it and writes its text and icon.
class CookBookIngredientObject : public engine::Component {
public:
    engine::Ref<engine::Text> ingreedientsAmmount;
    engine::Ref<engine::Image> ingreedientIcon;

    template <class V>
    void Fields(V& v) {
        v("ingreedientsAmmount", ingreedientsAmmount);
        v("ingreedientIcon", ingreedientIcon);
    }
};

// Shows one recipe at a time. Visibility is the group's alpha, 0 or 1, so the object stays active
// while hidden.
class ActiveRecipeDetails : public engine::Component {
public:
    static constexpr const char* ingredientIconPath = "Images/CookBookIngredients/";

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Transform> ingredientList;
    engine::Ref<engine::Text> recipeTitlePage2, cakeDescriptionPage2;
    engine::Ref<engine::Image> cakeImagePage2;
    // The template cloned under ingredientList, once for each ingredient of the recipe.
    engine::Ref<CookBookIngredientObject> emptyIngredient;

    template <class V>
    void Fields(V& v) {
        v("group", group);
        v("ingredientList", ingredientList);
        v("recipeTitlePage2", recipeTitlePage2);
        v("cakeDescriptionPage2", cakeDescriptionPage2);
        v("cakeImagePage2", cakeImagePage2);
        v("emptyIngredient", emptyIngredient);
    }

    // The recipe on display, or None whenever the page is hidden.
    Tansy::Cookbook::RecipeType shown = Tansy::Cookbook::RecipeType::None;
    // The clones made for the current recipe; hiding the page destroys them and empties the list.
    std::vector<engine::Ref<CookBookIngredientObject>> instantiatedIngreedients;

    void Awake() override;
    void ShowRecipeDetailsPage(const Tansy::Cookbook::Recipe& recipe, bool inOven);
    void HideRecipeDetailsPage();
};

// One cake of a collection page. Setup chooses its look from the save's unlocked recipes and the
// complete flag, and Collect later lights it without a new Setup.
class CollectionRecipeObject : public engine::Component {
public:
    // Must keep the "{0}" marker, which Setup replaces with the unlock level.
    static constexpr const char* tooltipContent = "Unlocks at\nlevel <color=#11981A>{0}</color>!";

    engine::Ref<engine::Image> recipeImage;
    engine::Ref<engine::GameObject> recipeRewardImage;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Tansy::Misc::Tooltip> tooltip;
    engine::Ref<engine::Button> tooltipButton;

    template <class V>
    void Fields(V& v) {
        v("recipeImage", recipeImage);
        v("recipeRewardImage", recipeRewardImage);
        v("target", target);
        v("tooltip", tooltip);
        v("tooltipButton", tooltipButton);
    }

    Tansy::Cookbook::RecipeType recipeType = Tansy::Cookbook::RecipeType::None;
    // True once the cake counts as complete, through Setup's flag or through Collect.
    bool lit = false;

    void Setup(const Tansy::Cookbook::Recipe& recipe, const std::string& lockedPicture, bool complete);
    void Collect();
};

namespace Tansy {

// Explains the shop window in a tooltip, with one of two fixed texts depending on whether the save
// has the shop unlocked.
class CookbookShopWindow : public engine::Component {
public:
    static constexpr const char* lockedContent = "Complete the first collection to unlock.";
    static constexpr const char* unlockedContent = "Complete collections to\ndecorate your shop window.";

    engine::Ref<Misc::Tooltip> tooltip;
    engine::Ref<engine::Button> button;

    template <class V>
    void Fields(V& v) {
        v("tooltip", tooltip);
        v("button", button);
    }

    void UpdateTooltip();
};

}  // namespace Tansy
