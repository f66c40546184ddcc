/*
 * Keeps the active and completed collections of the save record. An active collection is a full
 * copy that gathers its own cakes: UnlockCollection adds it, CollectCake marks cakes in it and
 * notes what is owed, and MarkCollectionAsComplete removes it. A completed one is stored only as
 * its type, so its page is rebuilt from the asset when asked for.
 */
#include "cookbook/CollectionManager.h"

#include <algorithm>

#include "cookbook/ActiveRecipeManager.h"
#include "cookbook/CookbookAnalytics.h"
#include "cookbook/CookbookAssets.h"
#include "engine/core/Log.h"

namespace Tansy::Cookbook {

using Analytics::EventParameter;
using engine::EnumToString;

std::optional<RecipeCollection> CollectionManager::GetDeepCopy(CollectionType type) {
    std::string path = std::string(collectionLocation) + EnumToString(type);
    auto read = ReadCookbookAsset<RecipeCollection>(path, "collection");
    if (!read) return std::nullopt;
    RecipeCollection copy = std::move(*read);
    // The collection's file names its recipes by type; each becomes an independent copy of that
    // recipe's own asset, so a recipe is written once and a collection page shows what the oven bakes.
    std::vector<Recipe> recipes;
    for (const auto& entry : copy.RecipesInCollection) {
        auto recipe = ActiveRecipeManager::LoadRecipe(entry.recipeType);
        if (!recipe) {
            engine::Log::Error("cookbook: the collection {} leaves out its recipe {}", path, EnumToString(entry.recipeType));
            // One unreadable recipe doesn't cost the player the collection. It just gets shorter,
            // and CollectCake measures fullness against this shortened list.
            continue;
        }
        recipes.push_back(std::move(*recipe));
    }
    copy.RecipesInCollection = std::move(recipes);
    return copy;
}

RecipeCollection* CollectionManager::UnlockCollection(CollectionType type) {
    auto& save = CookbookUserSave::Instance();
    if (std::find(save.completedCollections.begin(), save.completedCollections.end(), type) !=
        save.completedCollections.end()) {
        engine::Log::Error("Collection already completed. It can't be added again!");
        return nullptr;
    }
    auto copy = GetDeepCopy(type);
    // Up to here the record is unchanged, so a missing asset leaves no half-unlocked collection.
    if (!copy) return nullptr;
    save.activeCollections.push_back(std::move(*copy));
    save.newCollectionAvailable = true;
    save.Save(true);
    if (onBadge_) onBadge_();
    AddCookbookEvent("RecipeCollectionUnlocked", {EventParameter("collectionID", EnumToString(type))});
    return &save.activeCollections.back();
}

void CollectionManager::MarkCollectionAsComplete(CollectionType type) {
    auto& save = CookbookUserSave::Instance();
    if (std::find(save.completedCollections.begin(), save.completedCollections.end(), type) !=
        save.completedCollections.end()) {
        engine::Log::Error("Collection of type: {} is already complete?", EnumToString(type));
        return;
    }
    // Recorded as completed even when no active copy is found; the erase below is then skipped.
    save.completedCollections.push_back(type);
    auto it = std::find_if(save.activeCollections.begin(), save.activeCollections.end(),
                           [type](const RecipeCollection& c) { return c.Type == type; });
    if (it != save.activeCollections.end()) save.activeCollections.erase(it);
    save.Save(true);
}

// Counts through the completed list and on into the active one, the same numbering GetCollection
// takes. With two completed collections, the second active one has index 3. A type in neither list
// gives -1.
int CollectionManager::GetCollectionIndex(CollectionType type) const {
    const auto& save = CookbookUserSave::Instance();
    int index = 0;
    for (auto completed : save.completedCollections) {
        if (completed == type) return index;
        ++index;
    }
    for (const auto& active : save.activeCollections) {
        if (active.Type == type) return index;
        ++index;
    }
    return -1;
}

RecipeCollection* CollectionManager::GetCollection(int index) {
    auto& save = CookbookUserSave::Instance();
    int completed = static_cast<int>(save.completedCollections.size());
    if (index < 0) return nullptr;
    if (index < completed) {
        // The one cached page is overwritten here, so a pointer returned for an earlier completed
        // page must not be used after this call.
        completedPage_ = GetDeepCopy(save.completedCollections[index]);
        return completedPage_ ? &*completedPage_ : nullptr;
    }
    // Can't go negative, since smaller indexes were handled above. With two completed collections,
    // index 3 becomes active entry 1.
    size_t active = static_cast<size_t>(index - completed);
    return active < save.activeCollections.size() ? &save.activeCollections[active] : nullptr;
}

RecipeCollection* CollectionManager::CollectCake(const Recipe& baked) {
    auto& save = CookbookUserSave::Instance();
    // A recipe activated straight from its asset has the parent type None, and its cake is
    // credited only if a collection is found here.
    RecipeCollection* collection = save.GetCollection(baked.ParentCollectionType);
    if (!collection) return nullptr;
    Recipe* recipe = collection->GetRecipe(baked.recipeType);
    if (!recipe) return nullptr;
    // Marks the collection's own copy of the recipe, not the baked one passed in. The change is
    // made in memory; this method doesn't call Save.
    recipe->isCollected = true;
    AddCookbookEvent("CakeCollected", {EventParameter("recipeID", EnumToString(baked.recipeType))});
    AddCookbookEvent("RecipeCollectionRewarded", {EventParameter("recipeID", EnumToString(baked.recipeType)),
                                                  EventParameter("collectionID", EnumToString(collection->Type))});
    // Acts only once every recipe in the list is collected and nothing is owed yet, so collecting
    // again can't replace an action already set. A collection with its own recipe owes that
    // recipe, otherwise it owes the reward.
    if (collection->GetNumberOfCollectedRecipes() == static_cast<int>(collection->RecipesInCollection.size()) &&
        collection->PendingAction == PendingStatus::NothingToGive)
        collection->PendingAction = collection->CollectionRecipe ? PendingStatus::GiveRecipe : PendingStatus::GiveReward;
    return collection;
}

}  // namespace Tansy::Cookbook
