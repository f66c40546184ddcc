/*
 * Sets the flow before WMain derives the speed from it; the shooter block is one flag, not a
 * count.
 */
#include "shooter/BoosterFlow.h"

#include "chain/WMain.h"
#include "shooter/WShooter.h"

namespace Tansy::GameLogic {

void SetBoosterFlow(GameFlowManager::GameFlow flow) {
    GameFlowManager::GF(flow);
    if (WMain* main = WMain::Instance()) main->SetSpeedByGameFlow();
}

void BlockShooter(bool block) {
    if (WShooter* shooter = engine::FindObjectOfType<WShooter>()) shooter->boosterBlocking = block;
}

}  // namespace Tansy::GameLogic
