/*
 * Answers questions about a recipe's ingredients and baking, and looks up recipes and collections
 * in the lists that hold them. Ingredient checks set the required entries against the map of
 * collected amounts, which AddCollectedIngredients fills. Baking state is not stored but worked
 * out from the start date and the clock at each call. Lookups scan from the front, return the
 * first match and give null when there is none.
 */
#include "foundation/records/Recipe.h"

#include <algorithm>
#include <cmath>

#include "foundation/records/CookbookUserSave.h"

namespace Tansy::Cookbook {

int Recipe::CollectedAmount(IngredientType type) const {
    auto it = collectedIngredient.find(type);
    return it == collectedIngredient.end() ? 0 : it->second;
}

// Each entry is tested alone, so two entries of one type needing 5 each are both met by 5
// collected.
bool Recipe::AreIngredientsCollected() const {
    for (const auto& entry : ingredients) {
        auto it = collectedIngredient.find(entry.type);
        if (it == collectedIngredient.end() || it->second < entry.requiredAmount) return false;
    }
    return true;
}

int Recipe::PercentageOfCollectedIngredients() const {
    float needed = 0;
    for (const auto& entry : ingredients) needed += static_cast<float>(entry.requiredAmount);
    if (needed <= 0) return 100;  // nothing to collect: the recipe is complete
    float got = 0;
    for (const auto& [type, amount] : collectedIngredient) {
        const Ingredient* entry = GetIngredientByType(type);
        if (!entry) continue;
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
        // With 10 and 6 required and 12 and 4 collected, got is 10 + 4 of 16: 87.5, rounded to 88.
        got += static_cast<float>(std::clamp(amount, 0, std::max(entry->requiredAmount, 0)));
    }
    // Halves to even, as the rounding of the design's numbers.
    int percent = static_cast<int>(std::nearbyint(got / needed * 100.f));
    return std::min(percent, 100);
}

std::vector<IngredientType> Recipe::IngredientTypesLeftToCollect() const {
    std::vector<IngredientType> left;
    for (const auto& entry : ingredients) {
        // The count test matters for a requirement of 0: CollectedAmount gives 0 for a missing
        // type, which would pass as met. With it, this list is empty exactly when
        // AreIngredientsCollected is true.
        if (CollectedAmount(entry.type) >= entry.requiredAmount && collectedIngredient.count(entry.type)) continue;
        if (std::find(left.begin(), left.end(), entry.type) == left.end()) left.push_back(entry.type);
    }
    return left;
}

std::vector<std::pair<Ingredient, std::string>> Recipe::GetIngredientsStatus() const {
    std::vector<std::pair<Ingredient, std::string>> status;
    for (const auto& entry : ingredients)
        status.emplace_back(entry, std::to_string(CollectedAmount(entry.type)) + "/" + std::to_string(entry.requiredAmount));
    return status;
}

const Ingredient* Recipe::GetIngredientByType(IngredientType type) const {
    for (const auto& entry : ingredients)
        if (entry.type == type) return &entry;
    return nullptr;
}

// A type not yet in the map starts from 0, so even an amount of 0 creates its entry and thereby
// marks a zero requirement as met. Nothing is capped here.
void Recipe::AddCollectedIngredients(IngredientType type, int amount) { collectedIngredient[type] += amount; }

double Recipe::GetTimeSpentCooking() const { return (UnixDateTime::Now() - activatedCookingDate).TotalSeconds(); }

bool Recipe::IsCookingFinished() const { return GetTimeSpentCooking() > static_cast<double>(cookDuration); }

int Recipe::RemainingCookingTimeInSeconds() const {
    float left = std::max(static_cast<float>(cookDuration - GetTimeSpentCooking()), 0.f);
    return static_cast<int>(left);
}

// The pointer leads into the vector and is invalid once that reallocates or the recipe is erased.
Recipe* RecipeCollection::GetRecipe(RecipeType type) {
    for (auto& recipe : RecipesInCollection)
        if (recipe.recipeType == type) return &recipe;
    return nullptr;
}

const Recipe* RecipeCollection::GetRecipe(RecipeType type) const {
    return const_cast<RecipeCollection*>(this)->GetRecipe(type);
}

int RecipeCollection::GetNumberOfCollectedRecipes() const {
    return static_cast<int>(std::count_if(RecipesInCollection.begin(), RecipesInCollection.end(),
                                          [](const Recipe& r) { return r.isCollected; }));
}

// True for an empty collection, as 0 equals 0.
bool RecipeCollection::AllRecipesCompleted() const {
    return GetNumberOfCollectedRecipes() == static_cast<int>(RecipesInCollection.size());
}

}  // namespace Tansy::Cookbook

using namespace Tansy::Cookbook;

Recipe* CookbookUserSave::GetRecipe(RecipeType type) {
    for (auto& recipe : activeRecipes)
        if (recipe.recipeType == type) return &recipe;
    return nullptr;
}

RecipeCollection* CookbookUserSave::GetCollection(CollectionType type) {
    for (auto& collection : activeCollections)
        if (collection.Type == type) return &collection;
    return nullptr;
}

// Relies on new recipes being appended to activeRecipes, since the last element is taken as the
// newest.
RecipeType CookbookUserSave::GetNewestRecipeType() const {
    return activeRecipes.empty() ? RecipeType::None : activeRecipes.back().recipeType;
}
