/*
 * Runs the level editor's screen: Awake builds the form, Start binds the checks, and a level file
 * is then loaded into the inputs and written back after editing. FillForm records the texts it
 * shows in shown_, and CheckFields applies only the inputs that differ from them to a copy of
 * loadedLevel. Saving passes that level through LevelFileWriter to SaveToDisk, while play-testing
 * writes it to a scratch folder and parks it in keptForm_. The checkers' shared event switches the
 * save button.
 */
#include "tools/level_editor/LevelEditor.h"

#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "chain/GameDataLoader.h"
#include "chain/WMain.h"
#include "engine/Engine.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/scenes/LevelEditorMode.h"
#include "foundation/scenes/SceneController.h"
#include "tools/level_editor/BackupEditor.h"
#include "tools/level_editor/BoundsChecker.h"
#include "tools/level_editor/EditorWidgets.h"
#include "tools/level_editor/EnumFieldGenerator.h"
#include "tools/level_editor/LevelFileWriter.h"
#include "tools/level_editor/LevelPreview.h"
#include "tools/level_editor/MyDataEditor.h"
#include "tools/level_editor/PlayTestSetup.h"
#include "tools/level_editor/PowerupGenerator.h"
#include "tools/level_editor/TOBGenerator.h"

namespace fs = std::filesystem;

