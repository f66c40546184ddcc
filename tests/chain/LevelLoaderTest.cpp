/*
 * Runs the level loader against JSON files that the fixture writes for the test and checks what
 * ends up in the static GameData. The development setting picks the level number, the level file
 * names its path file by pathIndex, and both must be read before another component in the scene
 * wakes. Building a scene covers the waking stage, and a later Step runs Start, where the cookbook
 * may replace the ingredient kind. When a level can't be played, the loader must leave GameData
 * empty, log the reason and go to the map scene. Settings, GameData and the cookbook service
 * outlive a test, so they are put back in TearDown.
 */
#include <gtest/gtest.h>

#include "chain/GameData.h"
#include "chain/GameDataLoader.h"
#include "tests/support/EngineFixture.h"

namespace {

using Tansy::Data::GameData;
using Tansy::Data::GameDataLoader;
using namespace Tansy::Cookbook;
using tansy::test::EngineFixture;
using tansy::test::LogCapture;

// Records what GameData holds when it wakes, to show the loader ran first.
class LevelLoaderProbe : public engine::Component {
public:
    // The probe's object is listed before the loader's, so the pointer is non-null here only if
    // the loader woke ahead of the listed order.
    void Awake() override { sawLevel = GameData::CurrentLevel != nullptr; }
    bool sawLevel = false;
};

// Stands in for the cookbook: it hands back whatever answer a test has set and remembers the index
// of the level it was asked about. With the default answer of None it behaves as a running
// cookbook that offers no ingredient.
class FakeCookbook : public ICookbookLevelService {
public:
    IngredientType answer = IngredientType::None;
    IngredientType GetIngredientTypeForLevel(const WLevel& level) override {
        asked = level.levelIndex;
        return answer;
    }
    // Strawberry is the one type with a ball kind of its own here, so a test that sees
    // ball_detachable_strawberry knows the kind went through this mapping and did not come from
    // the level file.
    WBallType GetBallTypeByIngredient(IngredientType type) override {
        return type == IngredientType::Strawberry ? WBallType::ball_detachable_strawberry : WBallType::any;
    }
    // Zero means not asked yet; the cookbook test plays level 2, so the two can't be confused.
    int asked = 0;
};

// Sets up a playable level 2 with its path file 5, an empty map scene and the setting that selects
// the level. Tests that need another level change dev.level after SetUp.
class LevelLoader : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ComponentRegistry::Register<LevelLoaderProbe>("LevelLoaderProbe");
        // Comes before the writes below, which are meant for the temporary resources.
        UseTempResources();
        // pathIndex 5 leads to extractedpath5.json, not to a file numbered after the level. The
        // ingredientType of 7 is the value later tests look for when nothing has replaced the
        // file's kind.
        WriteResource("Game/LevelsJSON/level2.json",
                      R"({"levelIndex": 2, "pathIndex": 5, "ingredientBehavior": 1, "ingredientType": 7})");
        // Seven points make two curve pieces: the anchors sit at indexes 0, 3 and 6, and the empty
        // objects between them are the handles. The loader accepts no path with fewer than seven
        // points.
        WriteResource("Game/PathsJSON/extractedpath5.json",
                      R"({"paths": [{"points": [{"x": 0, "y": 0}, {}, {}, {"x": 300, "y": 100}, {}, {},
                                                {"x": 600, "y": 400}]}],
                          "flowerCoordinates": [{"x": 683, "y": 384}, {"x": 0, "y": 768}]})");
        // The map only has to exist as a place to go to, so its builder adds no objects.
        engine::SceneManager::RegisterBuilder("SceneMap", [](engine::Scene&) {});
        engine::Settings::Set("dev.level", 2);
    }
    void TearDown() override {
        // A test's cookbook is a local of the test body, so the service has to let go of the
        // pointer before anything asks it again.
        Tansy::Cookbook::CookbookLevelService::Set(nullptr);
        engine::Settings::Set("dev.level", 0);
        GameData::Reset();
        EngineFixture::TearDown();
    }
    // The level scene's loader with a component that wakes before it in the object order.
    LevelLoaderProbe* BuildScene() {
        // The component type strings are looked up by name: LevelLoaderProbe must match the name
        // registered in SetUp.
        engine::Json scene = engine::Json::parse(R"({"objects": [
            {"name": "Probe", "components": [{"type": "LevelLoaderProbe"}]},
            {"name": "Loader", "components": [{"type": "GameDataLoader"}]}]})");
        std::string error;
        EXPECT_TRUE(engine::Templates::BuildScene(scene, "test scene", &error)) << error;
        return engine::GameObject::Find("Probe")->GetComponent<LevelLoaderProbe>();
    }
};

