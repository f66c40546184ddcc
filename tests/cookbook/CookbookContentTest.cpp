// The cookbook's shipped content: recipes, collections, the unlock table, the story's unlocks, the
// pictures they name and the levels that carry their ingredients.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "cookbook/CookbookController.h"
#include "engine/core/Enum.h"
#include "foundation/records/CookbookTypes.h"
#include "foundation/rewards/Reward.h"
#include "tests/content/ContentFiles.h"

namespace {

using Tansy::ConsumableType;
using Tansy::Cookbook::CollectionType;
using Tansy::Cookbook::IngredientType;
using Tansy::Cookbook::RecipeType;
namespace fs = std::filesystem;

bool Png(const std::string& gamePath) { return content::ReadPngSize(content::kResources / (gamePath + ".png")).ok; }

bool BoosterOrGold(int type) {
    auto t = static_cast<ConsumableType>(type);
    return t == ConsumableType::gold || (t >= ConsumableType::Bomb && t <= ConsumableType::Superstorm);
}

// Every ActionUnlockRecipe of the story files under Days/: (collection, recipe).
void FindStoryUnlocks(const nlohmann::ordered_json& j, std::vector<std::pair<int, int>>& out) {
    if (j.is_object()) {
        if (j.value("$type", std::string{}).find("ActionUnlockRecipe") != std::string::npos)
            out.emplace_back(j.value("collectionForRecipe", 0), j.value("recipeToGive", 0));
        for (const auto& [k, v] : j.items()) FindStoryUnlocks(v, out);
    } else if (j.is_array()) {
        for (const auto& v : j) FindStoryUnlocks(v, out);
    }
}

TEST(CookbookContent, RecipesCollectionsAndTheUnlockTableFitTogether) {
    // Recipes: one asset per type, named by it, with a cake picture and at least one ingredient.
    std::map<int, std::set<int>> ingredientsOf;
    for (const auto& [type, name] : engine::EnumEntries<RecipeType>()) {
        if (type == RecipeType::None) continue;
        SCOPED_TRACE(std::string(name));
        auto r = content::ReadJson("Cookbook/Recipes/" + std::string(name) + ".json");
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["recipeType"], static_cast<int>(type));
        EXPECT_EQ(r["name"], std::string(name)) << "a recipe's name is its picture's file name";
        EXPECT_TRUE(Png("Images/CookBookCakes/" + std::string(name)));
        EXPECT_GT(r["cookDuration"].get<int>(), 0);
        ASSERT_FALSE(r["ingredients"].empty());
        for (const auto& i : r["ingredients"]) {
            int t = i["type"];
            EXPECT_TRUE(ingredientsOf[static_cast<int>(type)].insert(t).second) << "ingredient " << t << " twice";
            EXPECT_GT(i["requiredAmount"].get<int>(), 0);
            EXPECT_TRUE(Png(CookbookController::ingredientsImagePath + engine::EnumToString(static_cast<IngredientType>(t))));
        }
        for (const auto& reward : r["rewardsList"]) {
            EXPECT_TRUE(BoosterOrGold(reward["type"])) << reward.dump();
            EXPECT_GT(reward["amount"].get<int>(), 0);
        }
    }

    // Collections: every recipe in exactly one; rewards gold or boosters; no collection recipe (giving
    // one is not part of the game: its collection would stay unpaid).
    std::map<int, int> collectionOf;
    for (const auto& [type, name] : engine::EnumEntries<CollectionType>()) {
        if (type == CollectionType::None) continue;
        SCOPED_TRACE(std::string(name));
        auto c = content::ReadJson("Cookbook/Collections/" + std::string(name) + ".json");
        ASSERT_TRUE(c.is_object());
        EXPECT_EQ(c["Type"], static_cast<int>(type));
        EXPECT_FALSE(c.contains("CollectionRecipe") && !c["CollectionRecipe"].is_null());
        EXPECT_FALSE(c["CollectionRewards"].empty());
        for (const auto& reward : c["CollectionRewards"]) EXPECT_TRUE(BoosterOrGold(reward["type"]));
        for (const auto& r : c["RecipesInCollection"])
            EXPECT_TRUE(collectionOf.emplace(r["recipeType"].get<int>(), static_cast<int>(type)).second)
                << "recipe " << r["recipeType"] << " in two collections";
    }
    EXPECT_EQ(collectionOf.size(), 7u);

