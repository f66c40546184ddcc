/*
 * Feeds JSON text, fixture files and temporary files to the level and path loaders, then checks
 * the resulting objects and the log lines. A load that fails gives an empty result, so the tests
 * assert a level before reading its fields. Values that are wrong or out of range cost only
 * themselves, while text that does not parse costs the whole level. A LogCapture has to exist
 * before the load whose messages it is asked about.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "chain/LevelElements.h"
#include "chain/WLevel.h"
#include "tests/support/EngineFixture.h"

namespace {

using tansy::test::EngineFixture;
using tansy::test::LogCapture;

class LevelFile : public EngineFixture {};

TEST_F(LevelFile, MinimalFileLoadsWithDefaults) {
    auto level = WLevel::ParseLevel(
        R"({"levelType": 1, "typeOfballs": [1, 2, 4], "randomesFactorForBallsInPath": [1, 2, 3], "pathIndex": 3})",
        "minimal");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelType, LevelType::DESTROY_ALL);
    // Here ball kinds are written as numbers: 1 is red, 2 is blue and 4 is yellow.
    EXPECT_EQ(level->typeOfballs, (std::vector<WBallType>{WBallType::red, WBallType::blue, WBallType::yellow}));
    EXPECT_EQ(level->randomesFactorForBallsInPath, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(level->pathIndex, 3);
    // Everything else stays 0, false or absent.
    WLevel defaults;
    // Undoing the four fields set by the text lets one JSON comparison cover the remaining written
    // fields.
    level->levelType = defaults.levelType;
    level->typeOfballs.clear();
    level->randomesFactorForBallsInPath.clear();
    level->pathIndex = 0;
    EXPECT_EQ(engine::ToJson(*level), engine::ToJson(defaults));
    EXPECT_EQ(defaults.speedOfBallInPath, 0);
    EXPECT_TRUE(defaults.powerUpArray.empty());
    EXPECT_EQ(defaults.ingredientType, WBallType::any);
}

TEST_F(LevelFile, RequirementsAreKeyedByBallKindNames) {
    auto level = WLevel::ParseLevel(
        R"({"levelType": 5, "levelRequirements": {"red": 20, "purple": 7, "ball_detachable_strawberry": 3},
            "powerUpArray": {"slow": [10, 20, 6], "plus5": [0, 0, 5]}})",
        "collect");
    ASSERT_TRUE(level);
    // The count comes before the lookups because operator[] on a standard map adds a missing key
    // with value 0.
    EXPECT_EQ(level->levelRequirements.size(), 3u);
    EXPECT_EQ(level->levelRequirements[WBallType::red], 20);
    EXPECT_EQ(level->levelRequirements[WBallType::purple], 7);
    EXPECT_EQ(level->levelRequirements[WBallType::ball_detachable_strawberry], 3);
    EXPECT_EQ(level->powerUpArray["slow"], (std::vector<float>{10, 20, 6}));
    // Written back with the names, as the level editor writes them.
    auto json = engine::ToJson(*level);
    EXPECT_EQ(json["levelRequirements"]["red"], 20);
    EXPECT_EQ(json["levelType"], 5);
}

TEST_F(LevelFile, UnknownKeysAreSkippedAndBadValuesKeepTheirDefaults) {
    LogCapture log;
    auto level = WLevel::ParseLevel(
        R"({"levelIndex": 9, "notAKey": {"deep": [1]}, "speedOfBallInPath": "fast",
            "levelRequirements": {"reddish": 4, "green": 2}, "timeToCompleteLevel": 90.5})",
        "odd");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelIndex, 9);
    // Text in a number field is dropped, and the keys after it are still read.
    EXPECT_EQ(level->speedOfBallInPath, 0);
    EXPECT_EQ(level->timeToCompleteLevel, 90.5f);
    // Only the entry whose name is no ball kind is lost, so one of the two remains.
    EXPECT_EQ(level->levelRequirements.size(), 1u);
    EXPECT_EQ(level->levelRequirements[WBallType::green], 2);
    EXPECT_TRUE(log.Contains("speedOfBallInPath"));
    EXPECT_TRUE(log.Contains("reddish"));
    // An unknown key is passed over silently, unlike the bad value and the bad kind name above.
    EXPECT_FALSE(log.Contains("notAKey"));
}

TEST_F(LevelFile, ValuesOutsideTheirRangesAreClampedAndLogged) {
    LogCapture log;
    auto runs = WLevel::ParseLevel(tansy::test::FixtureText("levels/huge-colour-run.json"), "runs");
    ASSERT_TRUE(runs);
    // 1 and 2 are in range and stay; only the third entry, 2147483647, is cut to the upper limit.
    EXPECT_EQ(runs->randomesFactorForBallsInPath, (std::vector<int>{1, 2, WLevel::maxColourRun}));
    EXPECT_TRUE(log.Contains("randomesFactorForBallsInPath 2147483647 is outside 1 to 64"));

    auto speeds = WLevel::ParseLevel(tansy::test::FixtureText("levels/huge-speeds.json"), "speeds");
    ASSERT_TRUE(speeds);
    EXPECT_EQ(speeds->speedOfBallInPath, 500);
    EXPECT_EQ(speeds->speedOfBallShot, 100);  // 1e8 is a whole number, read and then clamped

    auto early = WLevel::ParseLevel(tansy::test::FixtureText("levels/negative-insertion-time.json"), "early");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->timeForInsertingBalls, 0);
    // Clamping to 0 does not make the level playable under the goal in its file; changing only the
    // goal does.
    EXPECT_NE(early->UnplayableReason(), "");
    early->levelType = LevelType::TIMED;  // a goal that does not end with the entering
    EXPECT_EQ(early->UnplayableReason(), "");

    // A number beyond every type's range is a text that does not parse: the level is refused, not aborted.
    EXPECT_FALSE(WLevel::ParseLevel(tansy::test::FixtureText("levels/out-of-range-number.json"), "timed"));
    EXPECT_TRUE(log.Contains("level file timed does not parse: number out of range"));

    WLevel negative;
    negative.candyWrapPercent = -3;
    negative.zozidirHealth = {5, -1};
    // Clamping also works on a level filled in by code. Lists are clamped entry by entry and keep
    // their length, so {5, -1} becomes {5, 0}.
    negative.ClampToRanges("by hand");
    EXPECT_EQ(negative.candyWrapPercent, 0.f);
    EXPECT_EQ(negative.zozidirHealth, (std::vector<int>{5, 0}));
}

TEST_F(LevelFile, TextThatIsNotALevelGivesNone) {
    LogCapture log;
    EXPECT_FALSE(WLevel::ParseLevel("{\"levelType\": 1,", "cut"));
    // This is valid JSON, but a level has to be an object.
    EXPECT_FALSE(WLevel::ParseLevel("[1, 2]", "array"));
    EXPECT_TRUE(log.Contains("cut"));
}

TEST_F(LevelFile, ResourcePathsCarryTheNumberWithoutLeadingZeros) {
    EXPECT_EQ(WLevel::ResourcePath(1), "Game/LevelsJSON/level1");
    EXPECT_EQ(WLevel::ResourcePath(12), "Game/LevelsJSON/level12");
    EXPECT_EQ(LevelElements::ResourcePath(3), "Game/PathsJSON/extractedpath3");
}

TEST_F(LevelFile, LoadsFromTheResourcesOrAFolder) {
    UseTempResources();
    // The file carries .json although ResourcePath gives no extension.
    WriteResource("Game/LevelsJSON/level4.json", R"({"levelIndex": 4, "pathIndex": 2})");
    auto level = WLevel::LoadLevel(4);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->pathIndex, 2);

    auto folder = TempDir() / "designers";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadLevel reads it.
    std::ofstream(folder / "level7.json") << R"({"levelIndex": 7})";
    // The second argument is a path prefix, not a folder: "level" plus 7 plus ".json" gives
    // level7.json.
    auto fromFolder = WLevel::LoadLevel(7, (folder / "level").string());
    ASSERT_TRUE(fromFolder);
    EXPECT_EQ(fromFolder->levelIndex, 7);

    LogCapture log;
    EXPECT_FALSE(WLevel::LoadLevel(5));
    EXPECT_FALSE(WLevel::LoadLevel(8, (folder / "level").string()));
    EXPECT_TRUE(log.Contains("level8.json"));
}

TEST_F(LevelFile, PathFileReadsPointsAndSpots) {
    LevelElements e;
    std::string error;
    ASSERT_TRUE(engine::FromJsonText(
        R"({"paths": [{"points": [{"x": 1, "y": 2}, {"x": 3.5, "y": 4}]}, {"points": []}],
            "shooterPositions": [{"x": 683, "y": 500}], "zozidirCoordinates": []})",
        e, &error))
        << error;
    // A path with no points still counts, and the assertion guards the indexing below.
    ASSERT_EQ(e.paths.size(), 2u);
    EXPECT_EQ(e.paths[0].points[1].x, 3.5f);
    EXPECT_EQ(e.shooterPositions[0].y, 500.f);
    // This key is absent from the text, which leaves the list empty without failing the read.
    EXPECT_TRUE(e.flowerCoordinates.empty());
}

}  // namespace
