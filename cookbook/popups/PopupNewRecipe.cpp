/*
 * Fills a recipe popup with the name and picture of the recipe given in its parameters, and adds
 * the first-time guidance of the letter variant. Whether the ShowCookbook tutorial was watched
 * steers the letter twice: on show it chooses between closing and the guide bubble, and after
 * closing it decides whether that tutorial starts.
 */
#include "cookbook/popups/PopupNewRecipe.h"

#include "cookbook/CookbookController.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/records/CookbookUserSave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/hud/MapHUD.h"

namespace Tansy::Popups {

using Tutorials::TutorialName;

void RecipePopup::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    if (param.empty()) return;
    int type = 0;
    // The recipe may arrive as a plain int or as the enum; a first parameter of another type
    // leaves type at 0, which is then looked up like any other number.
    if (auto* i = ParamAt<int>(param, 0)) type = *i;
    else if (auto* r = ParamAt<Cookbook::RecipeType>(param, 0)) type = static_cast<int>(*r);
    const auto* recipe = CookbookUserSave::Instance().GetRecipe(static_cast<Cookbook::RecipeType>(type));
    // On this path the name and picture keep whatever they held before.
    if (!recipe) {
        engine::Log::Error("Recipe must be active!");
        return;
    }
    if (cakeName) cakeName->text = Localization::LocalizationManager::Get("cb_recipe_" + recipe->name);
    if (cakeImage) cakeImage->sprite = engine::Sprite::Load(recipe->ImagePath());
}

void PopupLetter::OnShow(const PopupParams& param) {
    if (Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutorialName::ShowCookbook)) {
        StartRoutine(CloseSelf());
    } else {
        // The first letter introduces the cookbook: its button shows and the guide explains it.
        if (auto* hud = MapHUD::Instance(); hud && hud->cookbookButton) hud->cookbookButton->gameObject()->SetActive(true);
        Tutorials::TTBData data;
        data.ShowsTTB = false;
        data.TTBCoordinates = TTBOffset;
        data.ZadoSays = "ttb_first_recipe";
        data.TapToContinueEnabled = true;
        Tutorials::TutorialManager::Instance()->ShowTTB(data, Closer(), false);
    }
    Popup::OnShow(param);
}

void PopupLetter::ActionAfterClose() {
    if (!Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutorialName::ShowCookbook))
        if (auto* tutorials = Tutorials::TutorialManager::Instance()) tutorials->StartTutorial(TutorialName::ShowCookbook);
    // Runs whether or not the tutorial was started above.
    if (auto* cookbook = CookbookController::Instance()) cookbook->UpdateHUDNotif(true);
}

}  // namespace Tansy::Popups
