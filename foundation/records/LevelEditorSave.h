/*
 * Remembers the recipe and the pre-level boosters picked for a play-test as one save record.
 */
#pragma once
// The level editor's play-test choices; kept on the device only.

#include "foundation/records/CookbookTypes.h"
#include "foundation/save/SaveData.h"

class LevelEditorSave : public Pellwick::Save::SaveData<LevelEditorSave> {
public:
    static constexpr const char* kSaveKey = "LevelEditorSave";

    // A new record starts with no recipe and with the three boosters off.
    Tansy::Cookbook::RecipeType recipeInLevel = Tansy::Cookbook::RecipeType::None;
    bool preLevelBombEnabled = false;
    bool preLevelColorMistEnabled = false;
    bool preLevelColorBombEnabled = false;

    template <class V>
    void Fields(V& v) {
        // These fields are passed without OnlineCopy; a field added with that mark would no longer
        // stay on the device only.
        v("recipeInLevel", recipeInLevel);
        v("preLevelBombEnabled", preLevelBombEnabled);
        v("preLevelColorMistEnabled", preLevelColorMistEnabled);
        v("preLevelColorBombEnabled", preLevelColorBombEnabled);
    }
};
