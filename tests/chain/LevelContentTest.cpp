// Every level and path file that ships loads, its paths sample, and it keeps the rules the chain engine
// and the path drawing rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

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
    std::set<int> pathFilesUsed;
    bool multiPathLevel = false, crossingLevel = false;
    int levels = 0;
    for (int n = 1; engine::Resources::Exists(WLevel::ResourcePath(n)); ++n, ++levels) {
        SCOPED_TRACE("level " + std::to_string(n));
        auto level = WLevel::LoadLevel(n);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->levelIndex, n);
        EXPECT_NE(level->levelType, LevelType::NONE);
        EXPECT_GT(level->speedOfBallInPath, 0);
        EXPECT_GT(level->speedOfBallShot, 0);
        EXPECT_GT(level->timeForInsertingBalls, 0);

        ASSERT_FALSE(level->typeOfballs.empty());
        for (auto t : level->typeOfballs) EXPECT_TRUE(IsColour(t)) << ToInt(t);
        auto& runs = level->randomesFactorForBallsInPath;
        ASSERT_FALSE(runs.empty());
        EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](int r) { return r >= 1; }));
        EXPECT_EQ(runs.back(), *std::max_element(runs.begin(), runs.end())) << "the last run length must be the largest";

        // The tutorial levels' predefined balls and shooter colours come from the level's colours.
        auto has = [&](WBallType t) {
            return std::find(level->typeOfballs.begin(), level->typeOfballs.end(), t) != level->typeOfballs.end();
        };
        if (auto it = WGameSettings::predefinedFirstEnteringBalls.find(n);
            it != WGameSettings::predefinedFirstEnteringBalls.end())
            for (auto& perPath : it->second)
                for (auto t : perPath) {
                    if (IsColour(t)) {
                        EXPECT_TRUE(has(t)) << "predefined ball " << ToInt(t);
                    } else {
                        EXPECT_EQ(level->ingredientType, t) << "predefined special " << ToInt(t);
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
        if (level->ingredientBehavior != Tansy::Cookbook::IngredientBehavior::None) {
            EXPECT_GT(level->ingredientCount, 0);
        }

        auto paths = LoadPathFile(level->pathIndex);
        ASSERT_TRUE(paths) << "path file " << level->pathIndex;
        pathFilesUsed.insert(level->pathIndex);
        multiPathLevel = multiPathLevel || paths->paths.size() > 1;
        for (const auto& path : paths->paths)
            crossingLevel = crossingLevel || !Tansy::Content::MeasurePath(path).crossesBackward.empty();
    }
    EXPECT_GE(levels, 10);
    EXPECT_TRUE(multiPathLevel);
    EXPECT_TRUE(crossingLevel);
    // Every shipped path file is played by some level.
    EXPECT_EQ(pathFilesUsed.size(), engine::Resources::List("Game/PathsJSON", {".json"}).size());
}

}  // namespace
