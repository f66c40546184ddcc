#pragma once
// When a level in play has ended, whether it was won or lost, and what happens next: a win pays and hands
// over to the end-of-level bonus; a loss opens the continue offer; after a declined continue the
// remaining balls run into the hole and the retry screen opens. Also answers whether new balls still
// enter the paths, and holds the per-level counters the results report.

#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

class WEndLevel {
public:
    enum class EndGameCause : int32_t { NONE = 0, WIN = 1, LOOSE = 2, BREAK = 3 };

    static inline engine::Event<EndGameCause> OnLevelFinished;
    static inline bool endGame = false;
    static inline int rewindCount = 0;
    static inline int coinsSpentInLevel = 0;
    static inline int boostersUsedInLevel = 0;
    static inline int currentRewindCost = 0;
    static inline EndGameCause endGameCause = EndGameCause::NONE;
    static inline bool isEndGameBallsEntering = false;
    static inline bool BallLeftPath = false;
    static inline bool TimeEqualZero = false;
    static inline bool endGameHandled = false;

    static void Initialize();
    // The level flow's one reset point: the end state and the per-level counters (continues, coins and
    // boosters spent). The level scene's GameLoader calls it when the scene wakes; tests call it too.
    static void ResetLevelStatics();
    static void CheckIfEndGame();
    static void HandleEndGame();
    static bool CheckLoose();
    static bool CheckWin();
    static bool BallsInsertingTimePassed();
    static bool NoBallsOnPath();
    static bool DragonflyCollected();
    static bool ZozidirDefeated();
    static bool CollectedAllBalls();
    static bool CheckIfShouldInsertBalls();
    static bool EndGameBallsEntering() { return endGame && isEndGameBallsEntering; }
    // The price of the continue offer about to open: the table's entry for the offers opened so far,
    // then the last price raised by the static increase (900, 1200, 1800, 2400, ...).
    static int NextRewindCost();
    static void LoseGame();
    static void WinGame();
    static void SetPlayerStats(int cointsEarned);
    static void HandleCookbook();
    static void HandleOnboarding();
    static void SetEndGameBallsEntering();
    // The player turned the continue offer down: the remaining balls run into the hole, every chain
    // forward (one standing still, such as one rolled back by a match without a combo, starts again),
    // and the retry screen opens once the paths are empty.
    static void DeclineContinue();
    static void HandleEndGameBallsEntering();
    static void RollBallsToTheHole();
    static void ClearInstances();
    static void HandleEndCondition();

    // The HUD's level clock (0 while no HUD is in the level).
    static float LevelClock();
};

ENGINE_ENUM_NAMES(WEndLevel::EndGameCause, NONE, WIN, LOOSE, BREAK)
