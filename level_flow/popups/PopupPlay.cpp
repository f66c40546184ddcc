/*
 * Offers the next level with its goal and pre-level boosters, and starts it. The same popup serves
 * before a level and, inside the level scene, as the retry screen, where it holds the level pause
 * and cancelling leads to the map. Both popups here start through StartLevel, which takes the life
 * and loads the scene. After a successful start shouldRemainBlocked refuses further taps and keeps
 * the input block on once the popup has closed. Booster choices go into
 * WGameSettings::ActivatedPreLevelBoosters, which Cancel and a closing fader press clear.
 */
#include "level_flow/popups/PopupPlay.h"

#include <cmath>

#include "chain/CookbookLevelService.h"
#include "chain/WGameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/scenes/LevelPause.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/tutorials/TutorialManager.h"
#include "home/hud/MapHUD.h"
#include "level_flow/LevelResults.h"
#include "level_flow/WEndLevel.h"
#include "shooter/BoosterManager.h"

namespace Tansy::Popups {

using GameLogic::Booster;
using GameLogic::BoosterManager;
using Localization::LocalizationManager;

namespace {
bool InLevelScene() { return engine::SceneManager::GetActiveScene().name == "SceneGame"; }

// A booster without an entry gets 0.
int UnlockLevel(Booster booster) {
    auto it = WGameSettings::BoosterUnlockLevels.find(booster);
    return it == WGameSettings::BoosterUnlockLevels.end() ? 0 : it->second;
}
}  // namespace

// Returns false only when no lives are left, and then nothing has been changed or charged. The
// level argument goes into the analytics event alone; the level to load comes from the player's
// progress.
bool StartLevel(int level, const WLevel* levelData) {
    auto& player = PlayerStatsData::Instance();
    if (player.GetLivesCount() == 0) {
        if (auto* popups = PopupController::Instance()) popups->ShowPopupOver(PopupType::PopupZeroLives);
        return false;
    }
    // The level the map's play flow loads, for the run.
    MapHUD::currentLevel = player.GetNextLevelToPlay();
    if (auto* analytics = Analytics::AnalyticsController::Instance()) {
        using Analytics::EventParameter;
        const std::string type = levelData ? engine::EnumToString(levelData->levelType) : "NONE";
        analytics->AddEvent("LevelStarted", std::vector<EventParameter>{EventParameter("levelNumber", level),
                                                                        EventParameter("levelType", type)});
    }
    // The life is taken and saved before the scene loads, so quitting during the load does not
    // give it back.
    player.AddLives(-1);
    player.Save(true);
    // Continues, coins and boosters are counted per run, and a retry has to start from zero as
    // well.
    WEndLevel::rewindCount = 0;
    WEndLevel::coinsSpentInLevel = 0;
    WEndLevel::boostersUsedInLevel = 0;
    LevelFlow::LoadScene(SceneController::SceneName::SceneGame);
    if (auto* popups = PopupController::Instance()) popups->ForceCloseAllPopups();
    return true;
}

std::string PopupPlay::TimeLimitText(float seconds) {
    // Rounds to whole seconds and cuts negatives to 0: 90.4 gives 90 and "01:30", while 59.5
    // rounds up to 60 and gives "01:00".
    const int total = std::max(0, static_cast<int>(std::lround(seconds)));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", total / 60, total % 60);
    return buffer;
}

// The pointer leads into boosterOptions, so it holds only as long as that list is not resized.
// Null means that no slot is bound to the booster.
PopupPlay::BoosterOption* PopupPlay::Option(Booster booster) {
    for (auto& option : boosterOptions)
        if (option.booster == booster) return &option;
    return nullptr;
}

void PopupPlay::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    // Both parameters are optional. Without the first, the cancel button and faderCloses_ keep
    // their preset state; without the second, the button reads "play".
    if (const bool* cancellable = ParamAt<bool>(param, 0)) {
        faderCloses_ = *cancellable;
        if (cancelButton) cancelButton->gameObject()->SetActive(*cancellable);
    }
    if (playText) {
        const std::string* caption = ParamAt<std::string>(param, 1);
        playText->text = caption ? *caption : LocalizationManager::Get("play");
    }
    boosterChanged_ = BoosterManager::OnBoosterAmountChanged.Connect(
        [this](Booster booster, int amount) { OnBoosterAmountChanged(booster, amount); });

