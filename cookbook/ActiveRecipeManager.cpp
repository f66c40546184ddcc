/*
 * Moves recipes between the lists of the save record. Unlocking or activating appends a copy to
 * activeRecipes, level ingredients are spread over that list, StartCooking moves one entry into
 * cookingRecipe, and FinishRecipeCooking empties the oven again. The oven holds one recipe at a
 * time, and its start date alone says how far the bake has come. The badge callback runs after the
 * record has changed, because the badge is worked out from that record.
 */
#include "cookbook/ActiveRecipeManager.h"

#include <algorithm>
#include <cstdlib>

#include "chain/WGameSettings.h"
#include "cookbook/CollectionManager.h"
#include "cookbook/CookbookAssets.h"
#include "cookbook/CookbookAnalytics.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/rewards/RewardManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/SingletonNotificationManager.h"

namespace Tansy::Cookbook {

using engine::EnumToString;
using Analytics::EventParameter;

ActiveRecipeManager::ActiveRecipeManager(CollectionManager& collections, std::function<void()> onBadge)
    : collections_(collections), onBadge_(std::move(onBadge)) {}

Recipe* ActiveRecipeManager::UnlockRecipe(CollectionType collectionType, RecipeType recipeType, bool unlockCollection) {
    RecipeCollection* collection =
        unlockCollection ? collections_.UnlockCollection(collectionType) : Save().GetCollection(collectionType);
    // The collection may be null here, for example when it is already completed or its asset can't
    // be read; the overload logs that and returns null.
    return UnlockRecipe(collection, recipeType);
}

Recipe* ActiveRecipeManager::UnlockRecipe(RecipeCollection* collection, RecipeType recipeType) {
    if (!collection) {
        engine::Log::Error("Can't unlock recipe without corresponding collection!");
        return nullptr;
    }
    Recipe* recipe = collection->GetRecipe(recipeType);
    if (!recipe) return nullptr;
    Save().unlockedRecipes.push_back(recipeType);
    // Set before the copy is made below, so the active recipe and later the baked one carry their
    // collection with them. CollectCake finds the collection to credit through this field.
    recipe->ParentCollectionType = collection->Type;
    AddCookbookEvent("RecipeUnlocked", {EventParameter("recipeID", EnumToString(recipeType))});
    return ActivateRecipe(*recipe);
}

Recipe* ActiveRecipeManager::ActivateRecipe(const Recipe& recipe) {
    auto& save = Save();
    save.activeRecipes.push_back(recipe);
    // Must be set before onBadge_ runs, since both the badge and the new-recipe popup look at this
    // flag.
    save.newRecipeAvailable = true;
    save.Save(true);
    if (onBadge_) onBadge_();
    // Points at the entry in the save's own list, so changes through it reach the record. Look the
    // recipe up again once the list has been changed.
    return &save.activeRecipes.back();
}

std::optional<Recipe> ActiveRecipeManager::LoadRecipe(RecipeType type) {
    return ReadCookbookAsset<Recipe>(std::string(recipeLocation) + EnumToString(type), "recipe");
}

Recipe* ActiveRecipeManager::ActivateRecipe(RecipeType type) {
    auto asset = LoadRecipe(type);
    if (!asset) return nullptr;
    // A fresh copy: no collection, nothing collected, never baked.
    asset->ParentCollectionType = CollectionType::None;
    asset->collectedIngredient.clear();
    asset->isCollected = false;
    asset->activatedCookingDate = UnixDateTime{};
    return ActivateRecipe(*asset);
}

void ActiveRecipeManager::AddIngredientsToRecipes(IngredientType type, int totalAmountToAdd, const std::string& place) {
    AddCookbookEvent("IngredientGot", {EventParameter("ingredientType", EnumToString(type)),
                                       EventParameter("amount", totalAmountToAdd), EventParameter("place", place)});
    int pool = totalAmountToAdd;
    // Recipes are served in list order, so earlier ones come first. With 10 to spread over two
    // recipes that need the type and require 6 and 8, the first gets 6 and the second the
    // remaining 4.
    for (auto& recipe : Save().activeRecipes) {
        if (pool <= 0) break;
        auto left = recipe.IngredientTypesLeftToCollect();
        // The dereference of GetIngredientByType further down relies on this check having found
        // the type in the recipe.
        if (std::find(left.begin(), left.end(), type) == left.end()) continue;
        // A recipe takes its entry's whole requirement (capped by the pool), not only what it lacks.
        int give = std::min(pool, recipe.GetIngredientByType(type)->requiredAmount);
        recipe.AddCollectedIngredients(type, give);
        pool -= give;
    }
    // Whatever is left in the pool when the list ends is dropped; it is not kept for later
    // recipes.
    Save().Save(true);
}

// Gives each missing type once, in the order the active recipes first ask for it. The order
// matters: a level is given the first type here that fits its behaviour, so earlier recipes have
// priority.
std::vector<IngredientType> ActiveRecipeManager::GetAllRequiredIngredients() const {
    std::vector<IngredientType> all;
    for (const auto& recipe : Save().activeRecipes)
        for (auto type : recipe.IngredientTypesLeftToCollect())
            if (std::find(all.begin(), all.end(), type) == all.end()) all.push_back(type);
    return all;
}

bool ActiveRecipeManager::StartCooking(RecipeType type) {
    auto& save = Save();
    if (save.cookingRecipe) {
        engine::Log::Error("There is a recipe in owen");
        return false;
    }
    auto it = std::find_if(save.activeRecipes.begin(), save.activeRecipes.end(),
                           [type](const Recipe& r) { return r.recipeType == type; });
    if (it == save.activeRecipes.end()) {
        engine::Log::Error("There is no recipe with given id");
        return false;
    }
    // Taken out of the list before the erase, which ends the life of the entry that it points to.
    Recipe recipe = std::move(*it);
    save.activeRecipes.erase(it);
    recipe.activatedCookingDate = UnixDateTime::Now();
    save.cookingRecipe = std::move(recipe);
    save.Save(true);

    // Read back from the oven because the local recipe has been moved from and no longer holds its
    // data.
    const Recipe& baking = *save.cookingRecipe;
    for (const auto& entry : baking.ingredients)
        AddCookbookEvent("IngredientSpent", {EventParameter("ingredientType", EnumToString(entry.type)),
                                             EventParameter("amount", entry.requiredAmount),
                                             EventParameter("recipeID", EnumToString(baking.recipeType))});
    AddCookbookEvent("BakeStarted", {EventParameter("recipeID", EnumToString(baking.recipeType))});

    // The bake does not depend on the notification: without the singleton or its manager it simply
    // goes on unannounced.
    if (auto* notifications = Notifications::SingletonNotificationManager::Instance())
        if (auto* manager = notifications->Manager())
            manager->ScheduleNotification(NotificationSave::NotifType::RecipeCompleted,
                                          Localization::LocalizationManager::Get("notif_cb_oven_done"),
                                          UnixDateTime::Now().AddSeconds(baking.cookDuration).Local(), std::nullopt);
    return true;
}

// Prices the remaining time by the table row above it, and expects rows in ascending seconds. With
// rows at 60, 300 and 900, t = 200 is nearest to 300, steps back to 60 because 200 is below 300,
// and so costs the 300 row's price, with 60 as the recalculation time. Below 60 the first row's
// price applies, from 900 up the last one's. An empty table costs 0 and leaves nextCostRecalcTime
// untouched.
int ActiveRecipeManager::SpeedUpCostFor(int t, int* nextCostRecalcTime) {
    const auto& table = WGameSettings::speedupCosts;
    if (table.empty()) return 0;
    size_t best = 0;
    // The <= lets the later row win a tie, which the step back below then corrects if that row
    // lies above t.
    for (size_t i = 1; i < table.size(); ++i)
        if (std::abs(table[i].first - t) <= std::abs(table[best].first - t)) best = i;
    if (best > 0 && t < table[best].first) --best;
    if (nextCostRecalcTime) *nextCostRecalcTime = table[best].first;
    if (best == 0 && t < table[0].first) return table[0].second;
    return table[std::min(best + 1, table.size() - 1)].second;
}

GoldChangeStatus ActiveRecipeManager::SpeedUpCooking(std::optional<int> agreedCost) {
    auto& save = Save();
    if (!save.cookingRecipe) {
        engine::Log::Error("cookbook: a speed-up with an empty oven");
        // Nothing is charged, and the caller sees the same status as after a paid speed-up.
        return GoldChangeStatus::OK;
    }
    // Using the agreed price keeps the charge equal to what was confirmed, even if the remaining
    // time has since crossed into another row.
    int cost = agreedCost ? *agreedCost : SpeedUpCost(*save.cookingRecipe);
    auto status = PlayerStatsData::Instance().AddGold(-cost, "SpeedUpCooking");
    // The bake is untouched unless the payment went through.
    if (status != GoldChangeStatus::OK) return status;
    AddCookbookEvent("BakeSpeededUp", {EventParameter("recipeID", EnumToString(save.cookingRecipe->recipeType)),
                                       EventParameter("speededUpCost", cost)});
    // A start date in the distant past makes the whole cooking time count as elapsed. The recipe
    // stays in the oven until FinishRecipeCooking clears it.
    save.cookingRecipe->activatedCookingDate = UnixDateTime::MinValue();
    save.Save(true);
    return GoldChangeStatus::OK;
}

// The rewards come from the caller, not from the oven, and are given even when the oven is empty.
void ActiveRecipeManager::FinishRecipeCooking(const std::vector<Reward>& rewards) {
    auto& save = Save();
    if (save.cookingRecipe)
        AddCookbookEvent("BakeFinished", {EventParameter("recipeID", EnumToString(save.cookingRecipe->recipeType))});
    RewardManager::GivePlayerRewards(rewards);
    save.cookingRecipe.reset();
    save.Save(true);
    // Runs after the reset, so the finished bake no longer lights the badge.
    if (onBadge_) onBadge_();
    // Drops the message scheduled by StartCooking, which would otherwise still be pending after a
    // speed-up.
    if (auto* notifications = Notifications::SingletonNotificationManager::Instance())
        if (auto* manager = notifications->Manager()) manager->CancelNotification(NotificationSave::NotifType::RecipeCompleted);
}

}  // namespace Tansy::Cookbook
