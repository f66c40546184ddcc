// Every level and path file that ships loads, its paths sample, and it keeps the rules the chain engine
// and the path drawing rely on and the layout rules (shooter spots clear of paths, holes and the frame's
// edges); the levels' kinds, ingredients, tutorial balls and boss stands agree with each other, no two
// levels share a path file or a layout (but the variations named on purpose), no level shows the
// background of the level before it, and together the levels show every level type and special-piece
// family.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chain/CookbookLevelService.h"
#include "chain/LevelBackground.h"
#include "chain/LevelElements.h"
#include "chain/WGameSettings.h"
#include "chain/WLevel.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"
#include "tools/content/paths/PathRules.h"

namespace {

using tansy::test::EngineFixture;

bool IsColour(WBallType t) { return ToInt(t) >= 1 && ToInt(t) <= 6; }

class LevelContent : public EngineFixture {
protected:
    static std::optional<LevelElements> LoadPathFile(int index) {
        auto json = engine::Resources::LoadJson(LevelElements::ResourcePath(index));
        if (!json) return std::nullopt;
        LevelElements e;
        std::string error;
        if (!engine::FromJson(*json, e, &error)) {
            ADD_FAILURE() << LevelElements::ResourcePath(index) << ": " << error;
            return std::nullopt;
        }
        return e;
    }
};

TEST_F(LevelContent, EveryPathFileKeepsThePathRules) {
    auto files = engine::Resources::List("Game/PathsJSON", {".json"});
    ASSERT_FALSE(files.empty());
    bool multiPath = false, crossing = false;
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        auto json = engine::Resources::LoadJson(file);
        ASSERT_TRUE(json);
        LevelElements e;
        std::string error;
        ASSERT_TRUE(engine::FromJson(*json, e, &error)) << error;
        for (const auto& problem : Tansy::Content::CheckPathFile(e, file)) ADD_FAILURE() << problem;
        multiPath = multiPath || e.paths.size() > 1;
        for (const auto& path : e.paths) crossing = crossing || !Tansy::Content::MeasurePath(path).crosses.empty();
    }
    EXPECT_TRUE(multiPath) << "no path file with two or more paths";
    EXPECT_TRUE(crossing) << "no path that crosses itself";
}