TEST_F(LevelLoader, LoadsTheLevelAndItsPathFileBeforeOtherComponentsWake) {
    auto* probe = BuildScene();
    EXPECT_TRUE(probe->sawLevel);
    ASSERT_TRUE(GameData::CurrentLevel);
    EXPECT_EQ(GameData::CurrentLevel->levelIndex, 2);
    EXPECT_EQ(GameData::LevelElements.paths.size(), 1u);
    ASSERT_EQ(GameData::FlowerCordinates.size(), 2u);
    // Flower coordinates are turned from file pixels into world units about the point (683, 384),
    // at 100 pixels a unit and with y pointing up. So x 683 gives 0, while (0, 768) gives (0 -
    // 683) / 100 = -6.83 and (384 - 768) / 100 = -3.84.
    EXPECT_NEAR(GameData::FlowerCordinates[0].x, 0.f, 1e-5f);
    EXPECT_NEAR(GameData::FlowerCordinates[1].x, -6.83f, 1e-5f);
    EXPECT_NEAR(GameData::FlowerCordinates[1].y, -3.84f, 1e-5f);
}

// A non-zero dev.level wins, here 2. With the setting at 0 the level comes from the
// nextLevelToPlay hook, and without a hook it falls back to level 1.
TEST_F(LevelLoader, LevelToPlayComesFromTheDevSettingThenThePlayerRecord) {
    EXPECT_EQ(GameData::LevelToPlay(), 2);
    engine::Settings::Set("dev.level", 0);
    EXPECT_EQ(GameData::LevelToPlay(), 1);
    GameData::nextLevelToPlay = [] { return 9; };
    EXPECT_EQ(GameData::LevelToPlay(), 9);
    // The hook is static, so it is removed before another test asks which level to play.
    GameData::nextLevelToPlay = nullptr;
}

TEST_F(LevelLoader, CookbookChoosesTheIngredientAtStart) {
    FakeCookbook cookbook;
    cookbook.answer = IngredientType::Strawberry;
    CookbookLevelService::Set(&cookbook);
    BuildScene();
    EXPECT_EQ(GameData::CurrentLevel->ingredientType, WBallType(7));  // not before Start
    // The first Step runs Start, which is when the loader asks the cookbook; up to here the level
    // still has the file's kind 7.
    Step();
    EXPECT_EQ(cookbook.asked, 2);
    EXPECT_TRUE(GameData::isIngredientActive);
    EXPECT_EQ(GameData::CurrentLevel->ingredientType, WBallType::ball_detachable_strawberry);
}

// The level file names an ingredient itself, yet the ingredient counts as active only if the
// cookbook chooses one. Both a cookbook that answers None and the lack of a cookbook must leave it
// inactive.
TEST_F(LevelLoader, NoIngredientKeepsTheFilesKind) {
    FakeCookbook cookbook;
    CookbookLevelService::Set(&cookbook);
    BuildScene();
    Step();
    EXPECT_FALSE(GameData::isIngredientActive);
    EXPECT_EQ(GameData::CurrentLevel->ingredientType, WBallType(7));
    // And with no cookbook running at all.
    CookbookLevelService::Set(nullptr);
    // Removes the first scene's objects so that the second load doesn't share the world with the
    // earlier loader and probe.
    engine::World::Clear();
    BuildScene();
    Step();
    EXPECT_FALSE(GameData::isIngredientActive);
}

