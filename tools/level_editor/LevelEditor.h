#pragma once
// The designers' level editor ("SceneLevelEditor", started directly, never from game code): one form
// with the numbers of one level file, built from the level record's fields, a preview of its paths, a
// console line and three panels (general values, play-test options, backups). It loads a level file from
// the levels folder (setting "tools.levelEditor.levelsPath"; by default the resources' own level folder,
// so a designer edits the shipped levels in place), saves it back after rotating its backups, copies the
// template level 0 into the next free number, and plays the level in "SceneGame" and comes back.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chain/LevelElements.h"
#include "chain/WLevel.h"
#include "engine/core/Event.h"
#include "engine/core/MathJson.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

namespace engine {
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Tansy {
class TOBGenerator;
class PowerupGenerator;
class EnumFieldGenerator;
class MyDataEditor;
}  // namespace Tansy

namespace Tansy::DevelopmentHelpers {

class BackupEditor;

class LevelEditor : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<LevelEditor> {
public:
    static bool IsInLevelEditorMode();
    // After a level was loaded into the form; the value checks clear their failures on it.
    static inline engine::Event<> OnLevelLoaded;
    // The levels folder, ending in a separator.
    static std::string levelsPath();
    static constexpr const char* levelIDPref = "LevelEditor_LoadLevel";
    static constexpr const char* pathsPath = "Game/PathsJSON/";
    // Where a play-test's level is written from the form (in the data directory, ending in a separator).
    static std::string playTestPath();
    static constexpr const char* successfullyLoaded = "Successfully loaded data!";
    // The editor of the open scene, without making one.
    static LevelEditor* Existing();

    engine::Color successBGColor{0, 1, 0, 1}, successTxtColor{0, 1, 0, 1};
    engine::Color failBGColor{1, 0, 0, 1}, failTxtColor{1, 0, 0, 1};
    engine::Color previewBackgroundColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<std::string> options{"DESTROY_ALL", "TIMED", "DRAGONFLY", "ZOZIDIR", "COLLECT"};
    std::vector<std::string> levelDifficultyVariants{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"};
    std::vector<std::string> ingredientTypeInLevelVariants{"None", "Detachable", "Crackable"};

    // The form's controls, by the input names the designers know.
    engine::Ref<engine::Text> quitText, debugTxt;
    engine::Ref<engine::Image> debugBG, previewTexture;
    engine::Ref<engine::Button> saveButton;
    engine::Ref<engine::CanvasGroup> generalPanel, myDataPanel, backupPanel, currentlyOpenPanel;
    engine::Ref<engine::InputField> levelID;
    std::map<std::string, engine::Ref<engine::InputField>> inputs;
    engine::Ref<engine::Dropdown> ingredientBehaviorOptions, levelTypeOptions, levelDifficultyOptions;
    engine::Ref<engine::Toggle> hardLevel;
    engine::Ref<TOBGenerator> tobGenerator;
    engine::Ref<PowerupGenerator> powerupGenerator;
    engine::Ref<EnumFieldGenerator> enumGenerator;
    engine::Ref<BackupEditor> backupEditor;
    engine::Ref<MyDataEditor> myDataEditor;

    std::optional<LevelElements> loadedElementLevel;
    std::shared_ptr<WLevel> loadedLevel;

    template <class V>
    void Fields(V& v) {
        v("successBGColor", successBGColor);
        v("successTxtColor", successTxtColor);
        v("failBGColor", failBGColor);
        v("failTxtColor", failTxtColor);
        v("previewBackgroundColor", previewBackgroundColor);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

    void Begin();
    void Load();
    void Save();
    void CreateNewLevel();
    // Plays the level as the form shows it, saved or not, and keeps the form for the way back.
    void PlayLevel();
    // Drops a form kept for the way back (tests, or a play-test that never returns).
    static void ForgetKeptForm() { keptForm_.reset(); }
    void SetTexture();
    void Increment(engine::InputField* input);
    void Decrement(engine::InputField* input);
    void ToggleGeneral();
    void ToggleMyData();
    void ToggleBackup();
    void ClearConsole();
    void DeleteData();
    void Quit();
    void HandleSaveButton();
    void ConsoleLog(const std::string& message, bool success);
    // Writes content as the level file of levelID, after a backup when createBackup is set. False when
    // it could not; the console then says why.
    bool SaveToDisk(int levelID, const std::string& content, bool createBackup);
    // A reverted backup is what the form shows next, so the next save keeps it.
    void ReloadAfterRevert(int levelID);
    static std::string GetFileName(int id) { return GetFileNameRaw(id) + ".json"; }
    static std::string GetFileNameRaw(int id) { return "level" + std::to_string(id); }
    std::optional<int> GetIngredientCount() const;
    const std::string& ConsoleText() const;

    // "2.5", "15", "0.1": the shortest text that reads back as the same float.
    static std::string FormatFloat(float value);
    static bool ParseWhole(const std::string& text, int& out);

private:
    void BuildForm();
    void BindChecks();
    bool LoadLevelData(bool fillControls);
    void FillForm(const WLevel& level);
    // The level as the form shows it, over the loaded record; nullopt when an input does not parse.
    std::optional<WLevel> CheckFields(std::string& why);
    void SaveLevelData();
    bool SaveNextSmallestLevel(WLevel level, const engine::Json* original);
    void ShowPreview(const LevelElements* layout, LevelType type);
    void EnablePanel(engine::CanvasGroup* panel);

    // The form as it stood when a play-test began; the editor that opens next on that level shows it.
    struct KeptForm {
        int level = 0;
        WLevel form;
    };
    static inline std::optional<KeptForm> keptForm_;
    void RestoreKeptForm();

    std::map<std::string, std::string> shown_;  // input name -> the text a load put there
    std::vector<std::string> shownPowerups_;
    engine::Connection boundsConnection_;
};

}  // namespace Tansy::DevelopmentHelpers
