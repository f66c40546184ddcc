/*
 * Decides when a level is over and carries out the result. CheckIfEndGame latches one outcome and
 * HandleEndGame acts on it once: a win pays out and starts the clearing bonus, a loss leads to the
 * continue offer. Declining that offer starts the end roll, in which HandleEndGameBallsEntering
 * moves the remaining balls on each call until the paths are empty and then opens the retry
 * screen. The outcome flags stay set until Initialize clears them.
 */
#include "level_flow/WEndLevel.h"

#include "chain/GameData.h"
#include "chain/WBallPool.h"
#include "chain/WChainChecker.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WGameSettings.h"
#include "chain/WMain.h"

using Tansy::Data::GameData;

float WEndLevel::LevelClock() {
    auto* hud = WLevelServices::Hud();
    // Without a HUD the clock reads 0, so an insertion time of 0 or more never counts as passed.
    return hud ? hud->TempTimeInLevel() : 0.0f;
}

// Clears the outcome only. The rewind, spending and booster counts survive, so a call in the
// middle of a level does not make the next continue cheap again; ResetLevelStatics clears those as
// well.
void WEndLevel::Initialize() {
    endGame = false;
    endGameCause = EndGameCause::NONE;
    BallLeftPath = false;
    TimeEqualZero = false;
    endGameHandled = false;
    isEndGameBallsEntering = false;
}

void WEndLevel::ResetLevelStatics() {
    Initialize();
    rewindCount = 0;
    coinsSpentInLevel = 0;
    boostersUsedInLevel = 0;
    currentRewindCost = 0;
}

void WEndLevel::CheckIfEndGame() {
    if (endGame) return;
    EndGameCause cause;
    // A loss found in the same tick as a met goal wins over it.
    if (CheckLoose())
        cause = EndGameCause::LOOSE;
    else if (CheckWin())
        cause = EndGameCause::WIN;
    else
        return;
    endGame = true;
    endGameCause = cause;
}

bool WEndLevel::CheckLoose() { return !WMain::isGamePaused && BallLeftPath; }

bool WEndLevel::CheckWin() {
    if (WMain::isGamePaused || BallLeftPath) return false;
    // A counter other than 0 holds back a win on every level type.
    if (auto* pieces = WLevelServices::SpecialPieces(); pieces && pieces->UnchainedCounter() != 0) return false;
    switch (GameData::CurrentLevelType()) {
        // An empty path is not enough, since paths are also empty before the first balls arrive.
        // With an insertion time of 60, a path cleared at 45 does not win yet; one that is empty
        // at 61 does.
        case LevelType::DESTROY_ALL: return BallsInsertingTimePassed() && NoBallsOnPath();
        // The countdown that LevelClock::Step runs to 0 is the goal here, not a failure.
        case LevelType::TIMED: return TimeEqualZero;
        case LevelType::DRAGONFLY: return DragonflyCollected();
        case LevelType::ZOZIDIR: return ZozidirDefeated();
        case LevelType::COLLECT:
            if (CollectedAllBalls()) {
                // This check has a side effect: clearing the flag also makes LevelClock::Runs
                // return false, so the clock stops with the last ball collected.
                if (WMain* main = WMain::Instance()) main->gameIsStarted = false;
                return true;
            }
            return false;
        default: return false;
    }
}

bool WEndLevel::BallsInsertingTimePassed() {
    const auto& level = GameData::CurrentLevel;
    return level && LevelClock() > static_cast<float>(level->timeForInsertingBalls);
}

bool WEndLevel::NoBallsOnPath() {
    int total = 0;
    // A path without a chain adds nothing to the total.
    for (WLevelPath* path : WMain::LevelPaths())
        if (path->chainOfAllBalls) total += path->chainOfAllBalls->CountOfBalls();
    return total == 0;
}

bool WEndLevel::DragonflyCollected() {
    const auto& level = GameData::CurrentLevel;
    return level && level->dragonflyToCollect == 0;
}

bool WEndLevel::ZozidirDefeated() {
    auto* pieces = WLevelServices::SpecialPieces();
    return pieces && pieces->ZozidirStandsLeft() == 0;
}

bool WEndLevel::CollectedAllBalls() {
    WMain* main = WMain::Instance();
    // Having no requirement list counts as having met it.
    if (!main || !main->lvlRequirement) return true;
    for (auto& [kind, count] : *main->lvlRequirement)
        if (count > 0) return false;
    return true;
}

void WEndLevel::HandleEndGame() {
    if (!endGame || endGameHandled) return;
    const LevelType type = GameData::CurrentLevelType();
    const auto& level = GameData::CurrentLevel;
    if (type != LevelType::NONE) {
        if (endGameCause == EndGameCause::WIN) {
            WinGame();
            if (type == LevelType::ZOZIDIR)
                if (auto* pieces = WLevelServices::SpecialPieces()) pieces->PlayZozidirLose();
        } else if (endGameCause == EndGameCause::LOOSE) {
            bool lose = true;
            if (type == LevelType::TIMED) lose = !TimeEqualZero;
            if (type == LevelType::DRAGONFLY) lose = level && level->dragonflyToCollect >= 1;
            if (lose) LoseGame();
        }
    }
    // Set whatever the cause, so that repeated calls cannot pay out a win or open the continue
    // offer a second time.
    endGameHandled = true;
}

