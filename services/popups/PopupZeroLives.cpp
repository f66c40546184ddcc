/*
 * Mirrors PlayerStatsData in the popup's texts and sells the refill. OnInitialized writes the
 * first values and starts Countdown, which reads the player's record again on each pass until the
 * lives are full, then hands over to ShowFull and ends. RefillLives runs from the button,
 * independently of that loop, and reads the record afresh instead of relying on livesAmmount.
 */
#include "services/popups/PopupZeroLives.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/MapHudLink.h"
#include "foundation/scenes/SceneController.h"

namespace Tansy {


namespace {
using Localization::LocalizationManager;
}

std::string PopupZeroLives::CountdownText(int minutes, int seconds) {
    return LocalizationManager::Get("lives_more_in") + std::to_string(minutes) + "m:" + std::to_string(seconds) + "s";
}

void PopupZeroLives::OnInitialized(const Popups::PopupParams& param) {
    Popup::OnInitialized(param);
    livesAmmount = PlayerStatsData::Instance().GetLivesCount();
    if (livesCount) livesCount->text = std::to_string(livesAmmount);
    if (priceText) priceText->text = std::to_string(priceInGold);
    if (refillLivesButton) {
        // The refill is offered only at 0 lives; Countdown repeats this test, so the button goes
        // away once a life has come back.
        refillLivesButton->gameObject()->SetActive(livesAmmount == 0);
        refillLivesButton->onClick.AddListener([this] { RefillLives(); });
    }
    StartRoutine(Countdown());
}

// Final state of the display: both places in Countdown that call this end the routine straight
// after, so the loop does not show the count again.
void PopupZeroLives::ShowFull() {
    if (livesStatusText) livesStatusText->text = LocalizationManager::Get("lives_full");
    if (livesCount) livesCount->gameObject()->SetActive(false);
    if (titleText) titleText->text = LocalizationManager::Get("lives_send_title");
    if (refillLivesButton) refillLivesButton->gameObject()->SetActive(false);
}

engine::Routine PopupZeroLives::Countdown() {
    auto& player = PlayerStatsData::Instance();
    // True from the maximum upwards: with a maximum of 5, both 5 and 6 lives skip the countdown.
    if (player.GetLivesCount() > PlayerStatsData::maximumLives - 1) {
        ShowFull();
        co_return;
    }
    while (true) {
        TimeSpan left = player.TimeUntilNextLife();
        if (livesStatusText) livesStatusText->text = CountdownText(left.Minutes(), left.Seconds());
        livesAmmount = player.GetLivesCount();
        if (livesCount) {
            livesCount->gameObject()->SetActive(true);
            livesCount->text = std::to_string(livesAmmount);
        }
        if (titleText) titleText->text = LocalizationManager::Get("lives_refill_title");
        if (refillLivesButton) refillLivesButton->gameObject()->SetActive(livesAmmount == 0);
        // Both must hold: no waiting time left and the lives at the maximum. Until then the loop
        // keeps refreshing the texts.
        if (player.TimeUntilNextLife() == TimeSpan::Zero() && player.GetLivesCount() == PlayerStatsData::maximumLives) {
            ShowFull();
            co_return;
        }
        // Real time, so the countdown does not depend on the game's time scale.
        co_await engine::Wait::Realtime(1.0);
    }
}

void PopupZeroLives::RefillLives() {
    auto& player = PlayerStatsData::Instance();
    // At the default price of 900, exactly 900 gold passes (900 - 900 = 0), while 899 gives -1 and
    // opens the shop. This popup stays open in that case.
    if (player.GetGoldAmount() - priceInGold < 0) {
        if (auto* popups = Popups::PopupController::Instance()) popups->ShowPopupOver(Popups::PopupType::PopupShop);
        return;
    }
    // With a maximum of 5 and 2 lives this is 3. At 0 or less nothing is added or charged and the
    // popup just closes.
    const int missing = PlayerStatsData::maximumLives - player.GetLivesCount();
    if (missing > 0) {
        // Lives come before gold, so a failed AddLives returns before any charge.
        if (!player.AddLives(missing)) {
            engine::Log::Error("PopupZeroLives: {} lives could not be added; no coins were taken", missing);
            return;
        }
        // Saves the record with the lives just added.
        player.AddGold(-priceInGold, kRefillPlace);
        player.Save(true);
        if (SceneController::isSceneMap()) MapHudLink::UpdateCollectables();
    }
    Close();
}

}  // namespace Tansy
