// The tutorials' step files: every file the game asks for loads by the game's own reader, its gameplay
// rules hold, every object it names stands in its scene or popup template, every text it shows exists in
// every language, and its level exists and carries what the tutorial teaches.
#include "ContentFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupType.h"
#include "foundation/player/Booster.h"
#include "foundation/records/TutorialName.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/tutorials/TutorialSteps.h"
#include "level_flow/tutorials/GameplayTutorial.h"

namespace {

using namespace content;
using Tansy::Tutorials::GameplayTutorial;
using Tansy::Tutorials::TutorialCatalog;
using Tansy::Tutorials::TutorialFile;
using Tansy::Tutorials::TutorialName;
using Json = nlohmann::ordered_json;

// The object's name, its children and the template it stands for (a template's root gives both).
struct Node {
    // Stays empty when neither the object nor its template's root carries a name; such a node
    // matches no named path part.
    std::string name;
    // Kept as raw JSON, not yet expanded: Walk calls Expand on each child when it reaches it.
    std::vector<Json> children;
};

// Merges an object with its template, one level deep. The template's root is read first, then the
// object's own fields go over it: its name replaces the root's, while its children are appended
// after the root's. An object of template X with one child of its own therefore ends with X's
// children plus that one.
Node Expand(const Json& object) {
    Node n;
    if (object.contains("template")) {
        Json root = ReadJson(object["template"].get<std::string>() + ".json");
        // A template that does not read as a JSON object adds nothing, and the node keeps only
        // what the object itself states.
        if (root.is_object()) {
            n.name = root.value("name", "");
            if (root.contains("children")) n.children = root["children"].get<std::vector<Json>>();
        }
    }
    if (object.contains("name")) n.name = object["name"].get<std::string>();
    if (object.contains("children"))
        for (const auto& c : object["children"]) n.children.push_back(c);
    return n;
}

// "SceneGame/GameHUD/HUD" gives three parts. An empty path gives none, which PathExists relies on
// to refuse it.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    return parts;
}

// Looks for parts[at] among the children of a node that is already matched, then goes deeper.
// Siblings may share a name: when the first one leads nowhere the loop tries the next, so a path
// fails only after every match has been followed.
bool Walk(const Node& from, const std::vector<std::string>& parts, size_t at) {
    if (at == parts.size()) return true;
    for (const auto& c : from.children) {
        Node child = Expand(c);
        if (child.name == parts[at] && Walk(child, parts, at + 1)) return true;
    }
    return false;
}

// Whether an authored object path ("SceneGame/GameHUD/HUD/...", "PopupPlay/Root/PlayButton") names an
// object the shipped scene or popup template holds.
bool PathExists(const std::string& path) {
    const auto parts = Split(path);
    // Walk starts at index 1, so a bare root name would count as found at once, and an empty path
    // has no parts[0] to read.
    if (parts.size() < 2) return false;
    // The first part decides which file is read: a PopupType name means a popup template, anything
    // else a scene. "PopupPlay/Root/PlayButton" opens Prefabs/Popups/PopupPlay.json and looks for
    // Root, then PlayButton, below that template's root.
    if (engine::EnumFromString<Tansy::Popups::PopupType>(parts[0])) {
        const std::string file = "Prefabs/Popups/" + parts[0] + ".json";
        if (!std::filesystem::exists(kResources / file)) return false;
        Node root = Expand(ReadJson(file));
        // The root's own name is not compared; the file name already stands for parts[0].
        return Walk(root, parts, 1);
    }
    const std::string file = "Scenes/" + parts[0] + ".json";
    if (!std::filesystem::exists(kResources / file)) return false;
    const Json sceneFile = ReadJson(file);
    // A scene file holds a list of top-level objects instead of one root, so a nameless node takes
    // them as children and Walk can treat scenes and popups alike.
    Node scene;
    if (sceneFile.contains("objects"))
        for (const auto& o : sceneFile["objects"]) scene.children.push_back(o);
    return Walk(scene, parts, 1);
}

