// The level editor over a levels folder of its own: load, edit, save and reload; save as; copying the
// template; failed saves; value checks; backups and revert; the path preview; the colour and power-up
// rows; the play-test trip into the level scene and back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "chain/GameData.h"
#include "chain/GameDataLoader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/LevelEditorMode.h"
#include "level_flow/LevelResults.h"
#include "tests/level_flow/LevelFlowFixture.h"
#include "tools/level_editor/BackupEditor.h"
#include "tools/level_editor/BoundsChecker.h"
#include "tools/level_editor/LevelEditor.h"
#include "tools/level_editor/LevelFileWriter.h"
#include "tools/level_editor/LevelPreview.h"
#include "tools/level_editor/PowerupGenerator.h"
#include "tools/level_editor/TOBGenerator.h"

namespace fs = std::filesystem;
using Tansy::DevelopmentHelpers::BackupEditor;
using Tansy::DevelopmentHelpers::BoundsChecker;
using Tansy::DevelopmentHelpers::LevelEditor;
using Tansy::DevelopmentHelpers::LevelFileWriter;
using Tansy::DevelopmentHelpers::LevelPreview;
using Tansy::DevelopmentHelpers::PreviewImage;

namespace {

// Reads in binary so that comparisons with the expected text are byte for byte, line ends
// included. A missing file gives an empty string rather than an error, so tests that care whether
// a file exists ask fs::exists.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A boss level in the shipped layout, with values the form has no input for.
const char* kBossLevel = R"({
    "levelName": "level2",
    "levelType": 4,
    "levelIndex": 2,
    "pathIndex": 1,
    "addonIndex": 3,
    "numberOfBallOnStartInit": 10,
    "timeForInsertingBalls": 20,
    "speedOfBallShot": 9,
    "typeOfballs": [3, 1, 2],
    "randomesFactorForBallsInPath": [2, 3],
    "speedOfBallInPath": 11,
    "powerUpArray": {"slow": [12, 20, 6], "reverse": [25, 35, 6]},
    "levelRequirements": {},
    "zozidirJumpTime": 7,
    "zozidirHealth": [3, 4, 5],
    "zozidirPositionUsed": [true, false, true],
    "zozidirJumpOnEveryHit": true,
    "fireworkPercent": 2.5,
    "freezeAveragePercents": [0, 0, 0, 0],
    "flowerAppearanceTimeInLevel": [0, 0, 0],
    "levelDifficulty": 2
}
)";

// Gives each test its own levels folder with three files: level 0 (the template) and level 1 hold
// the same shipped text, and level 2 is the boss level. The next free number is therefore 3 unless
// a test writes more.
class LevelEditorTest : public tansy::test::LevelFlowFixture {
protected:
    void SetUp() override {
        LevelFlowFixture::SetUp();
        levels = TempDir() / "levels";
        backups = TempDir() / "backups";
        // Just the levels folder is made. The backups folder is left for a save to create, and one
        // test relies on its absence to show that nothing was backed up.
        fs::create_directories(levels);
        engine::Settings::Set("tools.levelEditor.levelsPath", levels.string() + "/");
        engine::Settings::Set("tools.levelEditor.backupsPath", backups.string() + "/");
        shipped = Read(fs::path(engine::Paths::ResourcesRoot()) / "Game/LevelsJSON/level1.json");
        Write(0, shipped);
        Write(1, shipped);
        Write(2, kBossLevel);
        // The checkers' failures are cleared through a static call, so they outlive a single
        // editor. Bad input left by an earlier test must not count against the save button here.
        BoundsChecker::ClearGlobalIncorrects();
    }
    // Undoes state that lives outside the scene: the two path settings, the play-test folder and
    // flag, the kept form and the editor instance. Without this a later test could open the form
    // or the folder of the previous one.
    void TearDown() override {
        engine::Settings::Set("tools.levelEditor.levelsPath", "");
        engine::Settings::Set("tools.levelEditor.backupsPath", "");
        Tansy::Data::GameDataLoader::levelEditorFolder.clear();
        Tansy::LevelEditorMode::active = false;
        LevelEditor::ForgetKeptForm();
        LevelEditor::ResetInstance();
        LevelFlowFixture::TearDown();
    }
    // Replaces any earlier file of that number. The temporary stream closes at the end of the
    // statement, so the text is on disk before the next line reads it.
    void Write(int n, const std::string& text) { std::ofstream(levels / ("level" + std::to_string(n) + ".json")) << text; }
    std::string File(int n) { return Read(levels / ("level" + std::to_string(n) + ".json")); }

