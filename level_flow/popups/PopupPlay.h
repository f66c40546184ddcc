#pragma once
// The popup before every level, and the retry screen inside a level after a loss or a quit: it previews
// the next level's goal, offers the pre-level boosters and the level's ingredient, and starts the level
// (a life, the "LevelStarted" event, fresh level counters, the level scene). PopupPlayNoStars is the
// reduced start the task tablet opens during the onboarding: only the next level, no boosters.

#include <memory>
#include <string>
#include <vector>

#include "chain/WBallType.h"
#include "chain/WLevel.h"
#include "engine/Engine.h"
#include "foundation/player/Booster.h"
#include "foundation/popups/Popup.h"
#include "foundation/records/TutorialName.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Tansy::Popups {

using Tutorials::TutorialName;

class PopupPlay : public Popup {
public:
    struct BoosterOption {
        GameLogic::Booster booster = GameLogic::Booster::Bomb;
        engine::Ref<engine::Button> boosterButton;
        engine::Ref<engine::Image> boosterIconImage;
        engine::Ref<engine::GameObject> countParent;
        engine::Ref<engine::Text> countText;
        engine::Ref<engine::GameObject> checkmark;
        engine::Ref<engine::GameObject> lockk;
        bool activated = false;

        template <class V>
        void Fields(V& v) {
            v("booster", booster);
            v("boosterButton", boosterButton);
            v("boosterIconImage", boosterIconImage);
            v("countParent", countParent);
            v("countText", countText);
            v("checkmark", checkmark);
            v("lockk", lockk);
        }
    };

    std::vector<BoosterOption> boosterOptions;
    engine::Ref<engine::Text> poupTitle;
    engine::Ref<engine::Text> playText;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> quitButton;
    engine::Ref<engine::Button> cancelButton;
    std::string requirementIcon;  // template: an image with a "Count" text
    engine::Ref<engine::GameObject> fillLevelType;
    engine::Ref<engine::GameObject> timeLevelType;
    engine::Ref<engine::Text> timeLevelTypeTime;
    engine::Ref<engine::GameObject> collectLevelType;
    // Requirement pictures by ball type: orange, yellow, blue, green, red, purple, strawberry, hazelnut,
    // chocolate, blackberry, walnut.
    std::vector<engine::Sprite> requirementIcons;
    std::shared_ptr<WLevel> currentLevel;
    engine::Ref<engine::GameObject> ingIcon;
    TutorialName tutorialToStart = TutorialName::Inactive;
    std::string textContent = "This is a generic placeholder. Something is broken. :(";
    bool shouldRemainBlocked = false;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("boosterOptions", boosterOptions);
        v("poupTitle", poupTitle);
        v("playText", playText);
        v("playButton", playButton);
        v("quitButton", quitButton);
        v("cancelButton", cancelButton);
        v("requirementIcon", requirementIcon);
        v("fillLevelType", fillLevelType);
        v("timeLevelType", timeLevelType);
        v("timeLevelTypeTime", timeLevelTypeTime);
        v("collectLevelType", collectLevelType);
        v("requirementIcons", requirementIcons);
    }

    // [0] bool: the fader's tap and the cancel button are offered exactly when true; [1] text: the play
    // button's caption (default: the localised "play").
    void OnInitialized(const PopupParams& param) override;
    void OnShow(const PopupParams& param) override;
    void OnDestroy() override;
    void ActionAfterClose() override;
    void ActionAfterOpen() override;
    void FaderPressedOnAction() override;

    // The goal preview of a level: the jar, the clock with its limit, or the icons of what to collect.
    void ShowGoal(const WLevel* level);
    void SetupPreLevelBoosters();
    void SetupIngredientIcons(LevelType levelType);
    engine::Sprite SetRequirementIcon(WBallType ballType) const;
    void CheckBooster(GameLogic::Booster boosterType, TutorialName tutorialName);
    void CheckPreLevelBooster(TutorialName tutorialName, GameLogic::Booster boosterType);
    void ActivatePreLevelBooster(int index);
    void OnBoosterAmountChanged(GameLogic::Booster booster, int newAmount);
    void Retry();
    void Cancel();

    BoosterOption* Option(GameLogic::Booster booster);
    // Time limit text, "{0:00}:{1:00}" of minutes and seconds.
    static std::string TimeLimitText(float seconds);

private:
    engine::GameObject* AddRequirementIcon(const engine::Sprite& sprite, const std::string& count);
    int nextLevel_ = 1;
    bool faderCloses_ = true;
    engine::Connection boosterChanged_;
};

class PopupPlayNoStars : public Popup {
public:
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> xButton;
    engine::Ref<engine::Button> cancelButton;
    bool shouldRemainBlocked = false;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("playButton", playButton);
        v("xButton", xButton);
        v("cancelButton", cancelButton);
    }

    void OnInitialized(const PopupParams& param) override;
    void Play();
    void ActionAfterClose() override;
    void ActionAfterOpen() override;
};

// The level start both popups share; false (and the lives popup) when the player has no life.
bool StartLevel(int level, const WLevel* levelData);

}  // namespace Tansy::Popups
