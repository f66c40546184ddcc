/*
 * Runs a button overlay of cheats and diagnostics on top of the game's scenes. Awake builds the
 * canvas and registers the object as the debug language source; each load of a differently named
 * scene then refills the three button lists, realigns the overlay and, for the loading, map and
 * game scenes, replaces the visible buttons. Refilling keeps one order: clear, loading, map, game,
 * because the game step also appends to the map's list. Buttons act on singletons or on objects
 * looked up when pressed. ShowMessage and the time-scale controls share one message panel, while
 * Update measures the frame rate.
 */
#include "tools/debug_menu/DebugController.h"

#include <cmath>

#include "chain/GameData.h"
#include "chain/WBallPool.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "cookbook/CookbookController.h"
#include "engine/Engine.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/debug/WUtil.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/rewards/Reward.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/tutorials/TutorialManager.h"
#include "level_flow/WEndLevel.h"
#include "shooter/BoosterManager.h"
#include "shooter/ChakraStone.h"
#include "shooter/ComboManager.h"
#include "story/actions/character/StoryCharacters.h"
#include "story/actions/dialogue/CharacterInAction.h"
#include "story/speech/CharacterSpeechController.h"
#include "tools/level_editor/EditorWidgets.h"

namespace Tansy::Debugs {
namespace {

namespace W = DevelopmentHelpers::EditorWidgets;
using engine::Vector2;
// Build and SpawnAllListElements both add a gap of 4 to this size, so one grid cell is 154 by 38.
constexpr Vector2 kButtonSize{150, 34};

// The overlay's rectangles hang from the bottom-left corner in the map (so they clear the map's HUD)
// and from the top-left corner elsewhere.
void Place(engine::RectTransform* rect, bool bottom, Vector2 position) {
    // The pointers come from references that may be empty, so a missing rectangle is skipped.
    if (!rect) return;
    Vector2 corner = bottom ? Vector2{0, 0} : Vector2{0, 1};
    // With both anchors on one point the rectangle doesn't stretch with its parent, so sizeDelta
    // is its actual size. AlignUI and SpawnAllListElements rely on that when they write and read
    // the list's width.
    rect->anchorMin = rect->anchorMax = rect->pivot = corner;
    // The sign of y depends on the corner: positive moves up from the bottom edge, negative moves
    // down from the top edge, hence 85 and -85 for the message panel in AlignUI.
    rect->SetAnchoredPosition(position);
}

// Closing step of the map buttons that change stars, lives or 100 gold. Change the stats before
// calling it, since it saves what PlayerStatsData holds at that moment.
void SaveAndRefresh() {
    PlayerStatsData::Instance().Save(true);
    MapHudLink::UpdateCollectables();
}

}  // namespace

// Puts the rate into the first "{value}" of the pattern; a pattern without that token comes back
// unchanged. The two roundings can add up: 59.46 becomes 59.5 and then shows as 60, where a single
// rounding would give 59.
std::string DebugController::FormatRate(const std::string& pattern, float rate) {
    // Rounded to one decimal (halves to even), then shown without decimals.
    float tenth = std::nearbyint(rate * 10.f) / 10.f;
    std::string value = std::to_string(static_cast<long long>(std::round(tenth)));
    std::string out = pattern;
    // 7 is the length of "{value}" and must change along with the token.
    if (auto at = out.find("{value}"); at != std::string::npos) out.replace(at, 7, value);
    return out;
}

void DebugController::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    // An object that isn't the accepted singleton stops here, before it can register as language
    // source or build a second overlay.
    if (!IsInstance()) return;
    if (!CustomDebug::GetDebugSettings().isCustomDebugActive) {
        // Set before Destroy so that OnEnable, which can still run after Awake, doesn't subscribe
        // an object that is on its way out.
        destroying_ = true;
        engine::Destroy(gameObject());
        return;
    }
    Localization::LocalizationManager::SetDebugLanguageSource(this);
    Build();
    // The Add methods only append, so calling them without clearing first would duplicate every
    // button entry.
    ClearAllActions();
    AddLoadingActions();
    AddMapActions();
    AddGameActions();
}