    // Opens the editor scene on a level through the preference, which counts from zero: Open(2)
    // stores 1 and the form shows level2.json. The step after loading lets the new scene run
    // before the form is read. The checks are EXPECT because gtest's ASSERT macros need a void
    // function, so a null editor is still returned to the caller.
    LevelEditor* Open(int level) {
        engine::PlayerPrefs::SetInt(LevelEditor::levelIDPref, level - 1);
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("SceneLevelEditor"));
        Step();
        auto* editor = LevelEditor::Existing();
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    // Imitates a user finishing an edit: the text is set silently, then the end-edit event runs
    // its listeners, which is what triggers the value checks. Tests that call SetTextWithoutNotify
    // alone change the text without that event.
    static void Type(engine::InputField* field, const std::string& text) {
        field->SetTextWithoutNotify(text);
        field->onEndEdit.Invoke(text);
    }

    fs::path levels, backups;
    // Text of the shipped level 1, kept as the expected content wherever a file must stay
    // untouched.
    std::string shipped;
};

TEST(LevelFileWriterTest, AnUnchangedLevelIsWrittenAsItsFileAndAChangeTouchesOnlyItsLine) {
    const char* file = R"({
    "levelName": "level5",
    "levelType": 1,
    "speedOfBallInPath": 12,
    "powerUpArray": {"slow": [12, 20, 6], "reverse": [25, 35, 6]},
    "fireworkPercent": 0.0,
    "editorNote": "kept"
}
)";
    // The file is parsed twice: as plain JSON, which still knows the key order and keys such as
    // editorNote, and as a WLevel, which carries the values. The writer needs both to give back
    // the same text.
    auto original = engine::ParseJson(file);
    ASSERT_TRUE(original);
    auto level = WLevel::ParseLevel(file, "test");
    ASSERT_TRUE(level);
    // Equality with the whole text also shows that 0.0 is not rewritten as 0 and that members the
    // file lacks are not added while they hold their defaults.
    EXPECT_EQ(LevelFileWriter::Write(*level, &*original), file);

    level->speedOfBallInPath = 14;
    // 0.1f widened to double is about 0.10000000149, yet 0.1 is expected in the file, so the
    // writer has to print floats in their short form.
    level->fireworkPercent = 0.1f;
    level->stoneCount = 3;  // a member the file lacks, now not the default: added at the end
    // The added member comes last, so the editorNote line gains a comma; the other lines keep
    // their text, the one-line powerUpArray included.
    EXPECT_EQ(LevelFileWriter::Write(*level, &*original), R"({
    "levelName": "level5",
    "levelType": 1,
    "speedOfBallInPath": 14,
    "powerUpArray": {"slow": [12, 20, 6], "reverse": [25, 35, 6]},
    "fireworkPercent": 0.1,
    "editorNote": "kept",
    "stoneCount": 3
}
)");
}

