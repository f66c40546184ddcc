/*
 * Plays the closing screen of a won level as a chain of timed routines. OnInitialized builds the
 * icons hidden and reads the cookbook figures, OnShow starts Sequence, and Sequence reveals the
 * icons before it updates the stars, shows the cookbook line and brings up the continue button. A
 * tap then hides the icons again and loads the map. The flags shown_ and leaving_ let each of the
 * two halves run only once.
 */
#include "level_flow/popups/PopupLevelComplete.h"

#include <algorithm>

#include "chain/GameData.h"
#include "chain/WChainEffects.h"
#include "chain/WMain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "level_flow/LevelCookbookLink.h"
#include "level_flow/LevelHudLink.h"
#include "level_flow/LevelResults.h"

namespace Tansy {

using Localization::LocalizationManager;
using Tansy::Data::GameData;

// With 3 of 5 collected the text is "3 + 2"; with 5 or more of 5 it is just the collected number.
std::string PopupLevelComplete::IngredientAmountText(int collected, int required) {
    if (collected >= required) return std::to_string(collected);
    return std::to_string(collected) + " + " + std::to_string(required - collected);
}

// With 10 levels passed and the next recipe at 12, d is 2 and replaces "{0}" in the text. At 12
// passed d is 0 and the new-recipe text is used. A translation without "{0}" is shown unchanged.
std::string PopupLevelComplete::CookbookLine(int passedLevels, int nextRecipeMoment) {
    if (passedLevels <= 3 || nextRecipeMoment < 0) return "";
    const int d = nextRecipeMoment - passedLevels;
    if (d <= 0) return LocalizationManager::Get("level_complete_new_recipe");
    std::string text = LocalizationManager::Get("level_complete_next_recipe");
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(d));
    return text;
}

LevelCompleteCollectionIcon* PopupLevelComplete::AddIcon(const std::string& type, const engine::Sprite& sprite,
                                                         const std::string& amount) {
    // Returns null when there is no template or group, and also when the template lacks the icon
    // component, in which case the fresh object is destroyed again so that no stray one stays in
    // the group.
    if (collectionIcon.empty() || !collectedStuffGroup) return nullptr;
    engine::GameObject* go = engine::Templates::Instantiate(collectionIcon, collectedStuffGroup->transform());
    auto* icon = go ? go->GetComponent<LevelCompleteCollectionIcon>() : nullptr;
    if (!icon) {
        if (go) engine::Destroy(go);
        engine::Log::Error("PopupLevelComplete: icon template \"{}\" has no LevelCompleteCollectionIcon", collectionIcon);
        return nullptr;
    }
    icon->type = type;
    if (icon->iconImage) icon->iconImage->sprite = sprite;
    if (icon->ammount) icon->ammount->text = amount;
    // Shown one after another once the popup is in place.
    go->SetActive(false);
    cIcons.emplace_back(icon);
    return icon;
}

void PopupLevelComplete::OnInitialized(const Popups::PopupParams& param) {
    Popup::OnInitialized(param);
    auto& player = PlayerStatsData::Instance();
    currentGold = player.GetGoldAmount();
    AddIcon("gold", coinSprite, std::to_string(kShownCoins));
    const auto& level = GameData::CurrentLevel;
    // The type any stands for a level without an ingredient. When there is no WMain the collected
    // count is 0, so a level asking for 3 would read "0 + 3".
    if (level && level->ingredientType != WBallType::any) {
        const int collected = WMain::Instance() ? WMain::Instance()->amountOfCollectedIngredients : 0;
        engine::Sprite sprite = ingredientSprite;
        if (auto* hud = LevelFlow::LevelHudLink::Get()) sprite = hud->RequirementIconSprite(level->ingredientType);
        AddIcon("ingredient", sprite, IngredientAmountText(collected, level->ingredientCount));
    }
    for (auto* part : {&nextRecipeBanner, &nextRecipeOvenIcon, &nextRecipeBackground, &text2})
        if (*part) (*part)->SetActive(false);
    passedLvls = player.GetCompletedLevelsCount();
    if (auto* cookbook = LevelFlow::LevelCookbookLink::Get()) {
        // The completed count is expected to include this win already, so one level less gives the
        // bar's starting point. Without a cookbook nextRecipeMoment stays -1 and CookbookLine
        // keeps the whole part hidden.
        prevRecipeProgress = cookbook->RecipeProgress(passedLvls - 1);
        nextRecipeMoment = cookbook->NextRecipeMoment(passedLvls);
    }
    if (tapToContinueButton) {
        // Hidden until Sequence has finished, so the player cannot leave while the icons are still
        // appearing.
        tapToContinueButton->gameObject()->SetActive(false);
        tapToContinueButton->onClick.AddListener([this] { TapToContinue(); });
    }
}

