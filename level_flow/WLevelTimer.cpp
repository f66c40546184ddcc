/*
 * Adds up unpaused frame time in several sums, chosen by the current game flow and SpecialBlock.
 */
#include "level_flow/WLevelTimer.h"

#include "chain/GameFlowManager.h"
#include "chain/WMain.h"
#include "engine/core/Time.h"

using Tansy::GameLogic::GameFlowManager;

void WLevelTimer::Update() {
    if (WMain::isGamePaused) return;
    Advance(engine::Time::deltaTime);
}

void WLevelTimer::Advance(float seconds) {
    time += seconds;
    // Two seconds of SLOW add 1 to timeSLOW but the full 2 to the total.
    if (GameFlowManager::GF() == GameFlowManager::GameFlow::FORWARD)
        timeFORWARD += seconds;
    else if (GameFlowManager::GF() == GameFlowManager::GameFlow::SLOW)
        timeSLOW += seconds * 0.5f;
    if (!SpecialBlock) timeNoBoosterBlocking += seconds;
}

void WLevelTimer::ResetTimer() {
    time = 0;
    timeFORWARD = 0;
    timeSLOW = 0;
    timeNoBoosterBlocking = 0;
    SpecialBlock = false;
}
