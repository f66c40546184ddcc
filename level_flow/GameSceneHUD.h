#pragma once
// The level's head-up display: the level clock the end rules read (counting up, or down to the end of a
// timed level), the level number, the coin and star counters, the goal widget of the level type (a jar
// filling while balls still enter, an hourglass, or requirement counters that turn into checkmarks), the
// in-level booster bar, the small settings menu, and during a win's bonus the flying coin labels and the
// skip button.

#include <string>
#include <vector>

#include "chain/WBallType.h"
#include "chain/WChainEffects.h"
#include "chain/WLevelServices.h"
#include "engine/Engine.h"
#include "foundation/player/Booster.h"
#include "level_flow/LevelHudLink.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;
class Toggle;
}  // namespace engine

// One goal counter: a ball kind, its picture and the number still wanted (a checkmark once done).
class HudRequirementItem : public engine::Component {
public:
    WBallType requirementType = WBallType::any;
    int requiredAmmount = 0;
    engine::Ref<engine::Image> requirementIcon;
    engine::Ref<engine::Text> ammountText;
    engine::Ref<engine::GameObject> greenCheckmark;
    engine::Ref<engine::Animator> iconAnimation;  // "HudLeftIcon_set" and "HudLeftIcon_decrement"

    template <class V>
    void Fields(V& v) {
        v("requirementIcon", requirementIcon);
        v("ammountText", ammountText);
        v("greenCheckmark", greenCheckmark);
        v("iconAnimation", iconAnimation);
    }
    void PlayIconAnimation(const std::string& clip);
    void Set(WBallType type, int amount, const engine::Sprite& icon);
    void SetAmount(int amount);
    void SetRequirementDone();
};

// The jar of a clear-all level: fills in whole tenths, once a second, while balls still enter.
class MarblesProgressBar : public engine::Component {
public:
    float secondsToWait = 1;
    float barLowestPoint = -260;   // the fill's y when the jar is full
    float barHighestPoint = 35;    // and when it is empty
    engine::Ref<engine::RectTransform> barRoot;
    float timeForInsertingBalls = 0;
    float elapsedTime = 0;

    template <class V>
    void Fields(V& v) {
        v("secondsToWait", secondsToWait);
        v("barLowestPoint", barLowestPoint);
        v("barHighestPoint", barHighestPoint);
        v("barRoot", barRoot);
    }
    void StartCounting();
    void Update() override;
    // The paths stopped inserting balls: the jar shows full at once.
    void Stop();
    void ShowFill(float fill);
    // floor(elapsed / total x 10) / 10; full for a level without an insertion time.
    static float FillOf(float elapsed, float total);

private:
    engine::Routine Count();
    engine::RoutineHandle counting_;
    bool running_ = false;
};

// The hourglass of a timed level: the sand runs from the top bulb to the bottom one.
class HourGlassProgressBar : public engine::Component {
public:
    engine::Ref<engine::RectTransform> sandUp;
    engine::Ref<engine::RectTransform> sandDown;
    engine::Ref<engine::RectTransform> glass;

    template <class V>
    void Fields(V& v) {
        v("sandUp", sandUp);
        v("sandDown", sandDown);
        v("glass", glass);
    }
    void StartSandsOfTime();
    void ShowProgress(float p);

private:
    engine::Routine Sands();
};

