/*
 * Translates the active power-up into a chain direction, while a switch to FORWARD in turn clears
 * the power-up.
 */
#include "chain/GameFlowManager.h"

#include "chain/PowerUpManager.h"
#include "chain/WMain.h"
#include "level_flow/WLevelTimer.h"

namespace Tansy::GameLogic {

void GameFlowManager::GF(GameFlow flow) {
    gameFlow = flow;
    if (flow == GameFlow::FORWARD) PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::NO;
}

void GameFlowManager::SetGameFlowByPowerUpActive() {
    switch (PowerUpManager::powerUpActive) {
        case PowerUpManager::PowerUpType::NO: GF(GameFlow::FORWARD); break;
        case PowerUpManager::PowerUpType::REVERSE: GF(GameFlow::BACKWARD); break;
        case PowerUpManager::PowerUpType::SLOW: GF(GameFlow::SLOW); break;
        case PowerUpManager::PowerUpType::STOP: GF(GameFlow::STANDING); break;
        // Other power-ups leave gameFlow as it was; SpecialBlock is still cleared below when a
        // WMain exists.
        default: break;
    }
    if (WMain* main = WMain::Instance()) main->TimerInstance().SpecialBlock = false;
}

}  // namespace Tansy::GameLogic