// Every tutorial the game starts by name and that this folder ships the steps of.
std::vector<TutorialName> ShippedTutorials() {
    std::vector<TutorialName> names;
    // Finds the names by probing numbers, so a TutorialName with a value above 400 stays unseen
    // until this bound is raised.
    for (int v = 1; v <= 400; ++v) {
        auto name = static_cast<TutorialName>(v);
        const std::string text = engine::EnumToString(name);
        // A number without an enumerator comes back as empty text or as its own digits, and is no
        // tutorial.
        if (text.empty() || text == std::to_string(v)) continue;
        if (std::filesystem::exists(kResources / ("Tutorials/" + text + ".json"))) names.push_back(name);
    }
    return names;
}

// Loads one language into the shared table, copies its keys and resets the table, so the keys of
// one language cannot hide a gap in the next.
std::set<std::string> Keys(const std::string& language) {
    // EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(Tansy::Localization::LocalizationManager::LoadLanguage(language));
    std::set<std::string> keys;
    for (const auto& [k, v] : Tansy::Localization::LocalizationManager::languageKeys) keys.insert(k);
    Tansy::Localization::LocalizationManager::Reset();
    return keys;
}

TEST(TutorialFiles, EveryGameplayTutorialAndEveryShippedFileLoadsAndHoldsItsRules) {
    TutorialCatalog::Reset();
    const auto shipped = ShippedTutorials();
    std::set<TutorialName> have(shipped.begin(), shipped.end());
    // Every number from Shooter to Pearl is required, so this stretch of the enum must have no
    // gaps: an unnamed value is never in the shipped list and would fail here.
    for (int v = static_cast<int>(TutorialName::Shooter); v <= static_cast<int>(TutorialName::Pearl); ++v)
        EXPECT_TRUE(have.count(static_cast<TutorialName>(v)))
            << engine::EnumToString(static_cast<TutorialName>(v)) << " has no step file";
    for (TutorialName name : {TutorialName::TaskTablet1, TutorialName::TaskTablet2, TutorialName::ShowCookbook, TutorialName::CollectRecipe, TutorialName::PreLevelBomb,
                              TutorialName::PreLevelColorBomb, TutorialName::PreLevelColorMist})
        EXPECT_TRUE(have.count(name)) << engine::EnumToString(name) << " has no step file";

    const auto en = Keys("EN");
    const auto sr = Keys("SR");
    for (TutorialName name : shipped) {
        SCOPED_TRACE(engine::EnumToString(name));
        std::vector<std::string> errors;
        auto file = TutorialCatalog::Load(name, errors);
        for (const auto& e : errors) ADD_FAILURE() << e;
        // Moves on to the next tutorial, so one unreadable file does not hide problems in the
        // others.
        if (!file) continue;
        if (Tansy::Tutorials::TutorialSave::IsGameplayTutorial(name)) {
            GameplayTutorial::CheckFile(*file, errors);
            for (const auto& e : errors) ADD_FAILURE() << e;
            if (!file->boosterButton.empty()) {
                EXPECT_TRUE(PathExists(file->boosterButton)) << file->boosterButton;
            }
        }
        for (const auto& step : file->steps) {
            if (!step.button.empty()) {
                EXPECT_TRUE(PathExists(step.button)) << step.button;
            }
            // The fade is optional, and so is the object it names; a path is looked up only when
            // both are given.
            if (step.fade && !step.fade->popOut.empty()) {
                EXPECT_TRUE(PathExists(step.fade->popOut)) << step.fade->popOut;
            }
            if (step.text) {
                EXPECT_TRUE(en.count(step.text->key)) << step.text->key << " is not in EN";
                EXPECT_TRUE(sr.count(step.text->key)) << step.text->key << " is not in SR";
            }
        }
    }
    TutorialCatalog::Reset();
}

// What a level must carry for the tutorial shown on it.
struct Teaches {
    TutorialName name;
    // The key in the level's JSON; it must be present whichever check follows.
    std::string member;
    std::optional<int> equals;  // none: above 0
};

