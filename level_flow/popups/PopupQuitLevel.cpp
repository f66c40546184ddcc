/*
 * Holds the level pause while the player chooses between playing on and quitting. Playing on
 * releases the hold at once. Quitting records the level as not won, sets hasQuit and closes, and
 * ActionAfterClose then opens the retry screen before the hold is released.
 */
#include "level_flow/popups/PopupQuitLevel.h"

#include "engine/ui/Button.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/LevelPause.h"
#include "level_flow/LevelResults.h"
#include "level_flow/WEndLevel.h"

namespace Tansy::Popups {

void PopupQuitLevel::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    LevelPause::Hold(this);
    if (continueButton) continueButton->onClick.AddListener([this] { PlayGame(true); });
    if (quitButton) quitButton->onClick.AddListener([this] { QuitGame(); });
}

void PopupQuitLevel::PlayGame(bool toClose) {
    if (hasQuit) return;
    LevelPause::Release(this);
    if (toClose) Close();
}

void PopupQuitLevel::QuitGame() {
    // The flag is set before the log call, so a second tap on quit cannot record the same loss
    // twice.
    if (hasQuit || isClosing) return;
    hasQuit = true;
    LevelFlow::LogLevelPlayed(PlayerStatsData::Instance().GetNextLevelToPlay(), false, 0, WEndLevel::coinsSpentInLevel,
                              WEndLevel::rewindCount, WEndLevel::boostersUsedInLevel);
    Close();
}

void PopupQuitLevel::FaderPressedOnAction() { PlayGame(false); }

void PopupQuitLevel::ActionAfterClose() {
    if (hasQuit) {
        hasQuit = false;
        // The retry screen takes over the pause before this popup lets go of it.
        if (auto* popups = PopupController::Instance())
            popups->ShowPopupOver(PopupType::PopupPlay, {std::any(), Localization::LocalizationManager::Get("retry")});
    }
    LevelPause::Release(this);
}

void PopupQuitLevel::OnDestroy() {
    // Covers a popup destroyed before ActionAfterClose ran; the check skips a hold that is already
    // released.
    if (LevelPause::IsHeldBy(this)) LevelPause::Release(this);
}

}  // namespace Tansy::Popups
