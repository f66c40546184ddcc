#pragma once
// A recipe: asset data (name, duration, ingredients, rewards) and the player's state of it (collected
// ingredients, baking start, collected flag). Saved whole inside the cookbook record.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/CookbookTypes.h"
#include "foundation/rewards/Reward.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy::Cookbook {

class Ingredient {
public:
    static constexpr const char* kSaveTypeName = "Tansy.Cookbook.Ingredient";
    std::string name;
    IngredientType type = IngredientType::None;
    int requiredAmount = 0;

    Ingredient() = default;
    Ingredient(IngredientType t, std::string n, int required) : name(std::move(n)), type(t), requiredAmount(required) {}

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("requiredAmount", requiredAmount);
    }
};

class Recipe {
public:
    static constexpr const char* kSaveTypeName = "Tansy.Cookbook.Recipe";

    CollectionType ParentCollectionType = CollectionType::None;
    std::string name;
    RecipeType recipeType = RecipeType::None;
    std::string description;
    int cookDuration = 0;  // seconds
    std::vector<Ingredient> ingredients;
    std::vector<Reward> rewardsList;
    bool isCollected = false;
    int speedUpCost = 0;
    int nextCostRecalcTime = 0;
    std::map<IngredientType, int> collectedIngredient;
    UnixDateTime activatedCookingDate;

    bool IsInCollection() const { return ParentCollectionType != CollectionType::None; }
    std::string ImagePath() const { return "Images/CookBookCakes/" + name; }

    // Collected amounts count per type: every entry's type holds at least its requirement. A type
    // missing from the map is not collected; a recipe without ingredients is complete.
    bool AreIngredientsCollected() const;
    // 0 to 100; an amount above an entry's requirement counts only up to it.
    int PercentageOfCollectedIngredients() const;
    // Entry order, each type once: the types still short of their entry's requirement.
    std::vector<IngredientType> IngredientTypesLeftToCollect() const;
    // Per entry, in order: "collected/required" with the raw collected amount (12/10).
    std::vector<std::pair<Ingredient, std::string>> GetIngredientsStatus() const;
    const Ingredient* GetIngredientByType(IngredientType type) const;
    int CollectedAmount(IngredientType type) const;
    void AddCollectedIngredients(IngredientType type, int amount);

    // Baking, from activatedCookingDate to now (the clock of UnixDateTime::Now).
    double GetTimeSpentCooking() const;
    bool IsCookingFinished() const;
    int RemainingCookingTimeInSeconds() const;

    template <class V>
    void Fields(V& v) {
        v("ParentCollectionType", ParentCollectionType);
        v("name", name);
        v("recipeType", recipeType);
        v("description", description);
        v("cookDuration", cookDuration);
        v("ingredients", ingredients);
        v("rewardsList", rewardsList);
        v("isCollected", isCollected);
        v("speedUpCost", speedUpCost);
        v("nextCostRecalcTime", nextCostRecalcTime);
        v("collectedIngredient", collectedIngredient);
        v("activatedCookingDate", activatedCookingDate);
    }
};

class RecipeCollection {
public:
    static constexpr const char* kSaveTypeName = "Tansy.Cookbook.RecipeCollection";

    CollectionType Type = CollectionType::None;
    std::string Name;
    std::vector<Recipe> RecipesInCollection;
    std::vector<Reward> CollectionRewards;
    std::optional<Recipe> CollectionRecipe;
    PendingStatus PendingAction = PendingStatus::NothingToGive;

    Recipe* GetRecipe(RecipeType type);
    const Recipe* GetRecipe(RecipeType type) const;
    int GetNumberOfCollectedRecipes() const;
    bool AllRecipesCompleted() const;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Name", Name);
        v("RecipesInCollection", RecipesInCollection);
        v("CollectionRewards", CollectionRewards);
        v("CollectionRecipe", CollectionRecipe);
        v("PendingAction", PendingAction);
    }
};

}  // namespace Tansy::Cookbook
