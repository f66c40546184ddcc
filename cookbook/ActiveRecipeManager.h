#pragma once
// A recipe's life from unlock to cake: unlocking and activating recipes, spreading a level's
// ingredients over the active recipes, the one oven, its paid speed-up and the finish with its rewards.
// All state is in CookbookUserSave; baking is a saved start time read against the clock, so it goes on
// while the game is closed. Every change saves the record with its online copy.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/CookbookUserSave.h"

namespace Tansy::Cookbook {

class CollectionManager;

class ActiveRecipeManager {
public:
    static constexpr const char* recipeLocation = "Cookbook/Recipes/";

    // The collection manager unlocks collections for UnlockRecipe; onBadge refreshes the map's badge.
    ActiveRecipeManager(CollectionManager& collections, std::function<void()> onBadge);

    // The recipe through its collection: the collection is unlocked first when told, else its active
    // copy is used. Returns the recipe as it now stands among the active ones, or null.
    Recipe* UnlockRecipe(CollectionType collectionType, RecipeType recipeType, bool unlockCollection);
    Recipe* UnlockRecipe(RecipeCollection* collection, RecipeType recipeType);
    Recipe* ActivateRecipe(const Recipe& recipe);
    // A fresh copy of the recipe's asset, outside any collection (the level editor's play-test).
    Recipe* ActivateRecipe(RecipeType type);
    // The asset at "Cookbook/Recipes/<type>", or nothing (logged) when it is missing or broken.
    static std::optional<Recipe> LoadRecipe(RecipeType type);

    void AddIngredientsToRecipes(IngredientType type, int totalAmountToAdd, const std::string& place);
    std::vector<IngredientType> GetAllRequiredIngredients() const;

    // Puts the active recipe of that type into the oven; false (logged) when the oven is taken or no
    // such recipe is active.
    bool StartCooking(RecipeType type);
    // Pays the speed-up. agreedCost is the price the player was shown and confirmed; without one the
    // price is computed now.
    GoldChangeStatus SpeedUpCooking(std::optional<int> agreedCost = std::nullopt);
    void FinishRecipeCooking(const std::vector<Reward>& rewards);

    // The speed-up price for t whole seconds left, and the table row's seconds it was read at.
    static int SpeedUpCostFor(int secondsLeft, int* nextCostRecalcTime = nullptr);
    static int SpeedUpCost(const Recipe& recipe) { return SpeedUpCostFor(recipe.RemainingCookingTimeInSeconds()); }

private:
    CookbookUserSave& Save() const { return CookbookUserSave::Instance(); }
    CollectionManager& collections_;
    std::function<void()> onBadge_;
};

}  // namespace Tansy::Cookbook
