/*
 * Gathers what was destroyed during a tick and turns special balls into power-ups.
 * SomethingDestroyed raises a flag and adds to the sums; RechainWithoutDestroyedBalls_All then
 * either hands the work to the chain rules or, on a quiet tick, lets the game flow set the speed.
 * HandleSpecialBehaviour picks the effect from the ball type's number, changes the chains on each
 * path that has some, and for the timed powers leaves the bookkeeping to FixPowerUpActivation.
 */
#include "chain/WRechainer.h"

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/core/Log.h"
#include "foundation/debug/WUtil.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/WLevelTimer.h"

using Tansy::GameLogic::GameFlowManager;

void WRechainer::SomethingDestroyed(int match3, int special, int booster, engine::Vector3 position) {
    // Raised even when all counts are zero, which the editor handler below uses to request a pass
    // without reporting any ball.
    isSomethingDestroyed = true;
    FillSums(match3, special, booster, position);
}

// Only the first non-zero count is taken, in the order match, special, booster: (3, 1, 0) adds 3
// to the first sum and ignores the 1. The position is replaced each time, so the latest report of
// a kind wins.
void WRechainer::FillSums(int match3, int special, int booster, engine::Vector3 position) {
    const int counts[3] = {match3, special, booster};
    for (int k = 0; k < 3; ++k)
        if (counts[k] != 0) {
            sums[static_cast<size_t>(k)] += counts[k];
            poss[static_cast<size_t>(k)] = position;
            return;
        }
}

void WRechainer::RechainWithoutDestroyedBalls_All() {
    if (!isSomethingDestroyed) {
        if (WMain* main = WMain::Instance()) main->SetSpeedByGameFlow();
        return;
    }
    if (auto* rules = WLevelServices::ChainRules()) {
        // The flag and the sums are still set when the rules are called; this method clears them
        // only in the fallback below.
        rules->RechainDestroyedBalls();
        return;
    }
    // Without the re-chaining rules marked balls stay where they are; the tick's reports are dropped so
    // that the next ticks apply the game flow again.
    engine::Log::ErrorOnce("WRechainer.rules", "WRechainer: no re-chaining rules in this level; marked balls stay");
    isSomethingDestroyed = false;
    RestartSums();
    specialBehaviourType = WBallType::any;
}

void WRechainer::HandleSpecialBehaviour_Editor(WBallType sbt) {
    if (!WUtil::IsEditor()) return;
    specialBehaviourType = sbt;
    // Stays at the zero point if the first path has no rear ball.
    specialBehaviourPosition = {};
    auto paths = WMain::LevelPaths();
    if (!paths.empty() && paths[0]->chainOfAllBalls)
        if (WChain* rear = paths[0]->chainOfAllBalls->RearChain())
            if (WBall* ball = rear->FirstBall()) specialBehaviourPosition = ball->Position();
    SomethingDestroyed(0, 0, 0, {});
}