    // The table: ascending unique levels, each recipe in its row's collection, the first row of a
    // collection unlocks it and no later one does.
    auto table = content::ReadJson("Cookbook/DataByLevel.json");
    ASSERT_TRUE(table.is_object());
    std::set<int> unlocked, collectionsUnlocked;
    std::map<int, int> unlockLevel;  // recipe -> level
    int previous = 0;
    for (const auto& row : table["Data"]) {
        int level = row["Level"], recipe = row["RecipeType"], collection = row["CollectionType"];
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_GT(level, previous);
        EXPECT_LE(level, 80);
        previous = level;
        EXPECT_EQ(collectionOf[recipe], collection);
        EXPECT_TRUE(unlocked.insert(recipe).second);
        bool first = collectionsUnlocked.insert(collection).second;
        EXPECT_EQ(row["UnlockCollection"].get<bool>(), first);
        unlockLevel[recipe] = level;
    }

    // The story's unlocks: into a collection the table unlocks, nothing the table unlocks as well.
    std::vector<std::pair<int, int>> story;
    if (fs::exists(content::kResources / "Days"))
        for (const auto& file : fs::recursive_directory_iterator(content::kResources / "Days"))
            if (file.path().extension() == ".json")
                FindStoryUnlocks(content::ReadJson(fs::relative(file.path(), content::kResources).string()), story);
    for (auto [collection, recipe] : story) {
        EXPECT_EQ(collectionOf[recipe], collection) << "story unlocks recipe " << recipe;
        EXPECT_TRUE(unlocked.insert(recipe).second) << "recipe " << recipe << " unlocked twice";
        EXPECT_TRUE(collectionsUnlocked.count(collection)) << "the story's collection is never unlocked";
        unlockLevel.emplace(recipe, 1);
    }

    // Levels: a detachable ingredient only on Detachable levels and nuts only on Crackable ones; every
    // ingredient a recipe needs is carried by some level after its unlock (among the levels written).
    std::map<int, std::vector<int>> levelsOfKind;  // behaviour -> level numbers
    for (const auto& file : fs::directory_iterator(content::kResources / "Game/LevelsJSON")) {
        auto level = content::ReadJson("Game/LevelsJSON/" + file.path().filename().string());
        int behavior = level.value("ingredientBehavior", 0), kind = level.value("ingredientType", 0);
        int count = level.value("ingredientCount", 0), number = level.value("levelIndex", 0);
        SCOPED_TRACE(file.path().filename().string());
        if (behavior == 0) continue;
        EXPECT_GT(count, 0);
        if (behavior == 1) {
            EXPECT_TRUE(kind >= 1000 && kind <= 1002) << kind;
        }
        if (behavior == 2) {
            EXPECT_TRUE(kind >= 1500 && kind <= 1501) << kind;
        }
        levelsOfKind[behavior].push_back(number);
    }
    int lastLevel = 0;
    for (const auto& file : fs::directory_iterator(content::kResources / "Game/LevelsJSON"))
        lastLevel = std::max(lastLevel, content::ReadJson("Game/LevelsJSON/" + file.path().filename().string())
                                            .value("levelIndex", 0));
    for (const auto& [recipe, level] : unlockLevel) {
        if (level >= lastLevel) continue;  // its levels are not written yet
        for (int ingredient : ingredientsOf[recipe]) {
            int behavior = ingredient < 200 ? 1 : 2;
            const auto& levels = levelsOfKind[behavior];
            bool carried = std::any_of(levels.begin(), levels.end(), [&](int n) { return n > level; });
            EXPECT_TRUE(carried) << "recipe " << recipe << " needs " << ingredient << ", which no level after " << level
                                 << " carries";
        }
    }
}

}  // namespace
