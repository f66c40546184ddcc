/*
 * Keeps the map's counters, life timer, buttons and two sliding bars in step with the player's
 * data, tasks and popups. Buttons are bound once in Start and mostly open popups. Popup signals
 * and task events all reach the bars through SetBar, which remembers whether each bar is hidden
 * and ignores unforced changes during a task. A once-a-second routine refreshes the counters when
 * the number of lives has changed.
 */
#include "home/hud/MapHUD.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TaskProgressSave.h"
#include "home/MapLinks.h"

namespace Tansy {

using Popups::PopupController;
using Popups::PopupType;

namespace {
PopupController* Controller() { return PopupController::Instance(); }
}  // namespace

void MapHUD::Awake() {
    MapHudLink::Set(this);
    auto& player = PlayerStatsData::Instance();
    // With no lives left, currentLevel keeps the value it had.
    if (player.GetLivesCount() > 0) currentLevel = player.GetCompletedLevelsCount() + 1;
    if (TaskProgressSave::Instance().GetTotalTasksCompleted() < cookbookFirstShown && cookbookButton)
        cookbookButton->gameObject()->SetActive(false);
}

void MapHUD::OnEnable() {
    // The handlers capture this, so OnDisable must drop both connections, or popups would go on
    // moving the bars of a disabled HUD.
    popupInit_ = PopupController::OnPopupInit.Connect([this](bool top, bool bottom) { HandleMapHUDOnPopupShow(top, bottom); });
    popupHide_ = PopupController::OnPopupHide.Connect([this](Popups::Popup* p) { HandleMapHUDOnPopupHide(p); });
}

void MapHUD::OnDisable() {
    popupInit_.Disconnect();
    popupHide_.Disconnect();
}

void MapHUD::OnDestroy() { MapHudLink::Unset(this); }

void MapHUD::Start() {
    if (newTaskIndicator) newTaskIndicator->SetActive(MapTaskLink::NewTasksAvailable());
    // Fills the cached lives count before the timer routine compares against it.
    UpdateCollectables();
    StartRoutine(UpdateLifeTimer());
    auto bind = [this](engine::Ref<engine::Button>& button, void (MapHUD::*action)()) {
        // A button that is not set is skipped. The action is copied into the listener because the
        // parameter is gone by the time of a click.
        if (button) button->onClick.AddListener([this, action] { (this->*action)(); });
    };
    bind(tabletButton, &MapHUD::OnTabletButton);
    bind(playButton, &MapHUD::OnPlayButton);
    bind(starsHudButton, &MapHUD::OnStarsButton);
    bind(cookbookButton, &MapHUD::OnCookbookButton);
    bind(shopButton, &MapHUD::OnShopButton);
    bind(settingsButton, &MapHUD::ShowMapSettingsPopup);
    bind(livesButton, &MapHUD::ShowZeroLivesPopup);
}

void MapHUD::UpdateCollectables() {
    auto& player = PlayerStatsData::Instance();
    lives = player.GetLivesCount();
    // The number shown is the level after the last completed one: 11 completed shows 12.
    const int level = player.GetCompletedLevelsCount() + 1;
    if (currentLevelNumber) currentLevelNumber->text = std::to_string(level);
    if (livesText) livesText->text = std::to_string(lives);
    if (goldText) goldText->text = std::to_string(player.GetGoldAmount());
    if (starsText) starsText->text = std::to_string(player.GetStarsCount());
    if (moreLivesIndicator) moreLivesIndicator->SetActive(lives == 0);
}

void MapHUD::SetCookbookBadge(bool shown) {
    if (cookbookIndicator) cookbookIndicator->SetActive(shown);
}

std::string MapHUD::LifeTimerText(int shownLives, TimeSpan toNextLife) {
    if (shownLives >= PlayerStatsData::maximumLives) return "FULL";
    // Both parts are padded to two digits, so 9 minutes 5 seconds reads "09:05".
    return fmt::format("{:02}:{:02}", toNextLife.Minutes(), toNextLife.Seconds());
}

engine::Routine MapHUD::UpdateLifeTimer() {
    // Runs for as long as the map stands: lives spent after they were full start the clock again, and a
    // life that comes back below full shows at once.
    while (true) {
        auto& player = PlayerStatsData::Instance();
        // Refreshing first updates the cached lives, so the timer text below is chosen from the
        // current count.
        if (player.GetLivesCount() != lives) UpdateCollectables();
        if (livesTimer) livesTimer->text = LifeTimerText(lives, player.TimeUntilNextLife());
        co_await engine::Wait::Seconds(1);
    }
}

void MapHUD::OnTabletButton() {
    Controller()->ShowPopupLater(PopupType::PopupTaskTablet, {true});
    if (newTaskIndicator) newTaskIndicator->SetActive(false);
}

void MapHUD::OnPlayButton() {
    auto& player = PlayerStatsData::Instance();
    // The order decides which popup wins: past the last level the coming-soon popup shows even
    // with no lives, and a lack of lives comes before the first story day.
    if (player.GetNextLevelToPlay() > kLastLevel) {
        Controller()->ShowPopupLater(PopupType::PopupComingSoon);
    } else if (player.GetLivesCount() == 0) {
        Controller()->ShowPopupLater(PopupType::PopupZeroLives);
    } else if (MapTaskLink::Get() && MapTaskLink::Get()->HasDay() && TaskProgressSave::Instance().GetCurrentDay() == 0) {
        // The story's first day is played on the tablet before any level (when the story has one).
        Controller()->ShowPopupLater(PopupType::PopupTaskTablet, {true});
    } else {
        // The characters' data is saved before the play popup opens; the other branches leave it
        // alone.
        if (auto* characters = MapCharactersLink::Get()) characters->SaveCharactersData();
        currentLevel = player.GetNextLevelToPlay();
        Controller()->ShowPopupOver(PopupType::PopupPlay);
    }
}

void MapHUD::OnStarsButton() { Controller()->ShowPopupOver(PopupType::PopupHowToPlay); }

void MapHUD::OnCookbookButton() {
    // Does nothing while the controller already has a cookbook popup, so repeated taps don't stack
    // copies.
    if (!Controller()->GetPopup(PopupType::PopupCookbook)) Controller()->ShowPopupOver(PopupType::PopupCookbook);
}

void MapHUD::OnShopButton() { Controller()->ShowPopupOver(PopupType::PopupShop); }
void MapHUD::ShowZeroLivesPopup() { Controller()->ShowPopupOver(PopupType::PopupZeroLives); }
void MapHUD::ShowMapSettingsPopup() { Controller()->ShowPopupOver(PopupType::PopupSettings); }
void MapHUD::RaiseStarsCounter(bool raised) {
    // Without a stars button the bare text is raised instead; with neither, nothing happens.
    engine::GameObject* counter = starsHudButton ? starsHudButton->gameObject() : (starsText ? starsText->gameObject() : nullptr);
    if (!counter) return;
    auto* canvas = counter->GetComponent<engine::Canvas>();
    if (!canvas) {
        // Lowering a counter that was never raised needs no canvas, so none is added. Once added,
        // the canvas stays and only its sorting is switched.
        if (!raised) return;
        canvas = counter->AddComponent<engine::Canvas>();
    }
    canvas->overrideSorting = raised;
    canvas->sortingOrder = raised ? kRaisedCounterOrder : 0;
}

void MapHUD::ShakeTabletIcon() {
    if (bottomHudAnimation) bottomHudAnimation->Play("ShakeTabletIcon");
}

void MapHUD::EnableNightOverlay() {
    if (nightOverlay) nightOverlay->SetActive(true);
}
void MapHUD::DisableNightOverlay() {
    if (nightOverlay) nightOverlay->SetActive(false);
}

void MapHUD::SetBar(bool newState, bool toForce, bool& hidden, engine::Animation* animation, const char* show,
                    const char* hide) {
    // During a task an unforced request is dropped, not queued: the bar keeps its state and the
    // caller has to ask again later.
    if (MapTaskLink::TaskInProgress() && !toForce) return;
    // A clip plays only on a real change, so asking twice for the same state doesn't restart the
    // slide. The flag changes even without an animation, which keeps later requests consistent.
    if (newState && hidden) {
        if (animation) animation->Play(show);
        hidden = false;
    } else if (!newState && !hidden) {
        if (animation) animation->Play(hide);
        hidden = true;
    }
}

void MapHUD::SetTopHudIsActive(bool newState, bool toForce) {
    SetBar(newState, toForce, topHudHidden, topHudAnimation.Get(), "ShowTopHUD", "HideTopHUD");
}

void MapHUD::SetBottomHudIsActive(bool newState, bool toForce) {
    SetBar(newState, toForce, bottomHudHidden, bottomHudAnimation.Get(), "ShowBottomHUD", "HideBottomHUD");
}

void MapHUD::OnTaskStart() {
    if (newTaskIndicator) newTaskIndicator->SetActive(false);
    // Both requests are unforced, so the bars slide away only if MapTaskLink does not yet report a
    // task in progress.
    SetBottomHudIsActive(false, false);
    SetTopHudIsActive(false, false);
}

void MapHUD::OnTaskEnd() {
    if (newTaskIndicator) newTaskIndicator->SetActive(MapTaskLink::NewTasksAvailable());
    // Also unforced: the bars return only once the task no longer counts as in progress.
    SetBottomHudIsActive(true, false);
    SetTopHudIsActive(true, false);
}

void MapHUD::HandleMapHUDOnPopupShow(bool hidesTopHUD, bool hidesBottomHUD) {
    // The flags say what the popup hides, while the setters take what should be visible, hence the
    // negation.
    SetTopHudIsActive(!hidesTopHUD, false);
    SetBottomHudIsActive(!hidesBottomHUD, false);
}

void MapHUD::HandleMapHUDOnPopupHide(Popups::Popup*) {
    auto* popups = Controller();
    if (!popups) return;
    for (auto& open : popups->activePopups) {
        // A popup on its way out may still be listed, so it is passed over. The first one that
        // remains open decides both bars, and the rest are not consulted.
        if (!open || open->isClosing) continue;
        SetTopHudIsActive(!open->hidesTopHUD, false);
        SetBottomHudIsActive(!open->hidesBottomHUD, false);
        return;
    }
    // With no popup open but one still pending, the bars stay as they are, which avoids sliding
    // them in just before the next popup may hide them again.
    if (popups->PendingPopupsCount() == 0) {
        SetTopHudIsActive(true, false);
        SetBottomHudIsActive(true, false);
    }
}

}  // namespace Tansy