void WRechainer::HandleSpecialBehaviour(WBallType type, engine::Vector3 /*positionOfSpecial*/) {
    WMain* main = WMain::Instance();
    if (!main) return;
    const int kind = ToInt(type);
    // A paid continue must roll the chains back: a power-up still running would otherwise swallow it.
    if (type == WBallType::rewind_ball && PowerUpManager::powerUpActive != PowerUpManager::PowerUpType::NO) {
        PowerUpManager::DeactivatePowerUp();
        // Must read NO before the next test, which turns away any special while a power-up is
        // active.
        PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::NO;
    }
    // One power-up at a time: a special arriving during another, or in speed-up mode, is dropped
    // and not queued.
    if (PowerUpManager::powerUpActive != PowerUpManager::PowerUpType::NO || kind < 20 || main->isInSpeedUpMode ||
        main->SpeedUpModeCondition())
        return;

    // Skips paths without chains, so the callbacks can use the rear and front chain without a null
    // test.
    auto forEachPath = [](auto&& fn) {
        for (WLevelPath* path : WMain::LevelPaths())
            if (path->chainOfAllBalls && path->chainOfAllBalls->Count() > 0) fn(*path->chainOfAllBalls);
    };

    // The type's number selects the power by range; 150, for instance, falls in 141 to 160 and
    // stops the chains. The rear is stopped before the front is reversed because with a single
    // chain both are the same one, and the later call has to be the reversal. A front already
    // pulled back by a combo keeps its speed.
    if (kind >= 101 && kind <= 120) {
        forEachPath([](WChainOfChains& coc) {
            coc.RearChain()->SetStop();
            WChain* front = coc.FrontChain();
            if (front->causeOfMovement != WChain::COMBOBACKWARD) front->SetSpeedBackward(WMain::BackwardSpeed);
        });
        FixPowerUpActivation(PowerUpManager::PowerUpType::REVERSE);
    } else if (kind >= 121 && kind <= 140) {
        forEachPath([](WChainOfChains& coc) { coc.RearChain()->SetSpeedSlow(); });
        FixPowerUpActivation(PowerUpManager::PowerUpType::SLOW);
    } else if (kind >= 141 && kind <= 160) {
        forEachPath([](WChainOfChains& coc) { coc.RearChain()->SetStop(); });
        FixPowerUpActivation(PowerUpManager::PowerUpType::STOP);
    } else if (kind >= 181 && kind <= 199) {
        // The five seconds show their sign over the level as the other powers do, so the jump of the
        // clock reads as the power-up's.
        if (Tansy::Data::GameData::CurrentLevelType() == LevelType::TIMED) {
            if (auto* hud = WLevelServices::Hud()) hud->AddTimeInLevel(5);
            PowerUpManager::PlayPowerupFX(PowerUpManager::PowerUpType::PLUS5);
        }
    } else if (type == WBallType::rewind_ball) {
        // Rolls back like the reverse power but at RewindSpeed and without an end time. The lines
        // after it clear the end-of-level state, the time-up flag and the pause so that play can
        // go on.
        GameFlowManager::GF(GameFlowManager::GameFlow::BACKWARD);
        forEachPath([](WChainOfChains& coc) {
            coc.RearChain()->SetStop();
            WChain* front = coc.FrontChain();
            if (front->causeOfMovement != WChain::COMBOBACKWARD) front->SetSpeedBackward(WMain::RewindSpeed);
        });
        PowerUpManager::isInRewindActive = true;
        WEndLevel::Initialize();
        PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::NO;
        main->isInSpeedUpMode = false;
        WMain::PopupTimeIsUpShown = false;
        if (auto* hud = WLevelServices::Hud()) hud->ClearBoosterUnlockedTutorial();
        WMain::isGamePaused = false;
    } else {
        engine::Log::Debug("ERROR: special behaviour not implemented: {}", engine::EnumToString(type));
    }
}

void WRechainer::FixPowerUpActivation(PowerUpManager::PowerUpType put) {
    // Set first, because the game flow chosen at the end depends on the active power-up.
    PowerUpManager::powerUpActive = put;
    PowerUpManager::PlayPowerupFX(put);
    WMain* main = WMain::Instance();
    if (main) {
        float duration = 0;
        if (put == PowerUpManager::PowerUpType::STOP) duration = WGameSettings::powerUpStop;
        if (put == PowerUpManager::PowerUpType::SLOW) duration = WGameSettings::powerUpSlow;
        if (put == PowerUpManager::PowerUpType::REVERSE) duration = WGameSettings::powerUpReverse;
        // Holds an end time on the level timer's clock, not a remaining span: at 40 with a
        // duration of 5 it becomes 45.
        main->powerUpTimeLeft = main->TimerInstance().timeNoBoosterBlocking + duration;
    }
    GameFlowManager::SetGameFlowByPowerUpActive();
}

// Also clears the special's type and position, so nothing reported earlier carries over.
void WRechainer::ResetState() {
    isSomethingDestroyed = false;
    sums = {0, 0, 0};
    poss = {};
    sum = 0;
    specialBehaviourType = WBallType::any;
    specialBehaviourPosition = {};
}
