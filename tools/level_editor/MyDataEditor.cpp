/*
 * Moves the play-test options between four controls and the shared LevelEditorSave record. Build
 * makes the controls, then Start fills the recipe list and calls Load. After that a change on
 * screen reaches the record only when the button runs Save.
 */
#include "tools/level_editor/MyDataEditor.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "foundation/records/LevelEditorSave.h"
#include "tools/level_editor/EditorWidgets.h"

namespace Tansy {

namespace W = DevelopmentHelpers::EditorWidgets;

void MyDataEditor::Build(engine::GameObject* panel) {
    W::Label(panel, "RecipeLabel", "recipeInLevel", {8, 8}, {120, 24}, 13, true);
    recipeInLevel = W::Dropdown(panel, "recipeInLevel", {130, 8}, {220, 24}, {});
    bombEnabled = W::Toggle(panel, "bombEnabled", "Bomb pre-level booster", {8, 40}, {260, 24});
    colorMistEnabled = W::Toggle(panel, "colorMistEnabled", "Colour mist pre-level booster", {8, 66}, {260, 24});
    colorBombEnabled = W::Toggle(panel, "colorBombEnabled", "Colour bomb pre-level booster", {8, 92}, {260, 24});
    // The handler captures this, so the component must live as long as the button can be clicked.
    W::Button(panel, "SaveMyData", "Save options", {8, 126}, {120, 26}, [this] { Save(); }, {0.7f, 0.9f, 0.7f, 1});
}

void MyDataEditor::Start() {
    if (recipeInLevel) {
        std::vector<std::string> names;
        // Load and Save cast between list index and RecipeType, which holds only while the entries
        // come in value order from 0 without gaps.
        for (auto& [value, name] : engine::EnumEntries<Cookbook::RecipeType>()) names.emplace_back(name);
        recipeInLevel->AddOptions(names);
    }
    // Runs after AddOptions, so that the index Load sets has an entry to select.
    Load();
}

void MyDataEditor::Load() {
    auto& record = LevelEditorSave::Instance();
    if (recipeInLevel) recipeInLevel->SetValueWithoutNotify(static_cast<int>(record.recipeInLevel));
    if (bombEnabled) bombEnabled->SetIsOnWithoutNotify(record.preLevelBombEnabled);
    if (colorMistEnabled) colorMistEnabled->SetIsOnWithoutNotify(record.preLevelColorMistEnabled);
    if (colorBombEnabled) colorBombEnabled->SetIsOnWithoutNotify(record.preLevelColorBombEnabled);
}

void MyDataEditor::Save() {
    auto& record = LevelEditorSave::Instance();
    // A control that is null leaves its field in the record as it was.
    if (recipeInLevel) record.recipeInLevel = static_cast<Cookbook::RecipeType>(recipeInLevel->value());
    if (bombEnabled) record.preLevelBombEnabled = bombEnabled->isOn();
    if (colorMistEnabled) record.preLevelColorMistEnabled = colorMistEnabled->isOn();
    if (colorBombEnabled) record.preLevelColorBombEnabled = colorBombEnabled->isOn();
    record.Save(true);
}

}  // namespace Tansy
