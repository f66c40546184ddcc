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
