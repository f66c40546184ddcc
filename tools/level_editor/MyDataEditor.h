#pragma once
// The level editor's play-test options: the recipe to make active for the play-test and the three
// pre-level boosters to start with, kept in the LevelEditorSave record.

#include "engine/core/GameObject.h"

namespace engine {
class Dropdown;
class Toggle;
}  // namespace engine

namespace Tansy {

class MyDataEditor : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<engine::Dropdown> recipeInLevel;
    engine::Ref<engine::Toggle> bombEnabled, colorMistEnabled, colorBombEnabled;

    // Makes the panel's controls under panel.
    void Build(engine::GameObject* panel);
    void Start() override;
    void Load();
    void Save();
};

}  // namespace Tansy