void DebugController::OnEnable() {
    if (destroying_) return;
    sceneLoaded_ = engine::SceneManager::sceneLoaded.Connect([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void DebugController::OnDisable() { sceneLoaded_.Disconnect(); }

void DebugController::OnDestroy() {
    // Unregisters only itself: an overlay destroyed before it registered must not remove the
    // source that another one set.
    if (Localization::LocalizationManager::DebugLanguageSource() == this)
        Localization::LocalizationManager::SetDebugLanguageSource(nullptr);
}

// Replaces Unknown with English in the field itself, so callers never receive Unknown and later
// calls return the same choice.
Localization::SystemLanguage DebugController::OverrideLanguage() {
    if (overrideLanguage == Localization::SystemLanguage::Unknown)
        overrideLanguage = Localization::SystemLanguage::English;
    return overrideLanguage;
}

// An empty result means no language is forced. That is the case when custom debugging is off or on
// the FB platform; otherwise there is always a language, English if none was chosen.
std::optional<Localization::SystemLanguage> DebugController::ForcedLanguage() {
    if (!CustomDebug::GetDebugSettings().isCustomDebugActive || WUtil::IsFBPlatform()) return std::nullopt;
    return OverrideLanguage();
}

// Creates the widgets once, with the list and the message panel hidden. No action buttons are made
// here; they appear when OnSceneLoaded handles a scene that has a list.
void DebugController::Build() {
    auto* go = gameObject();
    auto* canvas = go->AddComponent<engine::Canvas>();
    // A high sorting order keeps the overlay drawn above canvases with lower values.
    canvas->sortingOrder = 32000;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1366, 768};
    scaler->matchWidthOrHeight = 0.5f;
    go->AddComponent<engine::GraphicRaycaster>();

    toggleButton = engine::RectTransform::Of(
        W::Button(go, "DebugToggle", "Debug", {0, 0}, {100, 36}, [this] { ToggleList(); }, {1, 1, 1, 0.55f})
            ->gameObject());
    fps = W::Label(toggleButton->gameObject(), "FPS", "0 FPS", {0, 38}, {100, 20}, 12, true);
    fps->alignment = engine::TextAnchor::MiddleCenter;
    auto* list = W::Panel(go, "DebugList", {104, 0}, {1262, 3 * (kButtonSize.y + 4) + 4}, {0, 0, 0, 0.25f});
    scrollView = list->rectTransform();
    contentRoot = W::Rect(list->gameObject(), "Content", {4, 4}, {1254, 3 * (kButtonSize.y + 4)})->gameObject();
    scrollView->gameObject()->SetActive(false);
    auto* panel = W::Panel(go, "DebugPanel", {104, 120}, {360, 40}, {1, 1, 1, 0.8f});
    // The message panel doesn't catch pointer events itself, so it doesn't block what lies beneath
    // it.
    panel->raycastTarget = false;
    debugPanel = panel->rectTransform();
    debugContent = W::Label(panel->gameObject(), "DebugContent", "", {8, 0}, {344, 40}, 14, true);
    debugPanel->gameObject()->SetActive(false);
}

void DebugController::ToggleList() {
    if (scrollView) scrollView->gameObject()->SetActive(!scrollView->gameObject()->activeSelf());
}

// The text stays until DisableDebugPanel hides the panel or EditTimeScale returns to the starting
// scale. While a time-scale change is in force, LateUpdate writes its own text over it.
void DebugController::ShowMessage(const std::string& text) {
    if (debugContent) debugContent->text = text;
    if (debugPanel) debugPanel->gameObject()->SetActive(true);
}

void DebugController::DisableDebugPanel() {
    if (debugPanel) debugPanel->gameObject()->SetActive(false);
}

// Averages the frame rate over windows of 1 / updateRateSeconds, so the value acts as updates per
// second: 4 gives windows of 0.25 s. Unscaled time keeps the reading independent of the time-scale
// buttons.
void DebugController::Update() {
    frameCount += 1;
    dt += engine::Time::unscaledDeltaTime;
    if (dt > 1.f / updateRateSeconds) {
        // At a steady 60 and a 0.25 s window, 16 frames take about 0.267 s, which gives 60. About
        // 0.017 s is carried over, and with it 16 * 0.017 / 0.267, or one frame.
        _fps = frameCount / dt;
        // The time carried into the next window keeps its share of the frames, or a steady rate would
        // read low (56 at 60).
        float carried = dt - 1.f / updateRateSeconds;
        // Must come before dt is overwritten, because the share is taken from the full elapsed
        // time. The count therefore becomes fractional.
        frameCount *= carried / dt;
        dt = carried;
    }
    if (fps) fps->text = FormatRate(formatedString, _fps);
}

void DebugController::LateUpdate() {
    // Refreshes the text every frame, so it shows the scale actually in force even if other code
    // changes it after a button press.
    if (timeScaleChanged && debugContent) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", engine::Time::timeScale);
        debugContent->text = std::string("Time Scale = ") + buf;
    }
}

// Rebuilds the overlay for a newly loaded scene. The level editor scene removes the overlay
// altogether, and that test looks at the active scene, whereas the rest goes by the scene just
// loaded.
void DebugController::OnSceneLoaded(engine::Scene& scene) {
    if (engine::SceneManager::GetActiveScene().name == "SceneLevelEditor") {
        destroying_ = true;
        engine::Destroy(gameObject());
        return;
    }
    // Loading the same scene again keeps the current buttons. They still work, because their
    // actions find their targets when pressed.
    if (scene.name == previousSceneName) return;
    previousSceneName = scene.name;
    ClearAllActions();
    AddLoadingActions();
    AddMapActions();
    AddGameActions();
    // Has to precede SpawnAllListElements, which derives the number of columns from the width set
    // here.
    AlignUI(scene.name == "SceneMap");
    const std::vector<DebugButton>* list = nullptr;
    if (scene.name == "SceneGame") list = &buttonsInSceneGame;
    else if (scene.name == "SceneMap") list = &buttonsInSceneMap;
    else if (scene.name == "SceneLoadGame") list = &buttonsInSceneLoading;
    // A scene without a list has still been recorded and aligned, but the buttons from the
    // previous scene stay in place.
    if (!list) return;
    DestroyAllElements();
    SpawnAllListElements(*list);
}

// Besides the corner, this sets the list's width and so its columns: 747 gives (747 - 8) / 154,
// cut to 4 in the map, and 1262 gives 8 elsewhere.
void DebugController::AlignUI(bool isSceneMap) {
    if (isSceneMap) {
        Place(toggleButton.Get(), true, {354, 0});
        Place(scrollView.Get(), true, {440, 0});
        if (scrollView) scrollView->sizeDelta.x = 747;
        Place(debugPanel.Get(), true, {353, 85});
    } else {
        Place(toggleButton.Get(), false, {0, 0});
        Place(scrollView.Get(), false, {104, 0});
        if (scrollView) scrollView->sizeDelta.x = 1262;
        Place(debugPanel.Get(), false, {104, -85});
    }
}

void DebugController::DestroyAllElements() {
    if (!contentRoot) return;
    // Works on a copy of the child list, since destroying a child changes the parent's own list
    // during the loop.
    auto children = contentRoot->transform()->children();
    // Immediate destruction empties the content before the new buttons are spawned in the same
    // call.
    for (auto* child : children) engine::DestroyImmediate(child->gameObject());
}

// Lays the entries out row by row and fits the list's height to them. It only adds buttons, so the
// old ones must be destroyed first.
void DebugController::SpawnAllListElements(const std::vector<DebugButton>& list) {
    if (!contentRoot || !scrollView) return;
    // At least one column, as perRow is used as a divisor below and a narrow list would otherwise
    // give zero.
    const int perRow = std::max(1, static_cast<int>((scrollView->sizeDelta.x - 8) / (kButtonSize.x + 4)));
    for (size_t i = 0; i < list.size(); ++i) {
        // With 4 columns, entry 5 lands in column 1 of row 1, at (154, 38).
        Vector2 at{static_cast<float>(i % perRow) * (kButtonSize.x + 4), static_cast<float>(i / perRow) * (kButtonSize.y + 4)};
        // The button keeps its own copy of the action. ClearAllActions empties the lists while
        // buttons may still be on screen, so a reference into the list would dangle.
        auto action = list[i].action;
        auto* button = W::Button(contentRoot.Get(), list[i].name, list[i].name, at, kButtonSize, [action] {
            if (action) action();
        }, list[i].bgColor);
        if (auto* label = button->GetComponentInChildren<engine::Text>()) {
            label->color = list[i].txtColor;
            label->fontSize = 12;
        }
    }
    // Rounds up to whole rows: 17 entries in 8 columns take (17 + 7) / 8 = 3 rows and a height of
    // 3 * 38 + 8 = 122. An empty list gives 8.
    auto rows = static_cast<float>((list.size() + perRow - 1) / perRow);
    scrollView->sizeDelta.y = rows * (kButtonSize.y + 4) + 8;
}

// Returns the buttons currently in the content, leaving out those already marked for destruction;
// before Build the result is empty.
const std::vector<engine::GameObject*> DebugController::ListButtons() const {
    std::vector<engine::GameObject*> out;
    if (!contentRoot) return out;
    for (auto* child : contentRoot->transform()->children())
        if (!child->gameObject()->IsDestroyPending()) out.push_back(child->gameObject());
    return out;
}

void DebugController::ClearAllActions() {
    buttonsInSceneLoading.clear();
    buttonsInSceneMap.clear();
    buttonsInSceneGame.clear();
}

void DebugController::EditTimeScale(float value) {
    // Only the first change records the original scale. Going 1, 2, 4 therefore still resets to 1,
    // not to 2.
    if (!timeScaleChanged) timeScaleBeforeChanges = engine::Time::timeScale;
    engine::Time::timeScale = value;
    timeScaleChanged = true;
    // The exact comparison works for the buttons because doubling and halving are exact in
    // floating point: 1 * 2 * 0.5 is 1 again, and the panel hides.
    if (debugPanel) debugPanel->gameObject()->SetActive(value != timeScaleBeforeChanges);
}

void DebugController::ResetTimeScale() {
    // -1 stands for no recorded scale, so a reset before any change leaves the time scale alone.
    if (timeScaleBeforeChanges == -1) return;
    engine::Time::timeScale = timeScaleBeforeChanges;
    timeScaleChanged = false;
    DisableDebugPanel();
}

// Each of the three merge results ends in a message on the panel, so a missing preset can be told
// from a refused one.
void DebugController::LoadSaveFromPreset(const std::string& fileName) {
    using Pellwick::Save::SaveSystem;
    switch (SaveSystem::MergePreset(std::string(presetPath) + fileName)) {
    case SaveSystem::PresetResult::Merged: ShowMessage("Success! Data loaded."); break;
    case SaveSystem::PresetResult::Missing: ShowMessage("Couldn't find preset " + fileName + " :("); break;
    case SaveSystem::PresetResult::Refused: ShowMessage("Couldn't load preset " + fileName + " :("); break;
    }
}

void DebugController::CollectAllBalls() {
    auto* main = engine::FindObjectOfType<WMain>();
    if (!main || !main->lvlRequirement) return;
    // Binding by reference writes the zeros into the level's own requirement table; a copy would
    // leave it unchanged.
    for (auto& [type, count] : *main->lvlRequirement) count = 0;
}

// Sets the level's end conditions first, then clears what is left according to the level type.
// Without a WMain in the scene only those first settings are made.
void DebugController::WinGame() {
    auto level = Data::GameData::CurrentLevel;
    if (level) {
        level->dragonflyToCollect = 0;
        level->timeForInsertingBalls = -1;
    }
    WEndLevel::TimeEqualZero = true;
    auto* main = engine::FindObjectOfType<WMain>();
    if (!main || !level) return;
    if (level->levelType == LevelType::DESTROY_ALL) main->DestroyAllBalls();
    else if (level->levelType == LevelType::COLLECT) CollectAllBalls();
    if (auto* flying = main->shooterFlyingBall.Get()) {
        // Returns the ball in flight to the shooter pool and then drops WMain's reference, so that
        // WMain doesn't go on steering a pooled ball.
        WBallPool::InstanceShooter().Add(flying);
        main->shooterFlyingBall.Reset();
    }
}

void DebugController::AddLoadingActions() {
    auto& list = buttonsInSceneLoading;
    list.emplace_back("Clear Player Prefs", [this] {
        engine::PlayerPrefs::DeleteAll();
        ShowMessage("Please restart the app!");
    });
    // Read on every refill, so a changed setting affects the list at the next scene change, not
    // the buttons already shown.
    if (CustomDebug::GetDebugSettings().isWebServiceDebugActive) {
        list.emplace_back("Save Player Stats", [] { PlayerStatsData::Instance().AddGold(300, ""); }, lightRed);
        list.emplace_back("Save All", [] { Pellwick::Save::SaveSystem::SaveAll(true); }, lightRed);
        list.emplace_back("Load All", [] {
            Pellwick::Save::SaveSystem::LoadOnlineSave(PlayerStatsData::Instance().GetUUID());
        }, lightRed);
        list.emplace_back("Fake UUID", [] {
            // The test player's identifier is a setting, never one built into the program.
            std::string id = engine::Settings::GetString("debug.fakeUuid", "");
            // 36 is the length of a UUID in text form with its hyphens. An unset setting yields an
            // empty string and is turned away here too, leaving the player's identifier untouched.
            if (id.size() != 36) {
                engine::Log::Error("debug: the setting debug.fakeUuid holds no 36-character identifier");
                return;
            }
            PlayerStatsData::Instance().SetUUID(id);
            PlayerStatsData::Instance().Save(true);
        }, lightRed);
    }
    list.emplace_back("Load Day 1 End Save", [this] { LoadSaveFromPreset("save_day1_end"); }, lightRed);
    list.emplace_back("Load Day 2 End Save", [this] { LoadSaveFromPreset("save_day2_end"); }, lightRed);
}

void DebugController::AddMapActions() {
    auto& list = buttonsInSceneMap;
    list.emplace_back("Add Star", [] {
        PlayerStatsData::Instance().IncrementStarCount("DebugController");
        SaveAndRefresh();
    }, lightRed);
    list.emplace_back("Init Localization", [] { Localization::LocalizationManager::InitLanguage(); });
    list.emplace_back("Reset Game Time", [this] { ResetTimeScale(); }, lightBrown);
    // Multiplies the scale in force when pressed, so repeated presses compound: 1, 2, 4. A paused
    // scale of 0 stays 0.
    list.emplace_back("Speed Up Game Time", [this] { EditTimeScale(engine::Time::timeScale * 2); }, lightBrown);
    list.emplace_back("Slow Down Game Time", [this] { EditTimeScale(engine::Time::timeScale * 0.5f); }, lightBrown);
    list.emplace_back("ShowDailyRewards", [] {
        if (auto* popups = Popups::PopupController::Instance())
            popups->ShowPopupOver(Popups::PopupType::PopupDailyRewards, {std::any(1)});
    });
    list.emplace_back("Start Tut", [] {
        if (auto* tutorials = Tutorials::TutorialManager::Instance()) tutorials->StartTutorial(Tutorials::TutorialName::TaskTablet2);
    });
    // Builds one click handler per ingredient. The type is captured by value because the handler
    // runs long after this method has returned.
    auto ingredient = [](CookbookController::IngredientType type) {
        return [type] {
            if (auto* cookbook = CookbookController::Instance()) cookbook->AddIngredients(type, 50, "DebugController");
        };
    };
    list.emplace_back("Add Strawberry", ingredient(CookbookController::IngredientType::Strawberry), lightBlue);
    list.emplace_back("Add Hazelnut", ingredient(CookbookController::IngredientType::Hazelnut), lightBlue);
    list.emplace_back("Add Chocolate", ingredient(CookbookController::IngredientType::Chocolate), lightBlue);
    list.emplace_back("Unlock Recipe", [] {
        if (auto* cookbook = CookbookController::Instance())
            cookbook->UnlockRecipe(CookbookController::CollectionType::DoMeAFlavor,
                                   CookbookController::RecipeType::ChocolateCake, false);
    }, lightBlue);
    list.emplace_back("Unlock Collection", [] {
        if (auto* cookbook = CookbookController::Instance())
            cookbook->UnlockCollection(CookbookController::CollectionType::DoMeAFlavor);
    }, lightBlue);
    list.emplace_back("Speak", [] {
        auto* zado = TaskActions::CharacterOnMap(CharacterType::Zado);
        // Does nothing if the character isn't on the map or has no speech controller.
        if (auto* speech = zado ? CharacterSpeechController::Of(*zado) : nullptr)
            speech->SayLaterInGame("Lorem ipsum dolor sit amet.", 3);
    });
    list.emplace_back("Show Reward Pop", [] {
        auto* popups = Popups::PopupController::Instance();
        if (!popups) return;
        // Fallback origin for the popup when there is no map HUD or it has no star text.
        engine::Vector3 from{0, 0, 0};
        if (auto* hud = MapHudLink::Get(); hud && hud->StarsText()) from = hud->StarsText()->transform()->position();
        std::vector<Reward> rewards{{ConsumableType::gold, 100}, {ConsumableType::life, 5}};
        // std::any hands a value back only as its exact stored type, so changing the type of
        // rewards or from also changes what the popup has to ask for.
        popups->ShowPopupOver(Popups::PopupType::PopupReward, {std::any(rewards), std::any(from)});
    });
    list.emplace_back("Add Life", [] {
        PlayerStatsData::Instance().AddLives(1);
        SaveAndRefresh();
    });
    list.emplace_back("Remove Life", [] {
        PlayerStatsData::Instance().AddLives(-1);
        SaveAndRefresh();
    });
    list.emplace_back("Add 100 gold", [] {
        PlayerStatsData::Instance().AddGold(100, "DebugController");
        SaveAndRefresh();
    });
    list.emplace_back("Remove 100 gold", [] {
        PlayerStatsData::Instance().AddGold(-100, "DebugController");
        SaveAndRefresh();
    });
    list.emplace_back("Show dialogue", [] {
        using TaskActions::CharacterInAction;
        auto* popups = Popups::PopupController::Instance();
        if (!popups) return;
        std::vector<CharacterInAction> left{{CharacterType::Zado, false}};
        std::vector<CharacterInAction> right{{CharacterType::Sheepie, false}, {CharacterType::Phillipe, false}};
        popups->ShowPopupOver(Popups::PopupType::PopupDialogue, {std::any(left), std::any(right)});
    });
}

// Call after AddMapActions: the last entry goes into the map's list and would otherwise come first
// there.
void DebugController::AddGameActions() {
    auto& list = buttonsInSceneGame;
    list.emplace_back("Win", [this] { WinGame(); }, lightRed);
    list.emplace_back("Give me Chakra", [] {
        // The stone is searched for on each press, since this list is filled in every scene,
        // including those without one.
        if (auto* stone = engine::FindObjectOfType<ChakraStone>()) stone->chakraIncreaseAmount += 20;
    });
    auto convert = [](WBallType type) {
        return [type] {
            if (auto* boosters = engine::FindObjectOfType<GameLogic::BoosterManager>())
                boosters->ConvertRandomBallToBooster(type, false, {});
        };
    };
    list.emplace_back("Give me rainbow", convert(WBallType::ball_rainbow));
    list.emplace_back("Give me mist", convert(WBallType::ball_color_mist));
    list.emplace_back("Reset Game Time", [this] { ResetTimeScale(); }, lightBrown);
    list.emplace_back("Speed Up Game Time", [this] { EditTimeScale(engine::Time::timeScale * 2); }, lightBrown);
    list.emplace_back("Slow Down Game Time", [this] { EditTimeScale(engine::Time::timeScale * 0.5f); }, lightBrown);
    list.emplace_back("Reverse", [] { WRechainer::HandleSpecialBehaviour_Editor(WBallType::red_reverse); });
    list.emplace_back("Slow", [] { WRechainer::HandleSpecialBehaviour_Editor(WBallType::red_slow); });
    list.emplace_back("Stop", [] { WRechainer::HandleSpecialBehaviour_Editor(WBallType::red_stop); });
    list.emplace_back("Plus 5", [] { WRechainer::HandleSpecialBehaviour_Editor(WBallType::red_plus5); });
    list.emplace_back("Create Fire Ball", [] {
        if (auto* combos = engine::FindObjectOfType<GameLogic::ComboManager>()) combos->CreateFireBall();
    });
    // Same by-value capture as convert above, here for boosters that are activated directly.
    auto booster = [](GameLogic::Booster which) {
        return [which] {
            if (auto* boosters = engine::FindObjectOfType<GameLogic::BoosterManager>()) boosters->ActivateBooster(which, false);
        };
    };
    // Labels and enum names differ: the Lightning button activates Smasher, the Thunder button
    // Thunderbolt.
    list.emplace_back("Create Lightning", booster(GameLogic::Booster::Smasher));
    list.emplace_back("Create Thunder", booster(GameLogic::Booster::Thunderbolt));
    list.emplace_back("Create Bomb Ball", booster(GameLogic::Booster::Bomb));
    list.emplace_back("Create Color Bomb", [] {
        if (auto* combos = engine::FindObjectOfType<GameLogic::ComboManager>()) combos->CreateColorBomb();
    });
    list.emplace_back("Init Localization", [] { Localization::LocalizationManager::InitLanguage(); });
    // The level scene's builder makes this one, and it lands at the end of the map's list.
    buttonsInSceneMap.emplace_back("Add 1000 gold", [] {
        PlayerStatsData::Instance().AddGold(1000, "DebugController");
        PlayerStatsData::Instance().Save(true);
    });
}

}  // namespace Tansy::Debugs
