#pragma once
// The player's cookbook: unlocked and active recipes, the oven, collections and the "new" marks.

#include <optional>
#include <vector>

#include "foundation/records/Recipe.h"
#include "foundation/save/SaveData.h"

class CookbookUserSave : public Pellwick::Save::SaveData<CookbookUserSave> {
public:
    static constexpr const char* kSaveKey = "CookbookUserSave";

    std::vector<Tansy::Cookbook::RecipeType> unlockedRecipes;
    std::vector<Tansy::Cookbook::Recipe> activeRecipes;
    std::optional<Tansy::Cookbook::Recipe> cookingRecipe;  // the one oven; empty when nothing bakes
    std::vector<Tansy::Cookbook::CollectionType> completedCollections;
    std::vector<Tansy::Cookbook::RecipeCollection> activeCollections;
    bool newRecipeAvailable = false;
    bool newCollectionAvailable = false;
    bool newOrderAvailable = false;

    // The first active recipe of that type (the oven is not searched), or null.
    Tansy::Cookbook::Recipe* GetRecipe(Tansy::Cookbook::RecipeType type);
    Tansy::Cookbook::RecipeCollection* GetCollection(Tansy::Cookbook::CollectionType type);
    // The last active recipe's type; None when no recipe is active (the list is part of the online copy,
    // so a merge can empty it between a flag being set and its reading).
    Tansy::Cookbook::RecipeType GetNewestRecipeType() const;
    bool IsShopUnlocked() const { return !completedCollections.empty(); }
    int AllCollectionsCount() const { return static_cast<int>(completedCollections.size() + activeCollections.size()); }

    template <class V>
    void Fields(V& v) {
        using Pellwick::Save::OnlineCopy;
        v("unlockedRecipes", unlockedRecipes, OnlineCopy);
        v("activeRecipes", activeRecipes, OnlineCopy);
        v("cookingRecipe", cookingRecipe, OnlineCopy);
        v("completedCollections", completedCollections, OnlineCopy);
        v("activeCollections", activeCollections, OnlineCopy);
        v("newRecipeAvailable", newRecipeAvailable);
        v("newCollectionAvailable", newCollectionAvailable);
        v("newOrderAvailable", newOrderAvailable);
    }
};
