#pragma once
// The map's head-up display: the top bar with lives (and the time to the next life), coins and stars, and
// the bottom bar with the tablet, play, cookbook and shop buttons. It opens the popups behind its buttons,
// hides its bars during story tasks and for popups that ask for it, and is the target other code refreshes
// after changing the player record (through the foundation's map HUD link).

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/popups/Popup.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "foundation/time/TimeSpan.h"
#include "foundation/widgets/AnimationBridges.h"

namespace Tansy {

class MapHUD : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<MapHUD>, public IMapHud {
public:
    static inline int currentLevel = 1;
    // The last level there is; the play button answers "coming soon" beyond it.
    static constexpr int kLastLevel = 80;

    engine::Ref<engine::GameObject> newTaskIndicator;
    engine::Ref<engine::GameObject> cookbookIndicator;
    engine::Ref<engine::Button> tabletButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> cookbookButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> livesButton;
    engine::Ref<engine::CanvasScaler> Scaler;
    engine::Ref<engine::Text> livesText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> starsText;
    engine::Ref<engine::Button> starsHudButton;
    engine::Ref<engine::Text> livesTimer;
    engine::Ref<engine::Text> currentLevelNumber;
    engine::Ref<engine::GameObject> nightOverlay;
    engine::Ref<engine::RectTransform> speechBubbleSafeArea;
    engine::Ref<ButtonVisibility> playButtonVisibility;
    engine::Ref<engine::Animation> topHudAnimation;
    engine::Ref<engine::Animation> bottomHudAnimation;
    bool topHudHidden = false;
    bool bottomHudHidden = false;
    engine::Ref<engine::GameObject> moreLivesIndicator;
    int cookbookFirstShown = 3;
    int lives = 0;

    template <class V>
    void Fields(V& v) {
        v("newTaskIndicator", newTaskIndicator);
        v("cookbookIndicator", cookbookIndicator);
        v("tabletButton", tabletButton);
        v("playButton", playButton);
        v("cookbookButton", cookbookButton);
        v("shopButton", shopButton);
        v("settingsButton", settingsButton);
        v("livesButton", livesButton);
        v("Scaler", Scaler);
        v("livesText", livesText);
        v("goldText", goldText);
        v("starsText", starsText);
        v("starsHudButton", starsHudButton);
        v("livesTimer", livesTimer);
        v("currentLevelNumber", currentLevelNumber);
        v("nightOverlay", nightOverlay);
        v("speechBubbleSafeArea", speechBubbleSafeArea);
        v("playButtonVisibility", playButtonVisibility);
        v("topHudAnimation", topHudAnimation);
        v("bottomHudAnimation", bottomHudAnimation);
        v("moreLivesIndicator", moreLivesIndicator);
        v("cookbookFirstShown", cookbookFirstShown);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // IMapHud
    void UpdateCollectables() override;
    engine::Text* GoldText() const override { return goldText.Get(); }
    engine::Text* LivesText() const override { return livesText.Get(); }
    engine::Text* StarsText() const override { return starsText.Get(); }
    engine::Text* CurrentLevelNumberText() const override { return currentLevelNumber.Get(); }
    void SetCookbookBadge(bool shown) override;
    ButtonVisibility* PlayButtonVisibility() const override { return playButtonVisibility.Get(); }

    void SetTopHudIsActive(bool newState, bool toForce);
    void SetBottomHudIsActive(bool newState, bool toForce);
    void OnTaskStart();
    void OnTaskEnd();
    void EnableNightOverlay();
    void DisableNightOverlay();
    void ShowZeroLivesPopup();
    void ShowMapSettingsPopup();
    // Draws the star counter above the popups (the tablet's star flight starts there) or puts it back.
    void RaiseStarsCounter(bool raised);
    // A new-task card has landed on the tablet button.
    void ShakeTabletIcon();
    // Above the popups' canvas.
    static constexpr int kRaisedCounterOrder = 60;

    // The buttons.
    void OnTabletButton();
    void OnPlayButton();
    void OnStarsButton();
    void OnCookbookButton();
    void OnShopButton();

    // "FULL", or the minutes and seconds to the next life.
    static std::string LifeTimerText(int shownLives, TimeSpan toNextLife);

private:
    engine::Routine UpdateLifeTimer();
    void HandleMapHUDOnPopupShow(bool hidesTopHUD, bool hidesBottomHUD);
    void HandleMapHUDOnPopupHide(Popups::Popup* popup);
    static void SetBar(bool newState, bool toForce, bool& hidden, engine::Animation* animation, const char* show,
                       const char* hide);

    engine::Connection popupInit_, popupHide_;
};

}  // namespace Tansy
