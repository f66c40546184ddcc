#include "tools/level_editor/PlayTestSetup.h"

#include "chain/WGameSettings.h"
#include "cookbook/CookbookController.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/CookbookUserSave.h"
#include "foundation/records/LevelEditorSave.h"

namespace Tansy::DevelopmentHelpers {

void PlayTestSetup::Prepare(int levelNumber) {
    // Not saved here: the level scene reads them from memory.
    PlayerStatsData::Instance().CompletedLevelOverride = levelNumber - 1;
    auto& cookbook = CookbookUserSave::Instance();
    cookbook.unlockedRecipes.clear();
    cookbook.activeRecipes.clear();
    auto& options = LevelEditorSave::Instance();
    if (options.recipeInLevel != Cookbook::RecipeType::None && CookbookController::Instance()) {
        // A fresh copy of the recipe's asset, outside any collection, with what it needs.
        CookbookController::Instance()->ActivateRecipe(options.recipeInLevel);
    } else if (options.recipeInLevel != Cookbook::RecipeType::None) {
        Cookbook::Recipe recipe;
        recipe.recipeType = options.recipeInLevel;
        recipe.name = engine::EnumToString(options.recipeInLevel);
        cookbook.activeRecipes.push_back(recipe);
        cookbook.Save(true);
    }
    WGameSettings::ActivatedPreLevelBoosters = {options.preLevelBombEnabled, options.preLevelColorMistEnabled,
                                                options.preLevelColorBombEnabled};
}

}  // namespace Tansy::DevelopmentHelpers