TEST_F(LevelContent, EveryLevelLoadsAndIsPlayable) {
    using Tansy::Cookbook::IngredientBehavior;
    std::map<int, int> levelOfPathFile;
    std::set<LevelType> types;
    std::set<std::string> families;
    std::set<size_t> pathCounts;
    bool crossingLevel = false, severalSpots = false;
    int levels = 0, lastBackground = -1;
    for (int n = 1; engine::Resources::Exists(WLevel::ResourcePath(n)); ++n, ++levels) {
        SCOPED_TRACE("level " + std::to_string(n));
        auto level = WLevel::LoadLevel(n);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->levelIndex, n);
        EXPECT_NE(level->levelType, LevelType::NONE);
        EXPECT_NE(level->levelType, LevelType::DRAGONFLY) << "the game never sends dragonflies in";
        types.insert(level->levelType);
        EXPECT_GT(level->speedOfBallInPath, 0);
        EXPECT_GT(level->speedOfBallShot, 0);
        EXPECT_GT(level->timeForInsertingBalls, 0);

        // Plain colours, and skulls and mines only where the level switches them on.
        ASSERT_FALSE(level->typeOfballs.empty());
        EXPECT_TRUE(IsColour(level->typeOfballs.front())) << "the first kind is the fallback colour";
        for (auto t : level->typeOfballs) {
            if (t == WBallType::skull_ball) {
                EXPECT_NE(level->skullAverageShow, 0) << "skulls in the feed of a level without skulls";
                families.insert("skulls");
            } else if (t == WBallType::mine_ball) {
                EXPECT_NE(level->mineAverageShow, 0) << "mines in the feed of a level without mines";
                families.insert("mines");
            } else {
                EXPECT_TRUE(IsColour(t)) << ToInt(t);
            }
        }
        auto& runs = level->randomesFactorForBallsInPath;
        ASSERT_FALSE(runs.empty());
        EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](int r) { return r >= 1; }));
        EXPECT_EQ(runs.back(), *std::max_element(runs.begin(), runs.end())) << "the last run length must be the largest";

        // Ingredients: a count comes with a behaviour and a kind that fits it, and the other way round.
        const int ingredient = ToInt(level->ingredientType);
        const bool detachable = ingredient >= 1000 && ingredient <= 1002;
        const bool crackable = ingredient >= 1500 && ingredient <= 1501;
        if (level->ingredientCount != 0 || level->ingredientBehavior != IngredientBehavior::None) {
            EXPECT_GT(level->ingredientCount, 0);
            EXPECT_NE(ingredient, 0) << "an ingredient count without an ingredient";
            if (level->ingredientBehavior == IngredientBehavior::Detachable) {
                EXPECT_TRUE(detachable) << ingredient;
                families.insert("rolling ingredients");
            } else {
                EXPECT_EQ(level->ingredientBehavior, IngredientBehavior::Crackable);
                EXPECT_TRUE(crackable) << ingredient;
                families.insert("nuts");
            }
        } else {
            EXPECT_EQ(ingredient, 0) << "an ingredient kind without a count";
        }

        // The tutorial levels' predefined balls and shooter colours come from the level's own kinds.
        auto has = [&](WBallType t) {
            return std::find(level->typeOfballs.begin(), level->typeOfballs.end(), t) != level->typeOfballs.end();
        };
        if (auto it = WGameSettings::predefinedFirstEnteringBalls.find(n);
            it != WGameSettings::predefinedFirstEnteringBalls.end())
            for (auto& perPath : it->second)
                for (auto t : perPath) {
                    if (IsColour(t)) {
                        EXPECT_TRUE(has(t)) << "predefined ball " << ToInt(t);
                    } else if (t == WBallType::pearl_ball) {
                        EXPECT_NE(level->pearlAverageShow, 0) << "a predefined pearl on a level without pearls";
                    } else {
                        // The cookbook picks the level's ingredient when it starts, and a predefined
                        // ingredient ball takes that kind: it needs ingredients of its own behaviour.
                        const int kind = ToInt(t);
                        EXPECT_GT(level->ingredientCount, 0) << "predefined ingredient " << kind;
                        EXPECT_EQ(level->ingredientBehavior, kind >= 1500 ? IngredientBehavior::Crackable
                                                                          : IngredientBehavior::Detachable)
                            << "predefined ingredient " << kind;
                    }
                }
        if (auto it = WGameSettings::predefinedFirstShooterBalls.find(n);
            it != WGameSettings::predefinedFirstShooterBalls.end()) {
            for (auto t : it->second) EXPECT_TRUE(has(t)) << "shooter colour " << ToInt(t);
        }
        for (auto& [kind, count] : level->levelRequirements) {
            EXPECT_TRUE(has(kind)) << "required kind " << ToInt(kind);
            EXPECT_GT(count, 0);
        }
        if (level->levelType == LevelType::COLLECT) {
            EXPECT_FALSE(level->levelRequirements.empty());
        }
        if (level->levelType == LevelType::TIMED) {
            EXPECT_GT(level->timeToCompleteLevel, 0) << "a timed level without a time";
        }

        if (level->candyWrapPercent > 0) families.insert("candy wraps");
        if (level->pearlAverageShow > 0) families.insert("pearls");
        if (level->gummyAverageShow > 0) families.insert("gummy balls");
        if (level->SnowBallHoleAverage > 0 && level->SnowBallHoleLevel > 0) families.insert("snow hole");
        if (level->GummyHoleAverage > 0 && !(level->SnowBallHoleAverage > 0 && level->SnowBallHoleLevel > 0))
            families.insert("gummy hole");
        if (level->gemCount > 0) families.insert("gems");
        if (level->stoneCount > 0) families.insert("stones");
        if (level->lavaCount > 0) families.insert("lava");

        // A background the scenery has, and not the one the level before showed.
        EXPECT_FALSE(LevelBackground::SpriteFor("Sprites/Scenery/Scenery", level->backgroundIndex).empty())
            << "no background " << level->backgroundIndex;
        EXPECT_NE(level->backgroundIndex, lastBackground) << "the same background as the level before";
        lastBackground = level->backgroundIndex;

        auto paths = LoadPathFile(level->pathIndex);
        ASSERT_TRUE(paths) << "path file " << level->pathIndex;
        // No two levels on one path.
        if (auto [it, fresh] = levelOfPathFile.emplace(level->pathIndex, n); !fresh)
            ADD_FAILURE() << "path file " << level->pathIndex << " is already level " << it->second << "'s";
        pathCounts.insert(paths->paths.size());
        severalSpots = severalSpots || paths->shooterPositions.size() > 1;
        for (const auto& path : paths->paths)
            crossingLevel = crossingLevel || !Tansy::Content::MeasurePath(path).crossesBackward.empty();

        // A boss level names a health for every boss stand of its path file and uses some of them.
        if (level->levelType == LevelType::ZOZIDIR) {
            families.insert("boss");
            EXPECT_FALSE(paths->zozidirCoordinates.empty()) << "a boss level on a path without boss stands";
            EXPECT_EQ(level->zozidirHealth.size(), paths->zozidirCoordinates.size());
            EXPECT_EQ(level->zozidirPositionUsed.size(), paths->zozidirCoordinates.size());
            EXPECT_TRUE(std::any_of(level->zozidirPositionUsed.begin(), level->zozidirPositionUsed.end(),
                                    [](bool used) { return used; }));
            for (int health : level->zozidirHealth) EXPECT_GT(health, 0);
        }
    }
    EXPECT_GE(levels, 10);
    // What the levels together show the player.
    for (LevelType t : {LevelType::DESTROY_ALL, LevelType::TIMED, LevelType::ZOZIDIR, LevelType::COLLECT})
        EXPECT_TRUE(types.count(t)) << "no level of type " << static_cast<int>(t);
    if (levels >= 80) {
        for (const char* family : {"boss", "skulls", "mines", "rolling ingredients", "nuts", "candy wraps", "pearls",
                                   "gummy balls", "snow hole", "gummy hole", "gems", "stones", "lava"})
            EXPECT_TRUE(families.count(family)) << "no level with " << family;
        EXPECT_TRUE(pathCounts.count(3)) << "no level with three paths";
    }
    EXPECT_TRUE(pathCounts.count(2)) << "no level with two paths";
    EXPECT_TRUE(crossingLevel);
    EXPECT_TRUE(severalSpots) << "no level with two or more shooter spots";
    // Every shipped path file is played by some level.
    EXPECT_EQ(levelOfPathFile.size(), engine::Resources::List("Game/PathsJSON", {".json"}).size());
}