bool WEndLevel::CheckIfShouldInsertBalls() {
    // New balls during the end roll would keep the paths from ever emptying, and the roll ends
    // only when they are empty.
    if (EndGameBallsEntering()) return false;
    const auto& level = GameData::CurrentLevel;
    if (!level) return true;
    WMain* main = WMain::Instance();
    const bool afterInsertionTime = LevelClock() > static_cast<float>(level->timeForInsertingBalls);
    switch (level->levelType) {
        case LevelType::DESTROY_ALL:
            // After the insertion time, balls keep coming only while ingredients are owed: with a
            // count of 3 and 2 entered insertion goes on, and at 3 it stops.
            return !afterInsertionTime || (main && main->ingredientEntered < level->ingredientCount);
        case LevelType::DRAGONFLY:
            return !afterInsertionTime || (main && main->dragonflyEntered < level->dragonflyToCollect);
        default: return true;
    }
}

int WEndLevel::NextRewindCost() {
    const auto& costs = WGameSettings::rewindCosts;
    if (rewindCount >= 0 && rewindCount < static_cast<int>(costs.size()))
        return costs[static_cast<size_t>(rewindCount)];
    // Beyond the list each offer adds the fixed increase to the last stored cost. For example,
    // with costs 10 and 20 and an increase of 5, counts 0 to 3 give 10, 20, 25 and 30, provided
    // the caller stores each result in currentRewindCost as OpenRewindPopup does.
    return currentRewindCost + WGameSettings::rewindCostStaticIncrease;
}

void WEndLevel::LoseGame() {
    if (auto* results = WLevelServices::Results()) results->OpenRewindPopup();
}

void WEndLevel::WinGame() {
    auto* rules = WLevelServices::ChainRules();
    // The base of 50 is paid even without chain rules; a bonus of 30 makes it 80.
    const int coins = (rules ? rules->CalculateBonusGold() : 0) + 50;
    // Has to come before HandleOnboarding, which picks its popup by the completed-level count that
    // this raises.
    SetPlayerStats(coins);
    HandleCookbook();
    HandleOnboarding();
    if (rules) rules->StartCurveClearBonus();
    OnLevelFinished.Invoke(EndGameCause::WIN);
    // The win is already recorded, so the next level to play is one past the level just won: after
    // winning level 7 it is 8, and 7 is logged.
    if (auto* results = WLevelServices::Results())
        results->LogLevelPlayed(results->GetNextLevelToPlay() - 1, true, coins, coinsSpentInLevel, rewindCount,
                                boostersUsedInLevel);
}

void WEndLevel::SetPlayerStats(int cointsEarned) {
    if (auto* results = WLevelServices::Results()) results->SetPlayerStats(cointsEarned);
}

void WEndLevel::HandleCookbook() {
    if (auto* results = WLevelServices::Results()) results->HandleCookbook();
}

void WEndLevel::HandleOnboarding() {
    auto* results = WLevelServices::Results();
    if (!results) return;
    const int completed = results->CompletedLevelsCount();
    // The count includes the level just won: 3 queues the cookbook, 2, 4 and 5 the task tablet,
    // and other counts nothing.
    if (completed == 3)
        results->QueueOnboardingPopup(true);
    else if (completed >= 2 && completed <= 5)
        results->QueueOnboardingPopup(false);
}

void WEndLevel::SetEndGameBallsEntering() {
    for (WLevelPath* path : WMain::LevelPaths()) {
        if (!path->chainOfAllBalls) continue;
        bool first = true;
        for (auto* n = path->chainOfAllBalls->FirstRaw(); n; n = n->NextRaw()) {
            // Only the first ball of each chain is given the end speed; the others are stopped.
            if (first)
                n->Value->SetSpeedForward(WMain::EndGameSpeed);
            else
                n->Value->SetStop();
            first = false;
        }
    }
    // The loss is logged here, once the continue has been declined, and not when the offer opens.
    // The level was not completed, so its number needs no subtraction.
    if (auto* results = WLevelServices::Results())
        results->LogLevelPlayed(results->GetNextLevelToPlay(), false, 0, coinsSpentInLevel, rewindCount,
                                boostersUsedInLevel);
}

void WEndLevel::DeclineContinue() {
    SetEndGameBallsEntering();
    isEndGameBallsEntering = true;
}

void WEndLevel::HandleEndGameBallsEntering() {
    // Emptiness is tested before moving, so the closing steps run on the call after the last ball
    // has left.
    if (NoBallsOnPath()) {
        isEndGameBallsEntering = false;
        if (WMain* main = WMain::Instance()) main->gameIsStarted = false;
        // The ball pool is reset only now, when no chain holds a ball any more.
        ClearInstances();
        HandleEndCondition();
        return;
    }
    // A won boss level leaves its remaining balls where they are.
    if (GameData::CurrentLevelType() == LevelType::ZOZIDIR && endGameCause == EndGameCause::WIN) return;
    RollBallsToTheHole();
}

void WEndLevel::RollBallsToTheHole() {
    auto* rules = WLevelServices::ChainRules();
    for (WLevelPath* path : WMain::LevelPaths()) {
        auto& coc = path->chainOfAllBalls;
        if (!coc || coc->Count() == 0) continue;
        // Moving comes first, so that the combo, collision and order checks work on the new
        // positions.
        coc->MoveAllBalls();
        if (rules) rules->CheckComboAndCollision(*coc, true);
        WChainChecker::CheckOrder(*coc, true);
    }
}

void WEndLevel::ClearInstances() { WBallPool::Initialize(); }

void WEndLevel::HandleEndCondition() {
    // A win opens nothing here; only a loss or a break leads to the retry screen.
    if (endGameCause == EndGameCause::LOOSE || endGameCause == EndGameCause::BREAK)
        if (auto* results = WLevelServices::Results()) results->OpenRetryPopup();
}