void PopupLevelComplete::OnShow(const Popups::PopupParams& param) {
    // The base show step (its callback, the opened event) does not run for this popup.
    if (shown_) return;
    shown_ = true;
    if (endLevelAnimationRoot)
        if (const auto* at = Popups::ParamAt<engine::Vector3>(param, 0)) {
            // Only x and y follow the given position; the root keeps its own z, and with it its
            // depth in the scene.
            engine::Vector3 p = endLevelAnimationRoot->transform()->position();
            endLevelAnimationRoot->transform()->SetPosition({at->x, at->y, p.z});
        }
    StartRoutine(Sequence());
}

// Each icon is followed by a wait of 0.2 seconds, so two icons delay the stars, the cookbook part
// and the button by about 0.4 seconds.
engine::Routine PopupLevelComplete::Sequence() {
    for (auto& icon : cIcons) {
        if (icon) icon->gameObject()->SetActive(true);
        co_await engine::Wait::Seconds(0.2f);
    }
    IncrementStars();
    ShowCookBookProgress();
    if (tapToContinueButton) tapToContinueButton->gameObject()->SetActive(true);
}

void PopupLevelComplete::IncrementStars() {
    if (auto* hud = LevelFlow::LevelHudLink::Get()) hud->SetStarsText(PlayerStatsData::Instance().GetStarsCount());
}

void PopupLevelComplete::IncrementCoins() {
    if (auto* hud = WChainEffects::BonusHud()) hud->SetGoldText(PlayerStatsData::Instance().GetGoldAmount());
}

void PopupLevelComplete::ShowCookBookProgress() {
    const std::string line = CookbookLine(passedLvls, nextRecipeMoment);
    if (line.empty()) return;
    if (nextRecipeBanner) nextRecipeBanner->SetActive(true);
    if (levelsTillNextRecipeText) levelsTillNextRecipeText->text = line;
    // The same difference that CookbookLine uses picks the picture: the new recipe at 0 or below,
    // the oven icon while levels are still to go.
    if (nextRecipeMoment - passedLvls <= 0) {
        if (nextRecipeBackground) nextRecipeBackground->SetActive(true);
        // After a failed unlock the recipe may have no picture: the line shows without it.
        std::string image;
        if (auto* cookbook = LevelFlow::LevelCookbookLink::Get()) image = cookbook->RecipeImage(passedLvls);
        if (newRecipeImage) {
            newRecipeImage->gameObject()->SetActive(!image.empty());
            if (!image.empty()) newRecipeImage->sprite = engine::Sprite::Load(image);
        }
    } else if (nextRecipeOvenIcon) {
        nextRecipeOvenIcon->SetActive(true);
    }
    // Without a cookbook the target equals the start and the bar stands still.
    float to = prevRecipeProgress;
    if (auto* cookbook = LevelFlow::LevelCookbookLink::Get()) to = cookbook->RecipeProgress(passedLvls);
    StartRoutine(FillCookBookProgress(to));
}

engine::Routine PopupLevelComplete::FillCookBookProgress(float to) {
    if (!nextRecipeProgress) co_return;
    nextRecipeProgress->fillAmount = prevRecipeProgress;
    co_await engine::Wait::Seconds(0.3f);
    if (text1) text1->SetActive(false);
    if (text2) text2->SetActive(true);
    float t = 0;
    while (t < 0.4f) {
        t += engine::Time::deltaTime;
        // The image may have gone during the wait of the previous frame, so it is checked again
        // before each write.
        if (!nextRecipeProgress) co_return;
        // The fraction is capped at 1, so a last frame that overshoots, say t = 0.42, still ends
        // exactly on the target.
        nextRecipeProgress->fillAmount = prevRecipeProgress + (to - prevRecipeProgress) * std::min(t / 0.4f, 1.0f);
        co_await engine::Wait::NextFrame();
    }
}

// The flag is set before the routine starts, so a second tap cannot start a second scene load.
void PopupLevelComplete::TapToContinue() {
    if (leaving_) return;
    leaving_ = true;
    if (tapToContinueButton) tapToContinueButton->gameObject()->SetActive(false);
    StartRoutine(HideAndLeave());
}

engine::Routine PopupLevelComplete::HideAndLeave() {
    for (auto& icon : cIcons) {
        if (!icon) continue;
        // The HUD's gold text is brought up to date at the moment the coin icon disappears.
        if (icon->type == "gold") IncrementCoins();
        icon->gameObject()->SetActive(false);
        co_await engine::Wait::Seconds(0.1f);
    }
    co_await engine::Wait::Seconds(0.3f);
    LoadMap();
}

void PopupLevelComplete::LoadMap() { LevelFlow::LoadScene(SceneController::SceneName::SceneMap); }

}  // namespace Tansy
