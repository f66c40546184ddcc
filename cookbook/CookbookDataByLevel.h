#pragma once
// The cookbook's unlock table ("Cookbook/DataByLevel"): which recipe (and collection) a completed-level
// count unlocks, in ascending Level order, and the look-ups the controller and the level complete popup
// make in it.

#include <string>
#include <vector>

#include "foundation/records/CookbookTypes.h"

namespace Tansy::Cookbook {

class LevelData {
public:
    int Level = 0;  // the completed-level count after the winning level has been counted
    Cookbook::CollectionType CollectionType = Cookbook::CollectionType::None;
    Cookbook::RecipeType RecipeType = Cookbook::RecipeType::None;
    bool UnlockCollection = false;

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("CollectionType", CollectionType);
        v("RecipeType", RecipeType);
        v("UnlockCollection", UnlockCollection);
    }
};

class CookbookDataByLevel {
public:
    static constexpr const char* kResourcePath = "Cookbook/DataByLevel";

    std::vector<LevelData> Data;

    template <class V>
    void Fields(V& v) {
        v("Data", Data);
    }

    // The table as shipped; a missing or broken table is logged and read as empty (nothing unlocks).
    static CookbookDataByLevel Load(const std::string& path = kResourcePath);
    // What is wrong with the table's order (ascending, unique levels), or empty.
    std::string OrderProblem() const;

    const LevelData* GetDataForLevel(int completedLevelCount) const;
    int GetRecipeUnlockLevel(RecipeType recipeType) const;
    int GetNextUnlockMoment(int completedLevelCount) const;
    float GetFill(int completedLevelCount) const;
};

}  // namespace Tansy::Cookbook