namespace Tansy::DevelopmentHelpers {
namespace {

namespace W = EditorWidgets;
using engine::InputField;
using ContentType = engine::InputField::ContentType;

// The form's value inputs in the order the designers know them, and the level field each shows; element
// is the place in a list field, -1 for the whole field.
struct FormInput {
    // Names the input in the inputs map, on its game object and on its label. It may differ from
    // the level field: mineAverageShowInput shows mineAverageShow.
    const char* input;
    // Compared letter by letter with the key that WLevel::Fields passes, so case matters, as in
    // SnowBallHoleAverage.
    const char* key;
    int element;
};
// The order sets each input's place on the form. Entries that share a list key must number their
// elements from 0 without gaps, because their count is taken as the list's size and element as the
// index into it.
constexpr FormInput kFormInputs[] = {
    {"pathIndex", "pathIndex", -1},
    {"backgroundIndex", "backgroundIndex", -1},
    {"numberOfBallOnStart", "numberOfBallOnStartInit", -1},
    {"timeForInsertingBalls", "timeForInsertingBalls", -1},
    {"speedOfBallShot", "speedOfBallShot", -1},
    {"randomesFactorForBallsInPath", "randomesFactorForBallsInPath", -1},
    {"flowerAppearanceTimeMin", "flowerAppearanceTimeInLevel", 0},
    {"flowerAppearanceTimeMax", "flowerAppearanceTimeInLevel", 1},
    {"flowerAppearanceTimeDuration", "flowerAppearanceTimeInLevel", 2},
    {"speedUpPercentStart", "percentageForStartingSpeedUp", -1},
    {"speedUpPercentEnd", "percentageForEndingSpeedUp", -1},
    {"snowBallHoleAverage", "SnowBallHoleAverage", -1},
    {"snowBallHoleLevel", "SnowBallHoleLevel", -1},
    {"gummyHoleAverage", "GummyHoleAverage", -1},
    {"swapColorAverageChange", "SwapColorAverageChange", -1},
    {"swapColorBallPercentage", "SwapColorBallPercentage", -1},
    {"timeToCompleteLevel", "timeToCompleteLevel", -1},
    {"speedOfBallInPath", "speedOfBallInPath", -1},
    {"dragonflyToCollect", "dragonflyToCollect", -1},
    {"stoneCount", "stoneCount", -1},
    {"gemCount", "gemCount", -1},
    {"lavaCount", "lavaCount", -1},
    {"fireworkPercent", "fireworkPercent", -1},
    {"fireflyAverageShow", "fireflyAverageShow", -1},
    {"mineAverageShowInput", "mineAverageShow", -1},
    {"skullAverageShow", "skullAverageShow", -1},
    {"gummyAverageShow", "gummyAverageShow", -1},
    {"pearlAverageShow", "pearlAverageShow", -1},
    {"ingredientCount", "ingredientCount", -1},
    {"ingredientsEnteringUntil", "ingredientsEnteringUntil", -1},
    {"chakraPerBallIncrease", "chakraPerBallIncrease", -1},
    {"candyWrapPercentage", "candyWrapPercent", -1},
    {"freezeAverage0", "freezeAveragePercents", 0},
    {"freezeAverage1", "freezeAveragePercents", 1},
    {"freezeAverage2", "freezeAveragePercents", 2},
    {"freezeAverage3", "freezeAveragePercents", 3},
};

// Gives the list size the form expects: 3 for flowerAppearanceTimeInLevel, 4 for
// freezeAveragePercents, and 0 for a key shown by one input as a whole.
int ElementsOf(const std::string& key) {
    int n = 0;
    for (auto& f : kFormInputs) n += key == f.key && f.element >= 0;
    return n;
}

// Turns {3, 1, 2} into "3, 1, 2" and an empty list into an empty text.
std::string Join(const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + std::to_string(list[i]);
    return out;
}

// Walks the level's fields and shows each one the form has an input for.
struct FormFill {
    std::map<std::string, std::string>& texts;
    template <class T>
    void operator()(const char* key, T& value, unsigned = 0) {
        for (auto& f : kFormInputs) {
            if (std::string(key) != f.key) continue;
            if constexpr (std::is_same_v<T, int>) {
                texts[f.input] = std::to_string(value);
            } else if constexpr (std::is_same_v<T, float>) {
                texts[f.input] = LevelEditor::FormatFloat(value);
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                // A list of another length than the form's inputs shows "0" in each of them, which
                // also keeps the index within the list. Two freeze values, for instance, show as
                // four zeros, while the level keeps its two values until one of the inputs is
                // edited.
                bool whole = static_cast<int>(value.size()) == ElementsOf(key);
                texts[f.input] = whole ? LevelEditor::FormatFloat(value[f.element]) : "0";
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                texts[f.input] = Join(value);
            }
        }
    }
};

// Walks the level's fields and writes each input the designer changed since the load; an unchanged
// input leaves the loaded value as it was, so nothing the form cannot show is lost or reformatted.
struct FormRead {
    const std::map<std::string, std::string>& texts;
    const std::map<std::string, std::string>& shown;
    // Holds the first failure, and once it is set no further input is read. Fields visited earlier
    // have already been written by then, so the caller must discard the level.
    std::string why;
    template <class T>
    void operator()(const char* key, T& value, unsigned = 0) {
        for (auto& f : kFormInputs) {
            if (std::string(key) != f.key || !why.empty()) continue;
            auto text = texts.find(f.input);
            if (text == texts.end()) continue;
            auto before = shown.find(f.input);
            // The comparison is between texts, not values: "05" typed over "5" counts as a change
            // and is parsed again.
            if (before != shown.end() && before->second == text->second) continue;
            const std::string& t = text->second;
            if constexpr (std::is_same_v<T, int>) {
                if (!LevelEditor::ParseWhole(t, value)) why = std::string(f.input) + " is not a whole number";
            } else if constexpr (std::is_same_v<T, float>) {
                if (!BoundsChecker::ParseNumber(t, value)) why = std::string(f.input) + " is not a number";
            } else if constexpr (std::is_same_v<T, std::vector<float>>) {
                float v = 0;
                if (!BoundsChecker::ParseNumber(t, v)) {
                    why = std::string(f.input) + " is not a number";
                    continue;
                }
                // Matches what FormFill showed for a list of the wrong length: typing 5 into
                // freezeAverage2 turns a list of two values into {0, 0, 5, 0}.
                if (static_cast<int>(value.size()) != ElementsOf(key)) value.assign(ElementsOf(key), 0.f);
                value[f.element] = v;
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                // Any piece that is not a whole number, or no text at all, leaves the list out.
                value.clear();
                std::stringstream pieces(t);
                std::string piece;
                bool ok = !t.empty();
                while (ok && std::getline(pieces, piece, ',')) {
                    int n = 0;
                    // ParseWhole ignores blanks around a number, so the ", " that Join writes
                    // reads back. A bad piece ends the loop, and the number pushed for it goes
                    // when the list is cleared.
                    ok = LevelEditor::ParseWhole(piece, n);
                    value.push_back(n);
                }
                if (!ok) value.clear();
            }
        }
    }
};

// Which fields hold whole numbers, for the inputs' kinds.
struct KindProbe {
    std::map<std::string, bool>& whole;
    template <class T>
    void operator()(const char* key, T&, unsigned = 0) {
        // Fields of other types, such as floats and float lists, are recorded as false.
        whole[key] = std::is_same_v<T, int> || std::is_same_v<T, std::vector<int>>;
    }
};

// Gives nullopt when the file cannot be opened and an empty string when it is empty. Binary mode
// keeps the bytes as they are.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes through a neighbour file and renames it over the target, so a failed write leaves the old file.
bool WriteFileAtomically(const fs::path& path, const std::string& content, std::string& why) {
    fs::path temp = path;
    // Appends to the file name instead of adding a path element, so the neighbour stays in the
    // target's folder and the rename does not have to cross file systems.
    temp += ".saving";
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << content;
        // Buffered bytes are pushed out before the stream is tested. Otherwise a full disk might
        // show up only on closing, after the test has passed.
        out.flush();
        if (!out) {
            why = "cannot write " + temp.string();
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        // The message is built before the clean-up, because remove overwrites ec.
        why = "cannot replace " + path.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool LevelEditor::IsInLevelEditorMode() { return LevelEditorMode::active; }

// Gives the first editor found, or null when there is none, so code that may run without the
// editor has to test the result.
LevelEditor* LevelEditor::Existing() {
    auto found = engine::FindObjectsOfType<LevelEditor>();
    return found.empty() ? nullptr : found.front();
}

std::string LevelEditor::levelsPath() {
    std::string dir = engine::Settings::GetString("tools.levelEditor.levelsPath", "");
    if (dir.empty()) dir = (fs::path(engine::Paths::ResourcesRoot()) / "Game/LevelsJSON").string();
    // Callers append "level" or a file name directly, so the path has to end in a slash. Reading
    // the last character is fine here because the fallback above leaves dir non-empty.
    if (dir.back() != '/') dir += '/';
    return dir;
}

std::string LevelEditor::FormatFloat(float value) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f gives "0.1", not "0.100000". The result does not depend on the locale either.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

bool LevelEditor::ParseWhole(const std::string& text, int& out) {
    return BoundsChecker::ParseTyped(text, out);
}

void LevelEditor::Awake() {
    LevelEditorMode::active = true;
    BuildForm();
    // BuildForm leaves just the general panel visible. Recording it here lets EnablePanel know
    // which panel to hide on the first switch.
    currentlyOpenPanel = generalPanel;
}

// The event is static and shared by the checkers, and the handler captures this, so the connection
// is held only while the editor is enabled and OnDisable drops it.
void LevelEditor::OnEnable() {
    boundsConnection_ = BoundsChecker::OnValueChanged.Connect([this] { HandleSaveButton(); });
}

void LevelEditor::OnDisable() { boundsConnection_.Disconnect(); }

void LevelEditor::Start() {
    // The rows first, then the form's values.
    if (tobGenerator) tobGenerator->Generate();
    if (powerupGenerator) powerupGenerator->Generate();
    if (enumGenerator) enumGenerator->AddOptionsToDropdown();
    BindChecks();
    Begin();
}

void LevelEditor::BuildForm() {
    engine::GameObject* root = gameObject();
    W::Panel(root, "Background", {0, 0}, {1366, 768}, {0.93f, 0.92f, 0.88f, 1})->raycastTarget = false;

    // Top bar: the level number with its operations, and the panels.
    W::Label(root, "LevelLabel", "Level (i)", {10, 6}, {64, 24}, 13, true);
    levelID = W::Input(root, "levelID", {76, 6}, {56, 24}, ContentType::IntegerNumber);
    W::Button(root, "LevelDown", "-", {136, 6}, {24, 24}, [this] { Decrement(levelID.Get()); });
    W::Button(root, "LevelUp", "+", {162, 6}, {24, 24}, [this] { Increment(levelID.Get()); });
    W::Button(root, "Load", "Load", {194, 6}, {64, 24}, [this] { Load(); });
    saveButton = W::Button(root, "Save", "Save", {262, 6}, {64, 24}, [this] { Save(); }, {0.7f, 0.9f, 0.7f, 1});
    W::Button(root, "NewLevel", "New level", {330, 6}, {84, 24}, [this] { CreateNewLevel(); });
    W::Button(root, "Play", "Play", {418, 6}, {64, 24}, [this] { PlayLevel(); }, {0.7f, 0.82f, 0.98f, 1});
    W::Button(root, "General", "General", {560, 6}, {96, 24}, [this] { ToggleGeneral(); });
    W::Button(root, "MyData", "Play-test", {660, 6}, {96, 24}, [this] { ToggleMyData(); });
    // Setup runs on each press, even when the panel is already open and ToggleBackup changes
    // nothing.
    W::Button(root, "Backups", "Backups", {760, 6}, {96, 24}, [this] {
        ToggleBackup();
        if (backupEditor) backupEditor->Setup();
    });
    W::Button(root, "ClearConsole", "Clear", {1040, 6}, {64, 24}, [this] { ClearConsole(); });
    W::Button(root, "DeleteData", "Delete data", {1108, 6}, {96, 24}, [this] { DeleteData(); }, {0.95f, 0.75f, 0.7f, 1});
    W::Button(root, "Quit", "Quit", {1208, 6}, {64, 24}, [this] { Quit(); });
    quitText = W::Label(root, "QuitText", "", {1280, 6}, {60, 24}, 16, true);

    debugBG = W::Panel(root, "Console", {10, 36}, {1346, 26}, successBGColor);
    debugBG->raycastTarget = false;
    debugTxt = W::Label(debugBG->gameObject(), "ConsoleText", "...", {8, 0}, {1330, 26}, 13);
    debugTxt->color = successTxtColor;

    auto makePanel = [&](const char* name) {
        auto* image = W::Panel(root, name, {10, 68}, {1346, 694}, {1, 1, 1, 0.35f});
        image->raycastTarget = false;
        return image->gameObject()->AddComponent<engine::CanvasGroup>();
    };
    generalPanel = makePanel("GeneralPanel");
    myDataPanel = makePanel("MyDataPanel");
    backupPanel = makePanel("BackupPanel");
    for (auto* hidden : {myDataPanel.Get(), backupPanel.Get()}) {
        // The three panels share one rectangle and stay active. Alpha 0 only hides a panel; the
        // two flags below keep it from taking taps meant for the visible one.
        hidden->alpha = 0;
        hidden->interactable = false;
        hidden->blocksRaycasts = false;
    }

    // General values: three columns of labelled inputs, whole numbers marked (i), decimals (f).
    engine::GameObject* general = generalPanel->gameObject();
    int index = 0;
    // A default level is walked only to learn the type of each field; its values are not used.
    WLevel probe;
    std::map<std::string, bool> whole;
    KindProbe kinds{whole};
    probe.Fields(kinds);
    for (auto& f : kFormInputs) {
        // Fills each column from the top with twelve inputs: index 13 lands in column 1, row 1, at
        // x = 258 and y = 34. The 36 entries fill three columns exactly, and a 37th would open a
        // fourth at x = 758 and run into the preview at 770.
        float x = 8.f + static_cast<float>(index / 12) * 250.f;
        float y = 8.f + static_cast<float>(index % 12) * 26.f;
        bool isWhole = whole[f.key];
        bool isList = std::string(f.key) == "randomesFactorForBallsInPath";
        W::Label(general, std::string(f.input) + "Label",
                 std::string(f.input) + (isList ? " (s)" : isWhole ? " (i)" : " (f)"), {x, y}, {178, 24}, 11)
            ->wrap = false;
        // The list input takes any characters because its text holds commas, which a number-only
        // kind would not allow.
        inputs[f.input] = W::Input(general, f.input, {x + 180, y}, {64, 24},
                                   isList    ? ContentType::Standard
                                   : isWhole ? ContentType::IntegerNumber
                                             : ContentType::DecimalNumber);
        ++index;
    }
    // A new path number changes the picture, so the preview is redrawn as soon as the edit ends.
    inputs["pathIndex"]->onEndEdit.AddListener([this](const std::string&) { SetTexture(); });

    W::Label(general, "LevelTypeLabel", "levelType", {8, 326}, {90, 24}, 12, true);
    levelTypeOptions = W::Dropdown(general, "levelTypeOptions", {100, 326}, {140, 24}, options);
    W::Label(general, "DifficultyLabel", "levelDifficulty", {258, 326}, {100, 24}, 12, true);
    levelDifficultyOptions = W::Dropdown(general, "levelDifficultyOptions", {360, 326}, {130, 24}, levelDifficultyVariants);
    W::Label(general, "IngredientLabel", "ingredientBehavior", {508, 326}, {130, 24}, 12, true)->wrap = false;
    ingredientBehaviorOptions =
        W::Dropdown(general, "ingredientBehaviorOptions", {640, 326}, {110, 24}, ingredientTypeInLevelVariants);
    hardLevel = W::Toggle(general, "hardLevel", "hardLevel (b)", {8, 356}, {140, 24});

    W::Label(general, "ColoursLabel", "typeOfballs", {8, 390}, {200, 22}, 12, true);
    auto* colours = W::Rect(general, "Colours", {8, 414}, {290, 48})->gameObject();
    // The generators are components of the editor's own object, while their rows hang from the
    // rectangle given as parent. Start has them produce their rows, after the parents are set
    // here.
    tobGenerator = gameObject()->AddComponent<TOBGenerator>();
    tobGenerator->parent = colours;

    W::Label(general, "PowerupsLabel", "powerUpArray (earliest, latest, duration)", {8, 470}, {300, 22}, 12, true);
    auto* powerups = W::Rect(general, "Powerups", {8, 494}, {290, 96})->gameObject();
    powerupGenerator = gameObject()->AddComponent<PowerupGenerator>();
    powerupGenerator->parent = powerups;

    W::Label(general, "RequirementsLabel", "levelRequirements (COLLECT)", {340, 390}, {260, 22}, 12, true);
    enumGenerator = gameObject()->AddComponent<EnumFieldGenerator>();
    enumGenerator->requirements = W::Dropdown(general, "requirements", {340, 414}, {150, 24}, {});
    W::Button(general, "AddRequirement", "Add", {494, 414}, {50, 24}, [this] {
        if (enumGenerator) enumGenerator->Add();
    });
    enumGenerator->parent = W::Rect(general, "RequirementRows", {340, 444}, {300, 240})->gameObject();

    W::Label(general, "PreviewLabel", "Preview", {770, 8}, {200, 20}, 12, true);
    previewTexture = W::Panel(general, "previewTexture", {770, 30}, {560, 315}, previewBackgroundColor);
    previewTexture->raycastTarget = false;

    // Play-test options.
    myDataEditor = myDataPanel->gameObject()->AddComponent<MyDataEditor>();
    myDataEditor->Build(myDataPanel->gameObject());

    // Backups: three columns of levels.
    backupEditor = backupPanel->gameObject()->AddComponent<BackupEditor>();
    for (int c = 0; c < 3; ++c) {
        // The columns start at 8, 454 and 900. At 430 wide they leave gaps of 16, and the last
        // ends at 1330 inside the 1346 wide panel.
        float x = 8.f + static_cast<float>(c) * 446.f;
        backupEditor->boundsTexts.emplace_back(
            W::Label(backupPanel->gameObject(), "Bounds" + std::to_string(c), "", {x, 8}, {430, 22}, 14, true));
        backupEditor->columns.emplace_back(
            W::Rect(backupPanel->gameObject(), "Column" + std::to_string(c), {x, 36}, {430, 650})->gameObject());
    }
}

// Gives each checked input one BoundsChecker that holds all of its rules. The end-of-edit listener
// is added only together with the checker, so an input with two rules, such as a percentage, still
// runs its list once per edit.
void LevelEditor::BindChecks() {
    auto check = [this](const char* name, std::function<void(BoundsChecker&)> rule) {
        // The name has to be one from kFormInputs. An unknown name would make operator[] insert an
        // empty entry, and the next line would then call through null.
        auto* input = inputs[name].Get();
        auto* checker = input->GetComponent<BoundsChecker>();
        if (!checker) {
            checker = input->gameObject()->AddComponent<BoundsChecker>();
            engine::Ref<BoundsChecker> ref(checker);
            input->onEndEdit.AddListener([ref](const std::string&) {
                if (ref) ref->RunRules();
            });
        }
        checker->rules.push_back(std::move(rule));
    };
    check("pathIndex", [](BoundsChecker& c) { c.GreaterThan(0.f); });
    check("numberOfBallOnStart", [](BoundsChecker& c) { c.GreaterThanOrEqualTo(1.f); });
    check("speedOfBallShot", [](BoundsChecker& c) { c.GreaterThan(0.f); });
    check("speedOfBallInPath", [](BoundsChecker& c) { c.GreaterThan(0.f); });
    check("timeForInsertingBalls", [](BoundsChecker& c) { c.GreaterThanOrEqualTo(0.f); });
    for (const char* percent : {"fireworkPercent", "candyWrapPercentage", "swapColorBallPercentage",
                                "speedUpPercentStart", "speedUpPercentEnd"}) {
        check(percent, [](BoundsChecker& c) { c.GreaterThanOrEqualTo(0.f); });
        check(percent, [](BoundsChecker& c) { c.LessThanOrEqualTo(100.f); });
    }
    // The rules capture references to the inputs and read the other one's value when they run, so
    // each check uses the number shown at that moment.
    engine::Ref<InputField> flowerMin = inputs["flowerAppearanceTimeMin"], flowerMax = inputs["flowerAppearanceTimeMax"];
    check("flowerAppearanceTimeMin", [flowerMax](BoundsChecker& c) { c.LessThan(flowerMax.Get()); });
    check("flowerAppearanceTimeMax", [flowerMin](BoundsChecker& c) { c.GreaterThan(flowerMin.Get()); });
    // The flower times only order once flowers are asked for; 0, 0 is "no flowers".
    check("flowerAppearanceTimeMin", [](BoundsChecker& c) { c.GreaterThanOrEqualTo(0.f); });

    engine::Ref<engine::Dropdown> type = levelTypeOptions, behaviour = ingredientBehaviorOptions;
    check("timeToCompleteLevel", [type](BoundsChecker& c) { c.CheckTimeToCompleteLevel(type.Get()); });
    check("dragonflyToCollect", [type](BoundsChecker& c) { c.CheckDragonfly(type.Get()); });
    check("ingredientCount", [behaviour](BoundsChecker& c) { c.CheckIngredientBehaviorExistance(behaviour.Get()); });
    // The ingredient count is also the amount the ingredient requirement must equal, so changing
    // it means judging that row again.
    inputs["ingredientCount"]->onEndEdit.AddListener([this](const std::string&) {
        if (enumGenerator) enumGenerator->CheckIngredients();
    });
    // These two rules depend on the level type, so a new type can change their verdict although
    // the texts of the inputs stay the same.
    levelTypeOptions->onValueChanged.AddListener([this](int) {
        for (const char* name : {"timeToCompleteLevel", "dragonflyToCollect"})
            if (auto* c = inputs[name]->GetComponent<BoundsChecker>()) c->RunRules();
    });
    ingredientBehaviorOptions->onValueChanged.AddListener([this](int) {
        if (auto* c = inputs["ingredientCount"]->GetComponent<BoundsChecker>()) c->RunRules();
    });
}

void LevelEditor::Begin() {
    SetTexture();
    // The preference counts from 0 and the form from 1: a stored 11 opens level 12, and no stored
    // value opens level 1.
    levelID->SetTextWithoutNotify(std::to_string(engine::PlayerPrefs::GetInt(levelIDPref, 0) + 1));
    Load();
    // Must follow Load, which fills the form from the file and would otherwise overwrite the kept
    // edits.
    RestoreKeptForm();
}

const std::string& LevelEditor::ConsoleText() const {
    // The method returns a reference, so the case without a console text needs a string that
    // outlives the call.
    static const std::string none;
    return debugTxt ? debugTxt->text : none;
}

// The console holds one line, so each message replaces the one before and the last of several
// stays visible. The log gets the message without the time.
void LevelEditor::ConsoleLog(const std::string& message, bool success) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string line = "[" + std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min) + ":" +
                       std::to_string(local.tm_sec) + "] " + message;
    if (debugTxt) {
        debugTxt->text = line;
        debugTxt->color = success ? successTxtColor : failTxtColor;
    }
    if (debugBG) debugBG->color = success ? successBGColor : failBGColor;
    (success ? engine::Log::Info("level editor: {}", message) : engine::Log::Warning("level editor: {}", message));
}

void LevelEditor::ClearConsole() {
    if (debugTxt) {
        debugTxt->text = "...";
        debugTxt->color = successTxtColor;
    }
    if (debugBG) debugBG->color = successBGColor;
}

void LevelEditor::HandleSaveButton() {
    if (saveButton) saveButton->SetInteractable(!BoundsChecker::GetIsAnyFieldIncorrect());
}

// Returns nullopt when the input is absent or its text is not a whole number, so a caller can tell
// that apart from a count of 0.
std::optional<int> LevelEditor::GetIngredientCount() const {
    auto found = inputs.find("ingredientCount");
    int n = 0;
    if (found == inputs.end() || !found->second || !ParseWhole(found->second->text(), n)) return std::nullopt;
    return n;
}

// Takes the level number from the form, so callers set levelID first. On failure the loaded level
// and the form stay as they were; with fillControls false the type dropdown and the hardLevel
// toggle also keep what they show.
bool LevelEditor::LoadLevelData(bool fillControls) {
    int number = 0;
    if (!levelID || !ParseWhole(levelID->text(), number)) return false;
    auto level = WLevel::LoadLevel(number, levelsPath() + "level");
    if (!level) {
        ConsoleLog("Can't load at " + levelsPath() + "level" + levelID->text() + "! \nDid you connect to VPN?", false);
        return false;
    }
    // Done before the level is stored, so that loadedLevel and the texts in shown_ come from the
    // same adjusted values.
    WMain::FixSpeedUpParams(*level);
    loadedLevel = level;
    FillForm(*level);
    if (fillControls) {
        // The dropdown counts from 0 and the level type from 1, so type 3 is shown at position 2.
        // The max keeps a type of 0 from giving position -1. CheckFields adds the 1 back.
        levelTypeOptions->SetValueWithoutNotify(std::max(0, static_cast<int>(level->levelType) - 1));
        hardLevel->SetIsOnWithoutNotify(level->hardLevel);
    }
    return true;
}

// Shows everything of a level except its number, its type and the hardLevel toggle, which callers
// set themselves. The texts are set without notifying, so the bound rules do not run for the
// form's inputs.
void LevelEditor::FillForm(const WLevel& level) {
    // Fields and the generators' SetFields take a level they may change, so they work on a copy.
    WLevel copy = level;
    shown_.clear();
    FormFill fill{shown_};
    copy.Fields(fill);
    for (auto& [name, text] : shown_)
        if (auto& input = inputs[name]) input->SetTextWithoutNotify(text);
    levelDifficultyOptions->SetValueWithoutNotify(level.levelDifficulty);
    ingredientBehaviorOptions->SetValueWithoutNotify(static_cast<int>(level.ingredientBehavior));
    if (tobGenerator) tobGenerator->SetFields(copy);
    if (enumGenerator) enumGenerator->SetFields(copy);
    if (powerupGenerator) {
        powerupGenerator->SetFields(copy);
        // The baseline is read back from the inputs after they are filled, so CheckFields later
        // compares texts of the same form, row by row in the same order.
        shownPowerups_.clear();
        for (auto& row : powerupGenerator->powerupFields)
            for (auto& input : row) shownPowerups_.push_back(input ? input->text() : "");
    }
}

void LevelEditor::Load() {
    if (!LoadLevelData(true)) return;
    // ShowPreview reads the path number from the form, so it has to come after the form is filled.
    ShowPreview(nullptr, loadedLevel->levelType);
    OnLevelLoaded.Invoke();
    // Failures of the previous level must not block the new one, and filling the form can add an
    // entry itself, since a new ingredient row is checked as it is added. Clearing therefore comes
    // after the fill and before the save button is updated.
    BoundsChecker::ClearGlobalIncorrects();
    HandleSaveButton();
}

void LevelEditor::ReloadAfterRevert(int level) {
    // LoadLevelData reads the number from this input, so it is set first. The load then replaces
    // whatever edits the form held.
    if (levelID) levelID->SetTextWithoutNotify(std::to_string(level));
    Load();
}

void LevelEditor::SetTexture() {
    int number = 0;
    // A blank, partly typed or non-positive path number leaves the current picture in place.
    if (!inputs["pathIndex"] || !ParseWhole(inputs["pathIndex"]->text(), number) || number <= 0) return;
    ShowPreview(nullptr, LevelType::NONE);
}

void LevelEditor::ShowPreview(const LevelElements*, LevelType type) {
    int number = 0;
    if (!ParseWhole(inputs["pathIndex"]->text(), number) || number <= 0) return;
    std::string resource, why;
    loadedElementLevel = LevelPreview::GetPathById(number, resource, why);
    if (!loadedElementLevel) {
        ConsoleLog("Failed reading JSON: " + resource + "!", false);
        if (previewTexture) {
            // Without this the picture of the previous path would stay next to a number that could
            // not be loaded.
            previewTexture->sprite = engine::Sprite();
            previewTexture->color = previewBackgroundColor;
        }
        return;
    }
    ConsoleLog(successfullyLoaded, true);
    PreviewImage image = LevelPreview::DrawPreview(*loadedElementLevel, {}, type, previewBackgroundColor);
    if (!previewTexture) return;
    auto texture = engine::Texture::FromPixels(PreviewImage::width, PreviewImage::height, image.rgba.data());
    previewTexture->sprite = engine::Sprite::Create(texture);
    // The image colour tints the sprite, so the background colour set after an earlier failure has
    // to give way to white.
    previewTexture->color = engine::Color::white();
}

// Starts from a copy of the loaded level, so values without an input on the form are carried over.
// On failure it returns nullopt with the reason in why and leaves loadedLevel untouched.
std::optional<WLevel> LevelEditor::CheckFields(std::string& why) {
    WLevel level = loadedLevel ? *loadedLevel : WLevel{};
    std::map<std::string, std::string> texts;
    for (auto& [name, input] : inputs)
        if (input) texts[name] = input->text();
    FormRead read{texts, shown_, {}};
    level.Fields(read);
    if (!read.why.empty()) {
        why = read.why;
        return std::nullopt;
    }
    int number = 0;
    if (!ParseWhole(levelID->text(), number)) {
        why = "the level number is not a whole number";
        return std::nullopt;
    }
    level.levelIndex = number;
    level.levelName = "level" + levelID->text();
    level.levelType = static_cast<LevelType>(levelTypeOptions->value() + 1);
    level.levelDifficulty = levelDifficultyOptions->value();
    level.ingredientBehavior = static_cast<Cookbook::IngredientBehavior>(ingredientBehaviorOptions->value());
    level.hardLevel = hardLevel->isOn();
    if (tobGenerator) level.typeOfballs = tobGenerator->SelectedTypes();
    if (powerupGenerator) {
        std::vector<std::string> now;
        for (auto& row : powerupGenerator->powerupFields)
            for (auto& input : row) now.push_back(input ? input->text() : "");
        // Powerups are parsed only when some text changed; otherwise the loaded array is kept as
        // it was and cannot cause a failure.
        if (now != shownPowerups_ && !powerupGenerator->GetPowerups(level.powerUpArray, why)) return std::nullopt;
    }
    // Requirements are emptied for each level and read back only for the COLLECT type, so saving a
    // level under another type stores none, even if rows are still shown.
    level.levelRequirements.clear();
    if (level.levelType == LevelType::COLLECT && enumGenerator &&
        !enumGenerator->GetContent(level.levelRequirements, why))
        return std::nullopt;
    return level;
}

void LevelEditor::Save() { SaveLevelData(); }

// Overwrites the level's file, with a backup, when it exists. If there is no such file, the level
// goes to the lowest free number, which may differ from the number typed in.
void LevelEditor::SaveLevelData() {
    std::string why;
    auto level = CheckFields(why);
    if (!level) {
        ConsoleLog("Not saved: " + why, false);
        return;
    }
    loadedLevel = std::make_shared<WLevel>(*level);
    fs::path target = fs::path(levelsPath()) / GetFileName(level->levelIndex);
    std::error_code ec;
    if (fs::exists(target, ec)) {
        // The file on disk is parsed again and handed to the writer along with the level. When it
        // cannot be read or parsed, the writer gets null instead.
        auto text = ReadFile(target);
        auto original = text ? engine::ParseJson(*text) : std::nullopt;
        SaveToDisk(level->levelIndex, LevelFileWriter::Write(*level, original ? &*original : nullptr), true);
        return;
    }
    // A file that is merely absent does not set ec. An error here means the folder could not be
    // queried, so nothing is written.
    if (ec) {
        ConsoleLog("Failed. Are you connected to VPN? (" + ec.message() + ")", false);
        return;
    }
    SaveNextSmallestLevel(*level, nullptr);
}

bool LevelEditor::SaveNextSmallestLevel(WLevel level, const engine::Json* original) {
    // Counts up from 1 to the first number without a file, so gaps are filled: with levels 1, 2
    // and 4 present the result is 3.
    int n = 1;
    std::error_code ec;
    while (fs::exists(fs::path(levelsPath()) / GetFileName(n), ec) && !ec) ++n;
    // On an error exists returns false, which ends the search as if the number were free. This
    // test keeps such a number from being used.
    if (ec) {
        ConsoleLog("Failed. Are you connected to VPN? (" + ec.message() + ")", false);
        return false;
    }
    // The file's number is the level's own: the record names the number it is saved under.
    level.levelIndex = n;
    level.levelName = GetFileNameRaw(n);
    // No backup is asked for, since the search found no file under this number. The loaded level
    // and the number on the form change only once the write has succeeded.
    if (!SaveToDisk(n, LevelFileWriter::Write(level, original), false)) return false;
    loadedLevel = std::make_shared<WLevel>(level);
    levelID->SetTextWithoutNotify(std::to_string(n));
    return true;
}

bool LevelEditor::SaveToDisk(int level, const std::string& content, bool createBackup) {
    std::string why;
    // The backup comes first, and if it fails the method stops, so a file is not replaced without
    // the copy that was asked for.
    if (createBackup && !BackupEditor::CreateBackup(level, why)) {
        ConsoleLog("Failed. Are you connected to VPN? (" + why + ")", false);
        return false;
    }
    fs::path target = fs::path(levelsPath()) / GetFileName(level);
    if (!WriteFileAtomically(target, content, why)) {
        ConsoleLog("Failed. Are you connected to VPN? (" + why + ")", false);
        return false;
    }
    ConsoleLog("Saved " + target.string(), true);
    return true;
}

void LevelEditor::CreateNewLevel() {
    // Level 0 is the template, and loading goes through this input. If the load or the save fails,
    // the input is left at 0; on success SaveNextSmallestLevel puts the new number there.
    levelID->SetTextWithoutNotify("0");
    if (!LoadLevelData(false)) return;
    auto text = ReadFile(fs::path(levelsPath()) / GetFileName(0));
    auto original = text ? engine::ParseJson(*text) : std::nullopt;
    // The form moves on to the copy, so the next save does not overwrite the template.
    if (!SaveNextSmallestLevel(*loadedLevel, original ? &*original : nullptr)) return;
    FillForm(*loadedLevel);
}

std::string LevelEditor::playTestPath() {
    return (fs::path(engine::Paths::DataDir()) / "LevelEditorPlayTest").string() + "/";
}

// The play-test plays what the form shows, saved or not: the form's level goes to a scratch folder
// outside the levels folder, and the form itself is kept for the editor that opens on the way back.
void LevelEditor::PlayLevel() {
    std::string why;
    auto level = CheckFields(why);
    if (!level) {
        ConsoleLog("Not played: " + why, false);
        return;
    }
    const int n = level->levelIndex;
    const fs::path folder = playTestPath();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The JSON handed to the writer comes from the levels folder, not from the scratch copy of an
    // earlier play-test. For a number without a file it is null.
    auto text = ReadFile(fs::path(levelsPath()) / GetFileName(n));
    auto original = text ? engine::ParseJson(*text) : std::nullopt;
    // The folder error is tested first, so no write is tried when the folder could not be made. A
    // folder that already exists is not an error.
    if (ec || !WriteFileAtomically(folder / GetFileName(n), LevelFileWriter::Write(*level, original ? &*original : nullptr), why)) {
        ConsoleLog("Not played: " + (ec ? "cannot make " + folder.string() + ": " + ec.message() : why), false);
        return;
    }
    // Kept only after the scratch file is written, so a play-test that fails leaves no form behind
    // to be restored.
    keptForm_ = KeptForm{n, *level};
    PlayTestSetup::Prepare(n);
    // A path prefix ending in "level", the same shape LoadLevelData passes to LoadLevel.
    Data::GameDataLoader::levelEditorFolder = (folder / "level").string();
    // Stored counting from 0, so level 12 is written as 11. Begin adds 1 on the way back, which
    // gives RestoreKeptForm the number it compares with.
    engine::PlayerPrefs::SetInt(levelIDPref, n - 1);
    if (auto* controller = SceneController::Instance()) controller->LoadScene(SceneController::SceneName::SceneGame);
    else engine::SceneManager::LoadScene("SceneGame");
}

void LevelEditor::RestoreKeptForm() {
    if (!keptForm_) return;
    // Taken out and reset before the level number is compared, so a kept form is offered once: if
    // another level is open, it is dropped.
    const KeptForm kept = std::move(*keptForm_);
    keptForm_.reset();
    int number = 0;
    if (!levelID || !ParseWhole(levelID->text(), number) || number != kept.level) return;
    // The file as loaded stays the base the writer compares with; the form shows the edits again and a
    // save writes them.
    loadedLevel = std::make_shared<WLevel>(kept.form);
    FillForm(kept.form);
    // FillForm leaves the level type and the toggle alone, so they are set here, with the same
    // shift by 1 as in LoadLevelData.
    levelTypeOptions->SetValueWithoutNotify(std::max(0, static_cast<int>(kept.form.levelType) - 1));
    hardLevel->SetIsOnWithoutNotify(kept.form.hardLevel);
    ShowPreview(nullptr, kept.form.levelType);
    // Filling the form again adds the requirement rows anew, and an ingredient row is checked as
    // it is added, so the save button has to follow the result.
    HandleSaveButton();
    ConsoleLog("Back from the play-test: the form is as you left it (save to keep it)", true);
}

void LevelEditor::Increment(InputField* input) {
    int n = 0;
    if (!input || !ParseWhole(input->text(), n)) return;
    input->SetTextWithoutNotify(std::to_string(n + 1));
    // Setting the text without notifying skips the listeners, so the end of an edit is raised by
    // hand and they run as they would after typing.
    input->onEndEdit.Invoke(input->text());
}

void LevelEditor::Decrement(InputField* input) {
    int n = 0;
    // Stops at 1: from 2 the number goes to 1, and from 1 or 0 nothing happens. A text that is not
    // a whole number is left alone too.
    if (!input || !ParseWhole(input->text(), n) || n - 1 <= 0) return;
    input->SetTextWithoutNotify(std::to_string(n - 1));
    input->onEndEdit.Invoke(input->text());
}

// Switches the visible panel by closing the recorded one before opening the new one, so one panel
// at a time takes taps. Asking for the open panel, or for null, changes nothing.
void LevelEditor::EnablePanel(engine::CanvasGroup* panel) {
    if (!panel || panel == currentlyOpenPanel.Get()) return;
    if (auto* open = currentlyOpenPanel.Get()) {
        open->alpha = 0;
        open->interactable = false;
        open->blocksRaycasts = false;
    }
    panel->alpha = 1;
    panel->interactable = true;
    panel->blocksRaycasts = true;
    currentlyOpenPanel = panel;
}

void LevelEditor::ToggleGeneral() { EnablePanel(generalPanel.Get()); }
void LevelEditor::ToggleMyData() { EnablePanel(myDataPanel.Get()); }
void LevelEditor::ToggleBackup() { EnablePanel(backupPanel.Get()); }

void LevelEditor::DeleteData() {
    // The stored level number goes as well, so the next Begin falls back to level 1. The form that
    // is open now is not touched.
    engine::PlayerPrefs::DeleteAll();
    ConsoleLog("Every preference deleted (the game's local save too)", true);
}

void LevelEditor::Quit() {
    if (quitText) quitText->text = ":(";
    engine::Engine::Quit();
}

}  // namespace Tansy::DevelopmentHelpers
