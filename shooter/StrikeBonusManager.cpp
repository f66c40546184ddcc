/*
 * Counts strikes from the destruction reports it subscribes to while enabled, and pays a bonus
 * when the count equals a record in WGameSettings. A landed shot starts a short timed check that
 * may set the count back to zero.
 */
#include "shooter/StrikeBonusManager.h"

#include "chain/WGameSettings.h"
#include "chain/WLevelServices.h"
#include "chain/WRechainer.h"
#include "foundation/localization/LocalizationManager.h"
#include "shooter/WLevelEffects.h"

namespace Tansy::GameLogic {

void StrikeBonusManager::OnEnable() {
    reports_ = WLevelEffects::OnBallsDestroyed.Connect([this](int kind, int, engine::Vector3 position) {
        auto* combos = WLevelServices::Combos();
        // Without a combo service, a removal counts as made outside a combo.
        if (kind == WRechainer::MATCH3 && (!combos || combos->ComboCounter() == 0)) IncrementStrikeBonus(position);
    });
}

void StrikeBonusManager::OnDisable() { reports_.Disconnect(); }

void StrikeBonusManager::IncrementStrikeBonus(engine::Vector3 position) {
    strikeCounter += 1;
    for (const auto& record : WGameSettings::strikeBonus) {
        if (record.count != strikeCounter) continue;
        if (auto* hud = WLevelServices::Hud())
            hud->IncreseScore(record.bonusPoints, position + engine::Vector3{1, 0.4f, 0},
                              Tansy::Localization::LocalizationManager::Get(record.label), engine::Color::white(), "", -3);
        break;
    }
    // Relies on the last record having the highest count: with 5, 10 and 15, the fifteenth strike
    // is paid above, then the count returns to 0.
    if (strikeCounter >= WGameSettings::strikeBonus.back().count) strikeCounter = 0;
}

void StrikeBonusManager::CheckShouldResetStrikeBonus() {
    // Cleared before the wait; this class never raises it, so the code that removes balls must.
    somethingDestroyedSB = false;
    StartRoutine(ResetUnlessDestroyed());
}

engine::Routine StrikeBonusManager::ResetUnlessDestroyed() {
    co_await engine::Wait::Seconds(0.1);
    if (!somethingDestroyedSB) ResetStrikeCounter();
}

}  // namespace Tansy::GameLogic
