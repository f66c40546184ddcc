#pragma once
// The collections of the cookbook record: unlocking (a deep copy of the asset), completing, and the
// page order the cookbook shows them in (completed first, in completion order, then active ones, in
// unlock order).

#include <functional>
#include <optional>

#include "foundation/records/CookbookUserSave.h"

namespace Tansy::Cookbook {

class CollectionManager {
public:
    static constexpr const char* collectionLocation = "Cookbook/Collections/";

    explicit CollectionManager(std::function<void()> onBadge) : onBadge_(std::move(onBadge)) {}

    // Appends a deep copy to the active collections and returns it; null (logged) for a completed one.
    RecipeCollection* UnlockCollection(CollectionType type);
    // An independent copy of the asset with independent copies of its recipes; nothing (logged) when the
    // asset is missing or broken.
    static std::optional<RecipeCollection> GetDeepCopy(CollectionType type);
    void MarkCollectionAsComplete(CollectionType type);
    int GetCollectionIndex(CollectionType type) const;
    // The page's collection: a fresh copy of a completed one's asset, or the active copy itself. Null
    // for an index outside the pages (or a completed collection whose asset is gone).
    RecipeCollection* GetCollection(int index);

    // Marks the oven recipe's cake in its active collection and sets what the collection owes once it is
    // full. Returns that collection, or null when the recipe belongs to no active collection.
    RecipeCollection* CollectCake(const Recipe& baked);

private:
    std::function<void()> onBadge_;
    std::optional<RecipeCollection> completedPage_;  // the last completed page built from its asset
};

}  // namespace Tansy::Cookbook