TEST_F(LevelEditorTest, LoadEditSaveAndReloadKeepsEveryFieldAndTheBossData) {
    auto* editor = Open(2);
    ASSERT_TRUE(editor->loadedLevel);
    EXPECT_EQ(editor->inputs["speedOfBallInPath"]->text(), "11");
    EXPECT_EQ(editor->inputs["fireworkPercent"]->text(), "2.5");
    EXPECT_EQ(editor->inputs["randomesFactorForBallsInPath"]->text(), "2, 3");
    // The dropdown counts from zero and the file's levelType from one, so type 4 is option 3.
    EXPECT_EQ(editor->levelTypeOptions->value(), 3);  // ZOZIDIR
    EXPECT_TRUE(editor->saveButton->interactable());
    // Parsed from the constant and not from the form, so the later comparisons do not depend on
    // what the editor loaded.
    const WLevel before = *WLevel::ParseLevel(kBossLevel, "fixture");

    // Saved untouched, the file comes back as it was, save the speed-ups the game reads as 15.
    editor->Save();
    EXPECT_NE(editor->ConsoleText().find("Saved "), std::string::npos) << editor->ConsoleText();
    EXPECT_EQ(File(2), kBossLevel);

    Type(editor->inputs["speedOfBallInPath"].Get(), "13");
    // The number in the input's name is a zero-based index: freezeAverage2 is the third entry, so
    // {0, 0, 0, 0} becomes {0, 0, 1.5, 0}.
    Type(editor->inputs["freezeAverage2"].Get(), "1.5");
    editor->Save();
    auto saved = WLevel::ParseLevel(File(2), "saved");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->speedOfBallInPath, 13);
    EXPECT_EQ(saved->freezeAveragePercents, (std::vector<float>{0, 0, 1.5f, 0}));
    EXPECT_EQ(saved->zozidirJumpTime, 7);
    EXPECT_EQ(saved->zozidirHealth, before.zozidirHealth);
    EXPECT_EQ(saved->zozidirPositionUsed, before.zozidirPositionUsed);
    EXPECT_TRUE(saved->zozidirJumpOnEveryHit);
    EXPECT_EQ(saved->addonIndex, 3);
    EXPECT_EQ(saved->typeOfballs, before.typeOfballs);  // order kept: its first colour is the fallback
    EXPECT_EQ(saved->powerUpArray, before.powerUpArray);
    EXPECT_EQ(saved->levelDifficulty, 2);
    EXPECT_EQ(saved->levelIndex, 2);

    // The whole record round-trips: everything but the two edits equals the file before.
    WLevel expected = before;
    expected.speedOfBallInPath = 13;
    expected.freezeAveragePercents = {0, 0, 1.5f, 0};
    // Comparing the JSON of both records covers the fields that have no check of their own above,
    // so a field lost on the way through the form shows up here.
    EXPECT_EQ(engine::ToJson(*saved), engine::ToJson(expected));

    // Loading again fills the form from disk, so the texts below prove what was written and not
    // what was typed.
    editor->Load();
    EXPECT_EQ(editor->inputs["speedOfBallInPath"]->text(), "13");
    EXPECT_EQ(editor->inputs["freezeAverage2"]->text(), "1.5");
}

TEST_F(LevelEditorTest, SavingUnderANumberWithoutAFileTakesTheNextFreeNumberAndNamesItself) {
    // Levels 0 to 3 now exist, so asking for 9 has to give 4; the numbering is not allowed to
    // leave a gap.
    Write(3, shipped);
    auto* editor = Open(1);
    editor->levelID->SetTextWithoutNotify("9");
    editor->Save();
    ASSERT_TRUE(fs::exists(levels / "level4.json"));
    EXPECT_FALSE(fs::exists(levels / "level9.json"));
    auto saved = WLevel::ParseLevel(File(4), "saved");
    EXPECT_EQ(saved->levelIndex, 4);
    EXPECT_EQ(saved->levelName, "level4");
    EXPECT_EQ(editor->levelID->text(), "4");
    EXPECT_FALSE(fs::exists(backups));  // nothing to back up under a free number

    // A number typed with zeros in front names the file by its value.
    editor->levelID->SetTextWithoutNotify("001");
    editor->Save();
    // The name keeps the zeros as typed while the index and the file name use the parsed value, so
    // "001" gives level001, 1 and level1.json.
    EXPECT_EQ(WLevel::ParseLevel(File(1), "saved")->levelName, "level001");
    EXPECT_EQ(WLevel::ParseLevel(File(1), "saved")->levelIndex, 1);
}

TEST_F(LevelEditorTest, ANewLevelIsACopyOfTheTemplateAndTheFormMovesOnToIt) {
    auto* editor = Open(1);
    // With levels 0 to 2 on disk the copy becomes level 3, and its levelIndex is rewritten to
    // match instead of keeping the template's.
    editor->CreateNewLevel();
    ASSERT_TRUE(fs::exists(levels / "level3.json"));
    EXPECT_EQ(editor->levelID->text(), "3");
    EXPECT_EQ(WLevel::ParseLevel(File(3), "copy")->levelIndex, 3);

    // This edit must land in level 3. Had the form stayed on the level it was opened with, or on
    // the template, the two checks after the save would catch it.
    Type(editor->inputs["speedOfBallInPath"].Get(), "20");
    editor->Save();
    EXPECT_EQ(File(0), shipped);  // the template is untouched
    EXPECT_EQ(WLevel::ParseLevel(File(3), "copy")->speedOfBallInPath, 20);
}