    nextLevel_ = PlayerStatsData::Instance().GetNextLevelToPlay();
    currentLevel = WLevel::LoadLevel(nextLevel_);
    if (poupTitle)
        poupTitle->text = LocalizationManager::Get("level") + " " +
                          std::to_string(currentLevel ? currentLevel->levelIndex : nextLevel_);
    const LevelType type = currentLevel ? currentLevel->levelType : LevelType::NONE;
    ShowGoal(currentLevel.get());

    if (InLevelScene()) {
        // The retry screen: the level behind it stays paused until the scene changes.
        LevelPause::Hold(this);
        if (quitButton) {
            quitButton->gameObject()->SetActive(true);
            quitButton->transform()->localScale = {0.7f, 0.7f, 1};
        }
        // Comes after the caption parameter was applied, so inside a level "retry" wins over any
        // caption passed in.
        if (playText) playText->text = LocalizationManager::Get("retry");
        if (playButton) playButton->transform()->localScale = {0.7f, 0.7f, 1};
    }
    SetupPreLevelBoosters();
    SetupIngredientIcons(type);
    // These checks have to follow the cancellable parameter, because a pending tutorial hides the
    // cancel button and blocks the fader again. They also follow the booster setup, since they may
    // switch a booster on at once.
    CheckBooster(Booster::Bomb, TutorialName::PreLevelBomb);
    CheckBooster(Booster::ColorBomb, TutorialName::PreLevelColorBomb);
    CheckBooster(Booster::ColorMist, TutorialName::PreLevelColorMist);

    if (playButton) playButton->onClick.AddListener([this] { Retry(); });
    if (quitButton) quitButton->onClick.AddListener([this] { Cancel(); });
    if (cancelButton) cancelButton->onClick.AddListener([this] { Cancel(); });
    for (auto& option : boosterOptions)
        if (option.boosterButton) {
            // The button passes on the enum value of the booster its slot is bound to, not the
            // slot's position.
            const int index = static_cast<int>(option.booster);
            option.boosterButton->onClick.AddListener([this, index] { ActivatePreLevelBooster(index); });
        }
}

// A missing level counts as type NONE and hides all three goals; the branches that read level run
// only for types that a real level supplied.
void PopupPlay::ShowGoal(const WLevel* level) {
    const LevelType type = level ? level->levelType : LevelType::NONE;
    if (fillLevelType) fillLevelType->SetActive(type == LevelType::DESTROY_ALL);
    if (timeLevelType) timeLevelType->SetActive(type == LevelType::TIMED);
    if (type == LevelType::TIMED && timeLevelTypeTime) timeLevelTypeTime->text = TimeLimitText(level->timeToCompleteLevel);
    // For a COLLECT level the panel is not touched here: AddRequirementIcon switches it on with
    // the first icon it manages to create. SetupIngredientIcons may switch it on later for other
    // types, so it has to run after this.
    if (collectLevelType && type != LevelType::COLLECT) collectLevelType->SetActive(false);
    if (type == LevelType::COLLECT)
        for (const auto& [ball, count] : level->levelRequirements)
            AddRequirementIcon(SetRequirementIcon(ball), std::to_string(count));
}