class GameSceneHUD : public engine::Component,
                     public ILevelHud,
                     public IBonusHud,
                     public Tansy::LevelFlow::ILevelHudView {
public:
    struct BoosterOption {
        Tansy::GameLogic::Booster booster = Tansy::GameLogic::Booster::Smasher;
        engine::Ref<engine::Button> boosterButton;
        engine::Ref<engine::Image> boosterImage;
        engine::Sprite boosterIconSprite;
        engine::Ref<engine::Text> amountText;
        engine::Ref<engine::GameObject> infinityImage;

        template <class V>
        void Fields(V& v) {
            v("booster", booster);
            v("boosterButton", boosterButton);
            v("boosterImage", boosterImage);
            v("boosterIconSprite", boosterIconSprite);
            v("amountText", amountText);
            v("infinityImage", infinityImage);
        }
    };

    using GameSceneHUDEventHandler = engine::Event<>;
    static inline GameSceneHUDEventHandler OnGameUIShown;

    engine::Ref<engine::GameObject> hudLeft;
    engine::Ref<engine::GameObject> hudIngredientLeft;
    bool isShowingLevelDesc = false;
    engine::Ref<engine::GameObject> boosterBar;
    engine::Ref<engine::CanvasGroup> boosterCanvasGroup;
    engine::Sprite boosterLockSprite;
    std::vector<BoosterOption> boosterOptions;
    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::Text> levelTime;
    engine::Ref<engine::Button> CancelBoostersButton;
    engine::Ref<engine::GameObject> zadoMessageBox;
    engine::Ref<engine::Text> zadoMessageText;
    engine::Ref<engine::Animator> zadoAnimation;    // the goal bubble's "LevelDescription_in"
    engine::Ref<engine::GameObject> zadoIcons;      // the row of goal icons in the bubble
    engine::Ref<engine::Animator> hudAnimation;     // "GameUIStartState", "ShowGameUI"
    std::string requirementCounter;  // template of HudRequirementItem
    std::string jar;                 // template of MarblesProgressBar
    std::string hourglass;           // template of HourGlassProgressBar
    std::string scoreLabel;          // template of the rising award and combo labels
    std::vector<HudRequirementItem*> requiredItemsForLevel;
    // Icons by ball type: the coin, then red, green, blue, yellow, orange, purple, strawberry, chocolate,
    // hazelnut, blackberry, walnut.
    std::vector<engine::Sprite> reqIcons;
    float tempTimeInLevel = 0;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::GameObject> hudPanels;     // everything the bonus hides
    engine::Ref<engine::GameObject> goldHudGame;
    engine::Ref<engine::GameObject> starsHudGame;
    engine::Ref<engine::Text> goldHudGameText;
    engine::Ref<engine::Text> starsHudGameText;
    engine::Ref<engine::Button> skipBonusPartButton;
    engine::Ref<engine::Button> menuButton;
    engine::Ref<engine::GameObject> miniSettings;
    engine::Ref<engine::Button> miniQuitButton;
    engine::Ref<engine::Button> miniSettingsButton;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> sfxToggle;
    float currentAmount = 0;
    float maxAmount = 0;
    engine::Ref<MarblesProgressBar> progresBar;
    engine::Ref<HourGlassProgressBar> hourBar;
    bool miniSettingsOpen = false;
    std::vector<engine::Ref<engine::GameObject>> bonusLbls;
    float levelDescriptionSeconds = 1.6f;

    template <class V>
    void Fields(V& v) {
        v("hudLeft", hudLeft);
        v("hudIngredientLeft", hudIngredientLeft);
        v("boosterBar", boosterBar);
        v("boosterCanvasGroup", boosterCanvasGroup);
        v("boosterLockSprite", boosterLockSprite);
        v("boosterOptions", boosterOptions);
        v("levelNumber", levelNumber);
        v("levelTime", levelTime);
        v("CancelBoostersButton", CancelBoostersButton);
        v("zadoMessageBox", zadoMessageBox);
        v("zadoMessageText", zadoMessageText);
        v("zadoAnimation", zadoAnimation);
        v("zadoIcons", zadoIcons);
        v("hudAnimation", hudAnimation);
        v("requirementCounter", requirementCounter);
        v("jar", jar);
        v("hourglass", hourglass);
        v("scoreLabel", scoreLabel);
        v("reqIcons", reqIcons);
        v("canvasRect", canvasRect);
        v("hudPanels", hudPanels);
        v("goldHudGame", goldHudGame);
        v("starsHudGame", starsHudGame);
        v("goldHudGameText", goldHudGameText);
        v("starsHudGameText", starsHudGameText);
        v("skipBonusPartButton", skipBonusPartButton);
        v("menuButton", menuButton);
        v("miniSettings", miniSettings);
        v("miniQuitButton", miniQuitButton);
        v("miniSettingsButton", miniSettingsButton);
        v("musicToggle", musicToggle);
        v("sfxToggle", sfxToggle);
        v("levelDescriptionSeconds", levelDescriptionSeconds);
    }

    static GameSceneHUD* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- the clock and the goal ----
    float TempTimeInLevel() const override { return tempTimeInLevel; }
    void AddTimeInLevel(float seconds) override { tempTimeInLevel += seconds; }
    void SetBoosterButtonsInteractable(bool interactable) override;
    // Adds no score: shows the award's label (or its points when it has none) rising from the point.
    void IncreseScore(int points, engine::Vector3 position, const std::string& additionalStringForLabel,
                      engine::Color additionalTextColor, const std::string& fromWhere, int comboCounter) override;
    // A label that rises and fades over the level at a world point.
    void ShowScoreLabel(const std::string& text, engine::Vector3 worldPosition, engine::Color color);
    void ClearBoosterUnlockedTutorial() override;
    void OnStoppedInsertingBalls() override {
        if (progresBar) progresBar->Stop();
    }
    void UpdateHudRequirements(WBall& ball) override;
    void AddHudElement(WBall& ball);
    static std::string FloatSecondsToTimeFormat(float seconds);
    float FillLevelProgressBar() const;
    // The end of the HUD's show animation: raises OnGameUIShown once.
    void ShowGameUIFinished();
    // The opening of a collect level: the goal icons leave the bubble for their HUD counters.
    void SlideIconsIntoHud();

    // ---- the booster bar ----
    void SetupBoosterMenu();
    void OnBoosterAmountChanged(Tansy::GameLogic::Booster booster, int amount);
    void BoosterButtonClicked(Tansy::GameLogic::Booster boosterId);
    void ToggleBoosterHUD(bool state);
    BoosterOption* Option(Tansy::GameLogic::Booster booster);

    // ---- the small settings menu ----
    void ToggleMiniSettings(bool skipPause);
    void QuitGame();
    void ToggleSettings();
    void ToggleSFX(bool value);
    void ToggleMusic(bool value);
    void SetupAudioToggles();

    // ---- the bonus of a win ----
    void PlayHideGameUI(bool withDelay) override;
    void ShowSkipButton(bool show, std::function<void()> onClick) override;
    void ShowGoldCounter() override;
    void CreateBonusText(engine::Vector3 screenPosition, int points) override;
    void DestroyBonusLabels() override;
    void SetGoldText(int gold) override;
    int GoldAmount() const override;

    // ---- what the popups read ----
    engine::Sprite RequirementIconSprite(WBallType type) const override;
    void SetStarsText(int stars) override;
    static int RequirementIconIndex(WBallType type);

private:
    void SetHudRequirements();
    HudRequirementItem* AddCounter(WBallType type, int amount, engine::GameObject* parent);
    engine::Routine LevelDescription();
    engine::Routine FlyLabel(engine::Ref<engine::GameObject> label);
    engine::Routine FlyToCounter(engine::Ref<engine::GameObject> flyer, engine::Ref<HudRequirementItem> counter,
                                 int delta, float delay);
    engine::GameObject* MakeCollectionElement(WBallType type, engine::Vector3 worldPosition);
    // Keeps a new award label on the screen and clear of the live ones.
    void PlaceLabel(engine::GameObject* label);
    void PlayShowGameUI();
    engine::Routine ShowGameUIFallback(float seconds);
    engine::Routine SlideIcons();
    engine::Routine FlyIcon(engine::Ref<HudRequirementItem> icon, engine::Ref<HudRequirementItem> counter);
    // The goal icons shown in the bubble and the HUD counters they fly to.
    std::vector<std::pair<engine::Ref<HudRequirementItem>, engine::Ref<HudRequirementItem>>> tempIconsList;
    bool iconsSlid_ = false;
    bool showPlayed_ = false;
    static inline engine::Ref<GameSceneHUD> instance_;
    engine::Connection boosterChanged_;
    engine::Connection boosterBarToggled_;
    std::function<void()> skip_;
    bool shownUi_ = false;
};