TEST_F(LevelEditorTest, AFailedSaveSaysWhyAndAFormThatDoesNotParseTouchesNoFile) {
    auto* editor = Open(1);
    // An empty text is not a number, so the save stops while reading the form. The console names
    // the input, and the file keeps its bytes.
    Type(editor->inputs["speedOfBallShot"].Get(), "");
    editor->Save();
    EXPECT_NE(editor->ConsoleText().find("speedOfBallShot"), std::string::npos) << editor->ConsoleText();
    EXPECT_EQ(File(1), shipped);

    // Puts a valid number back, so that the next save fails for the backup alone.
    Type(editor->inputs["speedOfBallShot"].Get(), "10");
    // The backups folder cannot be made: a file stands where it should be.
    std::ofstream(backups) << "in the way";
    // The backup comes before the level file is written. When it cannot be made the save ends
    // there, and the old level stays intact.
    editor->Save();
    EXPECT_NE(editor->ConsoleText().find("Failed. Are you connected to VPN? (cannot create the backups folder"),
              std::string::npos)
        << editor->ConsoleText();
    EXPECT_EQ(editor->ConsoleText().find("Saved"), std::string::npos);
    EXPECT_EQ(File(1), shipped);
}

TEST_F(LevelEditorTest, ChecksMarkBadValuesAndGateTheSaveButton) {
    auto* editor = Open(1);
    struct Case {
        const char* input;
        const char* text;
        bool fails;
    };
    // Level 1 clears the board: no time, no dragonflies.
    const Case cases[] = {
        {"speedOfBallShot", "0", true},   {"speedOfBallShot", "2.5", false}, {"numberOfBallOnStart", "1", false},
        {"numberOfBallOnStart", "0", true}, {"timeToCompleteLevel", "0", false}, {"timeToCompleteLevel", "90", true},
        {"fireworkPercent", "100", false}, {"fireworkPercent", "100.5", true},  {"dragonflyToCollect", "", true},
    };
    // Several cases sit on both sides of a limit: fireworkPercent passes at 100 and fails at
    // 100.5, numberOfBallOnStart passes at 1 and fails at 0. Loading first gives every case a form
    // without failures, so the save button reflects the one input under test.
    for (const auto& c : cases) {
        editor->Load();
        auto* input = editor->inputs[c.input].Get();
        Type(input, c.text);
        auto* checker = input->GetComponent<BoundsChecker>();
        ASSERT_NE(checker, nullptr) << c.input;
        EXPECT_EQ(!checker->LocalIncorrectInputs().empty(), c.fails) << c.input << " = '" << c.text << "'";
        EXPECT_EQ(editor->saveButton->interactable(), !c.fails) << c.input;
    }

    // A timed level asks for a time, decimals included.
    editor->Load();
    // Option 1 is levelType 2 by the same offset of one. Changing the type has to run the time
    // check again, since the 0 that was right for level 1 is now wrong though nobody touched the
    // input.
    editor->levelTypeOptions->SetValue(1);
    auto* time = editor->inputs["timeToCompleteLevel"].Get();
    EXPECT_FALSE(time->GetComponent<BoundsChecker>()->LocalIncorrectInputs().empty());
    Type(time, "90.5");
    EXPECT_TRUE(time->GetComponent<BoundsChecker>()->LocalIncorrectInputs().empty());
    EXPECT_NE(editor->ConsoleText().find("All values correct! Good job :)"), std::string::npos);

    // Between two other inputs: each direction is its own rule, and one passing does not clear the other.
    auto* low = editor->inputs["flowerAppearanceTimeMin"].Get();
    auto* high = editor->inputs["flowerAppearanceTimeMax"].Get();
    // A checker added by the test itself, to compare one input with two others. With 10, 20 and 25
    // typed in, 25 > 10 passes and 25 < 20 fails, so just the "<*" rule is recorded.
    auto* between = editor->inputs["gummyAverageShow"]->gameObject()->AddComponent<BoundsChecker>();
    low->SetTextWithoutNotify("10");
    high->SetTextWithoutNotify("20");
    editor->inputs["gummyAverageShow"]->SetTextWithoutNotify("25");
    between->GreaterThan(low);
    between->LessThan(high);
    EXPECT_EQ(between->LocalIncorrectInputs(), (std::set<std::string>{"<*"}));
    // Runs the passing rule once more after the failure. Were a pass to empty the whole set
    // instead of removing its own entry, the failure would vanish here.
    between->GreaterThan(low);
    EXPECT_FALSE(between->LocalIncorrectInputs().empty());
    EXPECT_FALSE(editor->saveButton->interactable());

    // A load clears every failure.
    editor->Load();
    EXPECT_TRUE(editor->saveButton->interactable());
}