// Returns null when the panel or the template is missing, and the panel then keeps its state. The
// count text is optional in the template.
engine::GameObject* PopupPlay::AddRequirementIcon(const engine::Sprite& sprite, const std::string& count) {
    if (!collectLevelType || requirementIcon.empty()) return nullptr;
    engine::GameObject* icon = engine::Templates::Instantiate(requirementIcon, collectLevelType->transform());
    if (!icon) return nullptr;
    if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = sprite;
    if (engine::Transform* t = icon->transform()->Find("Count"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = count;
    collectLevelType->SetActive(true);
    return icon;
}

engine::Sprite PopupPlay::SetRequirementIcon(WBallType ballType) const {
    // The numbers are positions in requirementIcons, so the order of that list and this switch
    // have to change together.
    int index = -1;
    switch (ballType) {
        case WBallType::orange: index = 0; break;
        case WBallType::yellow: index = 1; break;
        case WBallType::blue: index = 2; break;
        case WBallType::green: index = 3; break;
        case WBallType::red: index = 4; break;
        case WBallType::purple: index = 5; break;
        case WBallType::ball_detachable_strawberry: index = 6; break;
        case WBallType::ball_crackable_hazelnut: index = 7; break;
        case WBallType::ball_detachable_chocolate: index = 8; break;
        case WBallType::ball_detachable_blackberry: index = 9; break;
        case WBallType::ball_crackable_walnut: index = 10; break;
        default: break;
    }
    // An unlisted ball type is logged and falls back to the first picture, the one for orange. A
    // list too short for the index gives an empty sprite instead.
    if (index < 0) {
        engine::Log::Warning("Can't load req icon");
        index = 0;
    }
    if (index >= static_cast<int>(requirementIcons.size())) return {};
    return requirementIcons[static_cast<size_t>(index)];
}

void PopupPlay::SetupPreLevelBoosters() {
    auto& player = PlayerStatsData::Instance();
    size_t slot = 0;
    // Slots are filled in the table's order with the unlocked pre-level boosters only. The order
    // of boosterOptions has to match it: the count shown here belongs to the table's booster,
    // while a click acts on the one the slot is bound to. A mismatch is only logged.
    for (const auto& [booster, unlock] : WGameSettings::BoosterUnlockLevels) {
        if (BoosterManager::GetBoosterType(booster) != BoosterManager::BoosterType::PreLevel) continue;
        if (unlock > nextLevel_) continue;
        if (slot >= boosterOptions.size()) break;
        BoosterOption& option = boosterOptions[slot++];
        if (option.booster != booster)
            engine::Log::Warning("PopupPlay: slot {} is bound to {} but fills {}", slot - 1,
                                 engine::EnumToString(option.booster), engine::EnumToString(booster));
        if (option.boosterButton) option.boosterButton->SetInteractable(true);
        if (option.boosterIconImage) option.boosterIconImage->gameObject()->SetActive(true);
        if (option.lockk) option.lockk->SetActive(false);
        // On its unlock level the booster is free and its count hidden. With an unlock level of
        // 10, level 10 shows no count and level 11 shows the number owned.
        const bool free = nextLevel_ == unlock;
        if (option.countParent) option.countParent->SetActive(!free);
        if (!free && option.countText) option.countText->text = std::to_string(player.GetBoosterAmount(booster));
    }
}

void PopupPlay::SetupIngredientIcons(LevelType levelType) {
    // COLLECT levels already use the panel for their requirements, so the ingredient is added for
    // other types only, with an empty count.
    if (levelType == LevelType::COLLECT || !currentLevel) return;
    auto* cookbook = Cookbook::CookbookLevelService::Get();
    if (!cookbook) return;
    const auto ingredient = cookbook->GetIngredientTypeForLevel(*currentLevel);
    if (ingredient == Cookbook::IngredientType::None) return;
    if (engine::GameObject* icon =
            AddRequirementIcon(SetRequirementIcon(cookbook->GetBallTypeByIngredient(ingredient)), ""))
        ingIcon = icon;
}

void PopupPlay::CheckBooster(Booster boosterType, TutorialName tutorialName) {
    if (UnlockLevel(boosterType) == nextLevel_) CheckPreLevelBooster(tutorialName, boosterType);
}

void PopupPlay::CheckPreLevelBooster(TutorialName tutorialName, Booster boosterType) {
    // Until the tutorial has been watched, neither the cancel button nor the fader offers a way
    // out, and OnShow starts the tutorial. Once it has been watched, the free booster is switched
    // on straight away.
    if (!Tutorials::TutorialSave::Instance().GetIfTutorialWatched(tutorialName)) {
        if (cancelButton) cancelButton->gameObject()->SetActive(false);
        faderCloses_ = false;
        tutorialToStart = tutorialName;
    } else {
        ActivatePreLevelBooster(static_cast<int>(boosterType));
    }
}

// The index is the booster's enum value and serves both to find the slot and as the position in
// ActivatedPreLevelBoosters, hence the range check. Owned boosters are only checked here, not used
// up.
void PopupPlay::ActivatePreLevelBooster(int index) {
    BoosterOption* option = Option(static_cast<Booster>(index));
    if (!option || index < 0 || index >= static_cast<int>(WGameSettings::ActivatedPreLevelBoosters.size())) return;
    const bool unlockLevel = UnlockLevel(option->booster) == nextLevel_;
    bool on;
    if (option->activated) {
        // A free booster of its unlock level cannot be switched off.
        if (unlockLevel) return;
        on = false;
    } else {
        // With none owned the shop popup for this booster opens and the choice stays off. A
        // purchase updates the count through OnBoosterAmountChanged, but the player has to tap
        // again to switch the booster on.
        if (!unlockLevel && PlayerStatsData::Instance().GetBoosterAmount(option->booster) <= 0) {
            if (auto* popups = PopupController::Instance())
                popups->ShowPopupOver(PopupType::PopupBuyBooster, {option->booster});
            return;
        }
        on = true;
    }
    WGameSettings::ActivatedPreLevelBoosters[static_cast<size_t>(index)] = on;
    if (option->checkmark) option->checkmark->SetActive(on);
    option->activated = on;
}

void PopupPlay::OnBoosterAmountChanged(Booster booster, int newAmount) {
    if (BoosterOption* option = Option(booster); option && option->countText)
        option->countText->text = std::to_string(newAmount);
}

void PopupPlay::OnShow(const PopupParams& param) {
    Popup::OnShow(param);
    if (tutorialToStart != TutorialName::Inactive)
        if (auto* tutorials = Tutorials::TutorialManager::Instance()) tutorials->StartTutorial(tutorialToStart);
}

void PopupPlay::Retry() {
    // Ignores taps while the popup closes or after a start, so that one start costs one life.
    if (isClosing || shouldRemainBlocked) return;
    // A refused start leaves the popup open and usable, so the player can try again once lives are
    // back.
    if (!StartLevel(nextLevel_, currentLevel.get())) return;
    shouldRemainBlocked = true;
}

void PopupPlay::Cancel() {
    if (isClosing || shouldRemainBlocked) return;
    // Choices made in this popup must not carry over into a later run.
    WGameSettings::ResetActivatedBoosters();
    if (InLevelScene()) {
        // The popup stays open while the map loads, and the flag stops further taps on retry or
        // quit.
        shouldRemainBlocked = true;
        LevelFlow::LoadScene(SceneController::SceneName::SceneMap);
        return;
    }
    Close();
}

void PopupPlay::FaderPressedOnAction() {
    // When the fader is not allowed to close the popup, a press must leave the chosen boosters
    // alone.
    if (faderCloses_) WGameSettings::ResetActivatedBoosters();
}

void PopupPlay::ActionAfterOpen() { TryToggleAnimBlock(false); }

void PopupPlay::ActionAfterClose() {
    // After a start the block has to outlast the popup, or taps could reach the old scene while
    // the new one loads.
    if (shouldRemainBlocked) TryToggleAnimBlock(true);
}

void PopupPlay::OnDestroy() {
    // The callback captures this and must not outlive the popup.
    boosterChanged_ = {};
    if (LevelPause::IsHeldBy(this)) LevelPause::Release(this);
}

// ---- the reduced start ----

void PopupPlayNoStars::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    // While the TaskTablet2 tutorial is active both ways of closing are hidden and only the play
    // button remains. Without a tutorial manager they are shown.
    auto* tutorials = Tutorials::TutorialManager::InstanceIfPresent();
    const bool onlyPlay = tutorials && tutorials->ActiveTutorialsContainName(TutorialName::TaskTablet2);
    if (xButton) xButton->gameObject()->SetActive(!onlyPlay);
    if (cancelButton) cancelButton->gameObject()->SetActive(!onlyPlay);
    if (playButton) playButton->onClick.AddListener([this] { Play(); });
    if (xButton) xButton->onClick.AddListener([this] { Close(); });
    if (cancelButton) cancelButton->onClick.AddListener([this] { Close(); });
}

void PopupPlayNoStars::Play() {
    if (isClosing || shouldRemainBlocked) return;
    const int level = PlayerStatsData::Instance().GetNextLevelToPlay();
    auto data = WLevel::LoadLevel(level);
    // The level is loaded at the tap, since this popup shows nothing of it. If its data is
    // missing, the player's level number is reported with the type "NONE".
    if (StartLevel(data ? data->levelIndex : level, data.get())) shouldRemainBlocked = true;
}

void PopupPlayNoStars::ActionAfterOpen() { TryToggleAnimBlock(false); }

void PopupPlayNoStars::ActionAfterClose() {
    if (shouldRemainBlocked) TryToggleAnimBlock(true);
}

}  // namespace Tansy::Popups