// Two levels on one layout in all but the file: the same paths, or their mirror image. The ones named
// here are deliberate variations.
const std::set<std::pair<int, int>> kDeliberateVariations = {
    {2, 7},  // level 2's S-bends mirrored
    {3, 8},  // level 3's loops mirrored
};

// A layout's paths as points 30 px apart, in design pixels.
std::vector<std::vector<PathPoint>> Outline(const LevelElements& e) {
    std::vector<std::vector<PathPoint>> out;
    for (const auto& path : e.paths) out.push_back(Tansy::Content::DesignSamples(path, 300));
    return out;
}

// Whether every point of a lies within `reach` of b.
bool Within(const std::vector<PathPoint>& a, const std::vector<PathPoint>& b, float reach) {
    for (const auto& p : a)
        if (std::none_of(b.begin(), b.end(), [&](const PathPoint& q) { return Tansy::Content::Distance(p, q) < reach; }))
            return false;
    return true;
}

// Whether b's paths lie within a marble of a's, as they are or mirrored (mirror: 0 none, 1 across, 2 up
// and down, 3 both).
bool SameLayout(const std::vector<std::vector<PathPoint>>& a, std::vector<std::vector<PathPoint>> b, int mirror) {
    if (a.size() != b.size()) return false;
    for (auto& path : b)
        for (auto& p : path) {
            if (mirror & 1) p.x = 1366 - p.x;
            if (mirror & 2) p.y = 768 - p.y;
        }
    constexpr float kSame = 40;
    for (const auto& pa : a) {
        bool matched = false;
        for (const auto& pb : b) {
            const float la = static_cast<float>(pa.size()), lb = static_cast<float>(pb.size());
            if (std::abs(la - lb) > 0.15f * std::max(la, lb)) continue;
            matched = Within(pa, pb, kSame) && Within(pb, pa, kSame);
            if (matched) break;
        }
        if (!matched) return false;
    }
    return true;
}

TEST_F(LevelContent, NoTwoLevelsPlayOneLayoutUnlessAVariationOnPurpose) {
    std::vector<std::pair<int, std::vector<std::vector<PathPoint>>>> layouts;
    for (int n = 1; engine::Resources::Exists(WLevel::ResourcePath(n)); ++n) {
        auto level = WLevel::LoadLevel(n);
        ASSERT_TRUE(level) << "level " << n;
        auto paths = LoadPathFile(level->pathIndex);
        ASSERT_TRUE(paths) << "level " << n;
        layouts.emplace_back(n, Outline(*paths));
    }
    const char* mirrors[] = {"the same paths", "its mirror image", "its image upside down", "its image turned round"};
    std::set<std::pair<int, int>> found;
    for (size_t i = 0; i < layouts.size(); ++i)
        for (size_t j = i + 1; j < layouts.size(); ++j)
            for (int mirror = 0; mirror < 4; ++mirror)
                if (SameLayout(layouts[i].second, layouts[j].second, mirror)) {
                    const std::pair<int, int> pair{layouts[i].first, layouts[j].first};
                    found.insert(pair);
                    if (!kDeliberateVariations.count(pair))
                        ADD_FAILURE() << "level " << pair.second << " plays level " << pair.first << "'s layout: " << mirrors[mirror];
                    break;
                }
    for (const auto& pair : kDeliberateVariations)
        EXPECT_TRUE(found.count(pair)) << "levels " << pair.first << " and " << pair.second
                                       << " no longer play one layout: take them off the list of variations";
}

}  // namespace
