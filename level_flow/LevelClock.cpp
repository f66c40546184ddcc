/*
 * Decides whether the level clock may move and advances it by one frame. Neither function consults
 * the other, so a caller that wants a pause or a rewind to hold the clock has to ask Runs before
 * Step.
 */
#include "level_flow/LevelClock.h"

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WMain.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/WLevelTimer.h"

namespace Tansy::LevelFlow::LevelClock {

using Tansy::Data::GameData;
using Tansy::GameLogic::GameFlowManager;

bool Runs() {
    WMain* main = WMain::Instance();
    const auto flow = GameFlowManager::GF();
    if (flow == GameFlowManager::GameFlow::STANDING || flow == GameFlowManager::GameFlow::BACKWARD) return false;
    return !GameLogic::PowerUpManager::isInRewindActive && main && main->gameIsStarted && !WMain::isGamePaused;
}

void Step(float& seconds, float dt) {
    WMain* main = WMain::Instance();
    const bool blocked = main && main->TimerInstance().SpecialBlock;
    const auto& level = GameData::CurrentLevel;
    const LevelType type = level ? level->levelType : LevelType::NONE;
    // A collect level with a time of 0 counts up; with 90 it counts down.
    if (type == LevelType::DESTROY_ALL || (type == LevelType::COLLECT && level->timeToCompleteLevel == 0)) {
        if (!blocked) seconds += dt;
    } else {
        if (!blocked) seconds -= dt;
        // Tested even while the timer is blocked, so a clock already at 0 still raises the flag.
        if (seconds <= 0) {
            seconds = 0;
            WEndLevel::TimeEqualZero = true;
        }
    }
}

}  // namespace Tansy::LevelFlow::LevelClock