TEST_F(LevelEditorTest, BackupsKeepTwoVersionsPerLevelAndARevertCanItselfBeUndone) {
    fs::create_directories(backups);
    // A backup of level 11, whose name also starts with "level1". Looking up or rotating level 1's
    // backups by a bare prefix would pick it up.
    std::ofstream(backups / "level11_v0.json") << "{}";
    auto* editor = Open(1);
    auto save = [&](const std::string& speed) {
        Type(editor->inputs["speedOfBallInPath"].Get(), speed);
        editor->Save();
    };
    auto speedIn = [](const fs::path& p) { return WLevel::ParseLevel(Read(p), "b")->speedOfBallInPath; };
    // v0 is the newest backup. Saving 20, 21 and 22 in turn backs up the shipped text, then 20,
    // then 21; each new backup moves v0 to v1, so the end state is v0 = 21, v1 = 20 and the
    // shipped text has dropped out.
    save("20");
    EXPECT_EQ(BackupEditor::GetFilesForLevelID(1), (std::vector<fs::path>{backups / "level1_v0.json"}));
    EXPECT_EQ(Read(backups / "level1_v0.json"), shipped);
    save("21");
    save("22");
    ASSERT_EQ(BackupEditor::GetFilesForLevelID(1).size(), 2u);
    EXPECT_EQ(speedIn(backups / "level1_v0.json"), 21);
    EXPECT_EQ(speedIn(backups / "level1_v1.json"), 20);
    EXPECT_EQ(Read(backups / "level11_v0.json"), "{}");

    // The panel lists every backup by level; the revert keeps the current file first.
    editor->ToggleBackup();
    editor->backupEditor->Setup();
    // One container per level that has backups: level 1 and level 11.
    ASSERT_EQ(editor->backupEditor->backupContainersByLevelID.size(), 2u);
    auto& options = editor->backupEditor->backupContainersByLevelID[1]->listOfOptions;
    ASSERT_EQ(options.size(), 2u);
    options[1]->Revert();  // level1_v1: speed 20
    // Before the revert the file holds 22, v0 holds 21 and v1 holds 20. Afterwards the file holds
    // 20 and v0 holds 22, so the chosen version must survive the backup that the revert makes
    // first.
    EXPECT_EQ(speedIn(levels / "level1.json"), 20);
    EXPECT_EQ(speedIn(backups / "level1_v0.json"), 22);
    EXPECT_NE(editor->ConsoleText().find("Reverted back to: level1_v1.json"), std::string::npos);
    EXPECT_EQ(editor->inputs["speedOfBallInPath"]->text(), "20");

    // The next save keeps what was reverted to.
    Type(editor->inputs["numberOfBallOnStart"].Get(), "14");
    // Saves an edit to another field. If the form still held 22 from before the revert, this save
    // would quietly bring it back.
    editor->Save();
    auto after = WLevel::ParseLevel(File(1), "after");
    EXPECT_EQ(after->speedOfBallInPath, 20);
    EXPECT_EQ(after->numberOfBallOnStartInit, 14);

    EXPECT_EQ(editor->backupEditor->boundsTexts[0]->text, "0 - 49");
    EXPECT_EQ(editor->backupEditor->boundsTexts[2]->text, "100+");
    // The last column is open-ended: 100 is its first level, and 500, which would be column 10 at
    // 50 levels each, stays in column 2.
    EXPECT_EQ(editor->backupEditor->GetColumnForLevelID(100), 2);
    EXPECT_EQ(editor->backupEditor->GetColumnForLevelID(500), 2);
}