TEST(TutorialFiles, EachGameplayTutorialStandsOnALevelThatHasWhatItTeaches) {
    TutorialCatalog::Reset();
    // Strawberry's level must have ingredientType exactly 1000, while Chakra's needs just some
    // chakraPerBallIncrease above 0. A tutorial without a row here gets only the general checks
    // below.
    const std::vector<Teaches> table = {
        {TutorialName::Strawberry, "ingredientType", 1000}, {TutorialName::Chocolate, "ingredientType", 1001},
        {TutorialName::Blackberry, "ingredientType", 1002}, {TutorialName::Hazelnut, "ingredientType", 1500},
        {TutorialName::Walnut, "ingredientType", 1501},     {TutorialName::Timed, "levelType", 2},
        {TutorialName::Chakra, "chakraPerBallIncrease", std::nullopt},
        {TutorialName::CandyWrap, "candyWrapPercent", std::nullopt},
        {TutorialName::Gummy, "gummyAverageShow", std::nullopt},
        {TutorialName::Pearl, "pearlAverageShow", std::nullopt},
    };
    // Counts upwards from level 1 and stops at the first gap: with levels 1 to 12 and 14 present
    // it gives 12.
    int highestShipped = 0;
    while (std::filesystem::exists(kResources / ("Game/LevelsJSON/level" + std::to_string(highestShipped + 1) + ".json")))
        ++highestShipped;
    // With no levels found, the loop below would skip every level's content and the test would
    // prove little.
    ASSERT_GE(highestShipped, 10);

    for (int v = static_cast<int>(TutorialName::Shooter); v <= static_cast<int>(TutorialName::Pearl); ++v) {
        const auto name = static_cast<TutorialName>(v);
        const TutorialFile* file = TutorialCatalog::Get(name);
        ASSERT_NE(file, nullptr) << engine::EnumToString(name);
        SCOPED_TRACE(engine::EnumToString(name));
        EXPECT_GE(file->level, 1);
        EXPECT_LE(file->level, 80) << "the map offers levels 1 to 80";
        // A booster is taught on the level that unlocks it, where it is free.
        if (auto booster = GameplayTutorial::RewardOf(name)) {
            EXPECT_EQ(Tansy::GameLogic::BoosterUnlockLevels.at(*booster), file->level);
        }

        const std::string levelFile = "Game/LevelsJSON/level" + std::to_string(file->level) + ".json";
        if (!std::filesystem::exists(kResources / levelFile)) {
            // Levels are authored in order: one above the last shipped level is still to come.
            EXPECT_GT(file->level, highestShipped) << levelFile << " is missing";
            continue;
        }
        const Json level = ReadJson(levelFile);
        // A missing levelIndex reads as 0, which is below the first level and so fails as well.
        EXPECT_EQ(level.value("levelIndex", 0), file->level);
        if (name == TutorialName::TwoShooterPath) {
            // The level names its path by number: pathIndex 7 reads extractedpath7.json. A path
            // without shooterPositions counts as having no spots.
            const Json path = ReadJson("Game/PathsJSON/extractedpath" + std::to_string(level.value("pathIndex", 0)) + ".json");
            EXPECT_GE(path.value("shooterPositions", Json::array()).size(), 2u) << levelFile << " has one shooter spot";
        }
        for (const auto& t : table) {
            if (t.name != name) continue;
            ASSERT_TRUE(level.contains(t.member)) << levelFile << " has no " << t.member;
            // An exact value is compared as an integer; the above-zero check reads a double, so
            // 0.5 passes where an integer would cut it to 0.
            if (t.equals)
                EXPECT_EQ(level[t.member].get<int>(), *t.equals) << levelFile << " " << t.member;
            else
                EXPECT_GT(level[t.member].get<double>(), 0) << levelFile << " " << t.member;
        }
    }
    TutorialCatalog::Reset();
}

}  // namespace
