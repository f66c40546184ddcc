#pragma once
// What every booster effect does to the level around it while it runs: it sets the chains' flow (and
// their speed with it) and blocks the shooter, then frees both when it ends.

#include "chain/GameFlowManager.h"

namespace Tansy::GameLogic {

// Sets the chains' flow and applies its speed to every path at once.
void SetBoosterFlow(GameFlowManager::GameFlow flow);
// Blocks (or frees) the level's shooter; without a shooter in the scene it does nothing.
void BlockShooter(bool block);

}  // namespace Tansy::GameLogic