// Each row is a level that must be refused. Whatever the cause, the outcome is the same: a log
// line that names the cause, no current level, no paths, and the map scene after the next Step.
// Every row has its own level and path number, so files written for one row can't feed another.
TEST_F(LevelLoader, UnplayableLevelsLeaveForTheMap) {
    struct Case {
        const char* what;
        int level;
        std::string file;
        std::string pathFile;
        const char* logged;
    };
    using tansy::test::FixtureText;
    // A level of its own number whose path file is number + 45.
    auto levelFor = [](int n) {
        // The path number must agree with the name used when the path file is written below: level
        // 33 points at extractedpath78.json.
        return "{\"levelIndex\": " + std::to_string(n) + ", \"pathIndex\": " + std::to_string(n + 45) + "}";
    };
    std::string path = R"({"points": [{"x": 0, "y": 0}, {}, {}, {"x": 300, "y": 100}, {}, {}, {"x": 600, "y": 400}]})";
    std::string manyPaths = "{\"paths\": [" + path;
    // One path is already in the string, so 199 more make the 200 that the message reports.
    for (int i = 1; i < 200; ++i) manyPaths += ", " + path;
    manyPaths += "]}";
    std::string longPath = R"({"paths": [{"points": [{"x": 0, "y": 0})";
    // Each round adds two handles and an anchor at the opposite corner, giving 1 + 3 * 3000 = 9001
    // points. Neighbouring anchors are about 1476 pixels apart, so the curve runs to at least 4.4
    // million pixels and passes the limit on path steps.
    for (int i = 1; i <= 3000; ++i) longPath += i % 2 ? R"(, {}, {}, {"x": 1300, "y": 700})" : R"(, {}, {}, {"x": 0, "y": 0})";
    longPath += "]}]}";
    std::string early = FixtureText("levels/negative-insertion-time.json");
    // The replaced text is exactly 14 characters long. Level 36 then reads path 81, which is 36 +
    // 45 like the other rows; if the fixture text lost this key, replace would throw.
    early.replace(early.find("\"pathIndex\": 1"), 14, "\"pathIndex\": 81");
    // An empty file or pathFile means that file is not written at all, which is how the rows for
    // absent files work. The last column is a fragment of the expected log text, not the whole
    // line.
    for (const auto& c :
         {Case{"no level file", 30, "", "", "level 30 has no readable level file"},
          Case{"unparsable level file", 31, "{\"pathIndex\": ", "", "level 31"},
          Case{"no path file", 32, R"({"levelIndex": 32, "pathIndex": 77})", "", "extractedpath77"},
          Case{"broken path file", 33, levelFor(33), "{\"paths\": 4}", "broken"},
          Case{"no paths", 34, levelFor(34), "{\"paths\": []}", "no paths"},
          Case{"balls never enter", 36, early, path, "its balls never enter"},
          Case{"an anchor far off the frame", 37, levelFor(37), FixtureText("paths/far-anchor.json"),
               "path 1 point 6 (10000000, 300) lies far outside"},
          Case{"a coordinate beyond float", 38, levelFor(38), FixtureText("paths/huge-coordinate.json"), "out of range"},
          Case{"two anchors", 39, levelFor(39), FixtureText("paths/six-points.json"),
               "path 1 has 6 points, fewer than the 7"},
          Case{"anchors on one spot", 40, levelFor(40), FixtureText("paths/no-length.json"), "path 1 has no length"},
          Case{"200 paths", 41, levelFor(41), manyPaths, "200 paths, more than 8"},
          Case{"too long", 42, levelFor(42), longPath, "longer than 400000 path steps"},
          Case{"a boss level without its boss", 44,
               R"({"levelIndex": 44, "pathIndex": 89, "levelType": 4, "timeForInsertingBalls": 30})", "",
               "a boss level without zozidirHealth"},
          Case{"a boss level whose path file has no stands", 45,
               R"({"levelIndex": 45, "pathIndex": 90, "levelType": 4, "zozidirHealth": [2],
                   "zozidirPositionUsed": [true]})",
               "{\"paths\": [" + path + "]}", "has no zozidirCoordinates"},
          Case{"a number beyond every range", 43, FixtureText("levels/out-of-range-number.json"), "",
               "level 43 has no readable level file"}}) {
        SCOPED_TRACE(c.what);
        if (!c.file.empty()) WriteResource("Game/LevelsJSON/level" + std::to_string(c.level) + ".json", c.file);
        if (!c.pathFile.empty())
            WriteResource("Game/PathsJSON/extractedpath" + std::to_string(c.level + 45) + ".json", c.pathFile);
        engine::Settings::Set("dev.level", c.level);
        // A level from an earlier scene must not survive a failed load.
        GameData::CurrentLevel = std::make_shared<WLevel>();
        // A new capture for each row keeps a message logged for an earlier row from satisfying
        // this one.
        LogCapture log;
        // The row before ended in SceneMap, so the active scene is set back to SceneGame;
        // otherwise the scene check at the end would pass without any change of scene.
        engine::World::ReplaceActiveScene("SceneGame");
        BuildScene();
        EXPECT_FALSE(GameData::CurrentLevel);
        EXPECT_TRUE(GameData::LevelElements.paths.empty());
        // On failure this prints the last logged line, guarding against an empty log, where back()
        // would be undefined.
        EXPECT_TRUE(log.Contains(c.logged)) << (log.lines.empty() ? "" : log.lines.back());
        EXPECT_TRUE(log.Contains("leaving the level scene for SceneMap"));
        // The change of scene is checked after a Step, while the cleared data and both log lines
        // must already be there when the scene has been built.
        Step();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneMap");
    }
}

}  // namespace