TEST(LevelPreviewTest, ASelfCrossingPathIsDrawnAndEveryLineEnds) {
    LevelElements layout;
    // A loop that crosses itself; the ends sit on fractions of a pixel that never meet exactly.
    layout.paths.push_back({{{100.3f, 100.7f}, {1200.1f, 700.2f}, {1200.9f, 100.4f}, {100.6f, 700.9f}, {100.3f, 100.7f}}});
    // A shooter on the origin puts most of its disc outside the picture, which exercises the
    // clipping at the edge.
    layout.shooterPositions.push_back({0, 0});
    layout.flowerCoordinates = {{600, 300}, {700, 300}, {800, 300}};
    layout.zozidirCoordinates = {{400, 500}};
    // The background. 0.5 of 255 is 127.5 and reads back as 128, hence the comparison with 128 for
    // a spot where nothing is drawn.
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    PreviewImage image = LevelPreview::DrawPreview(layout, {}, LevelType::DESTROY_ALL, grey);
    // Layout coordinates times this scale give preview pixels. Both diagonals pass close to (650,
    // 400), so that pixel must be white.
    const float s = LevelPreview::scale;
    // Where the two diagonals cross, and the ends of a line.
    EXPECT_EQ(image.Get(static_cast<int>(650 * s), static_cast<int>(400 * s)), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(image.Get(static_cast<int>(1200.1f * s), static_cast<int>(700.2f * s)), engine::Color(1, 1, 1, 1));
    // A disc at the corner paints the edge pixels instead of leaving the picture.
    EXPECT_EQ(image.Get(0, 0), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(image.Get(11, 0), engine::Color(0, 0, 1, 1));
    // Later flowers are brighter; the last saturates.
    EXPECT_LT(image.Get(static_cast<int>(600 * s), static_cast<int>(300 * s)).r, 0.5f);
    EXPECT_EQ(image.Get(static_cast<int>(800 * s), static_cast<int>(300 * s)), engine::Color(1, 0, 1, 1));
    // No boss stands on a level of another type.
    EXPECT_EQ(image.Get(static_cast<int>(400 * s), static_cast<int>(500 * s)), engine::Color::FromRGBA8(128, 128, 128, 255));
    PreviewImage boss = LevelPreview::DrawPreview(layout, {}, LevelType::ZOZIDIR, grey);
    EXPECT_EQ(boss.Get(static_cast<int>(400 * s), static_cast<int>(500 * s)), engine::Color(0, 1, 0, 1));
}

TEST_F(LevelEditorTest, RowsShowOnlyTheLoadedLevelAndUnknownColoursAreKept) {
    Write(3, R"({"levelName": "level3", "levelType": 1, "pathIndex": 1, "typeOfballs": [604, 5, 2, 651],
                 "speedOfBallInPath": 10, "speedOfBallShot": 9, "numberOfBallOnStartInit": 5})");
    // The boss level is opened first to fill the power-up rows. Level 3 has no power-ups, so any
    // text left in a row would be saved into the wrong level.
    auto* editor = Open(2);
    EXPECT_EQ(editor->powerupGenerator->powerupFields[2][0]->text(), "12");  // slow
    editor->levelID->SetTextWithoutNotify("3");
    editor->Load();
    for (auto& row : editor->powerupGenerator->powerupFields)
        for (auto& input : row) EXPECT_EQ(input->text(), "");
    // Toggle i stands for colour i + 1: the file's 2 lights toggle 1 and its 5 lights toggle 4.
    // 604 and 651 have no toggle and are left out of the selected count.
    ASSERT_EQ(editor->tobGenerator->TOBToggles.size(), 6u);
    EXPECT_TRUE(editor->tobGenerator->TOBToggles[1]->isOn());
    EXPECT_TRUE(editor->tobGenerator->TOBToggles[4]->isOn());
    EXPECT_EQ(editor->tobGenerator->GetSelectedTypesCount(), 2);
    editor->tobGenerator->TOBToggles[0]->SetIsOn(true);
    editor->Save();
    auto saved = WLevel::ParseLevel(File(3), "saved");
    // Existing entries keep their places, those without a toggle included, and the newly
    // switched-on red goes to the end.
    EXPECT_EQ(saved->typeOfballs, (std::vector<WBallType>{static_cast<WBallType>(604), WBallType::purple, WBallType::blue,
                                                         static_cast<WBallType>(651), WBallType::red}));
    EXPECT_TRUE(saved->powerUpArray.empty());
}

TEST_F(LevelEditorTest, APlayTestPlaysTheFormAsItStandsAndComesBackToItWithTheUnsavedEditsKept) {
    std::string two = shipped;
    // Turns the shipped text into a level 2 by swapping two tokens of the same length. If a token
    // is not found, replace throws, so a changed file layout cannot slip through.
    two.replace(two.find("\"level1\""), 8, "\"level2\"");
    two.replace(two.find("\"levelIndex\": 1"), 15, "\"levelIndex\": 2");
    Write(2, two);
    Tansy::PlayerStatsData::Instance().completedLevelsCount = 0;
    Tansy::Data::GameData::nextLevelToPlay = [] { return Tansy::PlayerStatsData::Instance().GetNextLevelToPlay(); };
    Tansy::DebugSettings debug;
    debug.isCustomDebugActive = true;  // the play-test's level number goes through the debug override
    Tansy::CustomDebug::SetDebugSettings(debug);
    // Taken before the trip, to show that a play-test costs no life.
    const int lives = Tansy::PlayerStatsData::Instance().GetLivesCount();
    auto* editor = Open(2);
    const std::string before = File(2);
    Type(editor->inputs["speedOfBallInPath"].Get(), "17");  // not saved
    editor->PlayLevel();
    ASSERT_TRUE(StepSeconds([] { return engine::SceneManager::GetActiveScene().name == "SceneGame"; }, 10));
    // The scene is active by now, but it gets two more frames before its level is read.
    StepFrames(2);
    ASSERT_TRUE(Tansy::Data::GameData::CurrentLevel);
    EXPECT_EQ(Tansy::Data::GameData::CurrentLevel->levelIndex, 2);
    EXPECT_EQ(Tansy::Data::GameData::CurrentLevel->speedOfBallInPath, 17) << "the form's level is played";
    EXPECT_EQ(Tansy::PlayerStatsData::Instance().GetLivesCount(), lives);
    EXPECT_EQ(File(2), before) << "playing saves nothing into the levels folder";

    // The level's way back to the map leads to the editor, with the same level open.
    ASSERT_TRUE(StepSeconds([] { return !Tansy::SceneController::Instance()->IsChangingScene(); }, 10));
    Tansy::LevelFlow::LoadScene(Tansy::SceneController::SceneName::SceneMap);
    ASSERT_TRUE(StepSeconds([] { return engine::SceneManager::GetActiveScene().name == "SceneLevelEditor"; }, 10));
    StepFrames(2);
    // The trip replaced the editor scene, so the pointer from before it must not be used; the
    // editor is looked up again.
    auto* back = LevelEditor::Existing();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->levelID->text(), "2");
    EXPECT_EQ(back->inputs["speedOfBallInPath"]->text(), "17") << "the unsaved edit survives the trip";
    EXPECT_EQ(File(2), before);
    back->Save();
    auto saved = WLevel::ParseLevel(File(2), "saved");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->speedOfBallInPath, 17);
    std::string expected = before;
    // The comma in the search keeps 12 from matching the start of a longer number such as 120. It
    // is not part of the replaced text, so it stays in place.
    const auto at = expected.find("\"speedOfBallInPath\": 12,");
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, std::string("\"speedOfBallInPath\": 12").size(), "\"speedOfBallInPath\": 17");
    EXPECT_EQ(File(2), expected) << "only that value changed";

    // A form that does not parse is not played; a later editor opens the file as it is.
    Type(back->inputs["speedOfBallInPath"].Get(), "fast");
    back->PlayLevel();
    EXPECT_NE(back->ConsoleText().find("Not played"), std::string::npos) << back->ConsoleText();
    // Gives a scene change that should not happen a few frames to show itself.
    StepFrames(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneLevelEditor");
}

}  // namespace
