#pragma once
// The services of the level's other pieces that the chain engine calls: the HUDs, the shooter, the
// power-ups, combos and strike bonus, the special pieces, the popups and rewards of the level's end, and
// the shot, match and re-chaining rules. Each is an interface that its owner registers when it is built
// (and clears when it goes); an unregistered service is absent and the engine skips the call, so the
// chains roll with nothing else in the level.

#include <string>
#include <vector>

#include "chain/PowerUpManager.h"
#include "chain/WBallType.h"
#include "engine/core/Math.h"

class WBall;
class WChain;
class WChainOfChains;

// The in-level HUDs (the game scene HUD and the older one).
class ILevelHud {
public:
    virtual ~ILevelHud() = default;
    // The HUD's level clock in seconds (counting down on timed levels).
    virtual float TempTimeInLevel() const = 0;
    virtual void AddTimeInLevel(float seconds) = 0;
    virtual void SetBoosterButtonsInteractable(bool interactable) = 0;
    virtual void IncreseScore(int points, engine::Vector3 position, const std::string& additionalStringForLabel,
                              engine::Color color, const std::string& fromWhere, int comboCounter) = 0;
    virtual void ClearBoosterUnlockedTutorial() = 0;
    virtual void OnStoppedInsertingBalls() = 0;
    // A ball was counted against the level's collect goal; a HUD that shows no goal ignores it.
    virtual void UpdateHudRequirements(WBall& /*ball*/) {}
    // An ingredient was collected outside a collect goal: the HUD's ingredient counter takes it.
    virtual void AddHudElement(WBall& /*ball*/) {}
};

// The power-ups: their effects, visuals and once-a-second schedule.
class IPowerUps {
public:
    virtual ~IPowerUps() = default;
    virtual void DeactivatePowerUp() = 0;
    virtual void PlayPowerupFX(PowerUpManager::PowerUpType type) = 0;
    virtual void CheckPowerUps() = 0;
    // The ball ballInPath places behind the front ball of path pathIndex's rear-most chain carries the
    // power (the power-up tutorial's ball).
    virtual void CreatePowerUp(int /*pathIndex*/, int /*ballInPath*/, const std::string& /*powerUpKey*/) {}
};

// Combos and the strike bonus.
class ICombos {
public:
    virtual ~ICombos() = default;
    virtual int ComboCounter() const = 0;
    virtual void SetComboCounter(int value) = 0;
    virtual void HandleComboCounter() = 0;
    virtual void ResetStrikeCounter() = 0;
};

// The shooter's two loaded balls and the colours it may still offer.
class IShooter {
public:
    virtual ~IShooter() = default;
    virtual WBall* CurrentBallToShoot() const = 0;
    virtual WBall* NextBallToShoot() const = 0;
    virtual void SetTypeOfBallsLeft(const std::vector<WBallType>& colours) = 0;
    // Return the loaded ball to the shooter pool and load a new one in its place.
    virtual void ReplaceCurrentBall() = 0;
    virtual void ReplaceNextBall() = 0;
    // Return both loaded balls to the shooter pool and leave the slots empty (the development win).
    virtual void ReleaseLoadedBalls() = 0;
    // Where the shooter stands, in world units.
    virtual engine::Vector3 Position() const = 0;
    // The level is won: the shooter plays its farewell clip and returns the clip's length in seconds.
    virtual float PlayLevelEndClip() = 0;
    // Hides every shooter spot.
    virtual void ClearShooterArea() = 0;
};

// The special pieces: offers of new balls, their per-level set-up and what they attach to balls.
class ISpecialPieces {
public:
    virtual ~ISpecialPieces() = default;
    // Detachable piece, candy wrap, gummy, pearl in that order; true when one took the ball.
    virtual bool OfferNewBall(WBall& ball) = 0;
    virtual void AddSkullSprite(WBall& ball) = 0;
    virtual void ResetSpecialBallsTimers() = 0;
    virtual void InitializeLevelPieces() = 0;
    // Remove the effects and addons the pieces put on a ball that goes back to its pool.
    virtual void StripBall(WBall& ball) = 0;
    virtual int UnchainedCounter() const = 0;
    virtual int ZozidirStandsLeft() const = 0;
    virtual void PlayZozidirLose() = 0;
    // The shell of a crackable piece.
    virtual void Crack(WBall& ball) = 0;
    virtual void CheckIfShouldBreak(WBall& ball) = 0;
    virtual int CrackCount(const WBall& ball) const = 0;
};

// The looks of balls and their layers (ice, gummy, candy wrap), from the scene's texture registry.
class IBallLooks {
public:
    virtual ~IBallLooks() = default;
    virtual void ShowKind(WBall& ball) = 0;
    virtual void ShowFrozen(WBall& ball) = 0;
    virtual void SpawnFrozenFX(WBall& ball) = 0;
    // burst: play the gummy's burst effect (not for a ball that just entered its path).
    virtual void ShowGummy(WBall& ball, bool wasGummy, bool burst) = 0;
    virtual void ShowCandyWrap(WBall& ball) = 0;
    virtual void SpawnCandyUnwrapFX(WBall& ball) = 0;
    virtual void RemoveCandyWrap(WBall& ball) = 0;
    virtual void SetPowerUpAlpha(WBall& ball, float alpha, bool clearSprite) = 0;
};

// The shot, collision, match and re-chaining rules of the chain engine.
class IChainRules {
public:
    virtual ~IChainRules() = default;
    virtual void CheckComboAndCollision(WChainOfChains& chains, bool endGameFlag) = 0;
    virtual void DoCombo(WChainOfChains& chains, WChain& chain, bool afterCOMBO, bool specialCase) = 0;
    virtual void CheckIfFlyingBallStartedColiding(WChainOfChains& chains, bool firstPass) = 0;
    virtual void CheckIfFlyingBallEndedFitting(WChainOfChains& chains) = 0;
    // Rebuild every path's chains without the balls marked in this tick.
    virtual void RechainDestroyedBalls() = 0;
    virtual int CalculateBonusGold() = 0;
    virtual void StartCurveClearBonus() = 0;
};

// What the level's end hands on: rewards, popups, the deferred queue and analytics.
class ILevelResults {
public:
    virtual ~ILevelResults() = default;
    virtual int GetNextLevelToPlay() const = 0;
    virtual int CompletedLevelsCount() const = 0;
    // Life back, a star and a completed level, then the coins (saved with the online copy).
    virtual void SetPlayerStats(int coinsEarned) = 0;
    virtual void HandleCookbook() = 0;
    virtual void QueueOnboardingPopup(bool cookbook) = 0;
    virtual void OpenRewindPopup() = 0;
    virtual void OpenRetryPopup() = 0;
    virtual void LogLevelPlayed(int levelNumber, bool isPassed, int goldEarned, int goldSpent,
                                int rewindUsedCount, int boostersUsed) = 0;
};

class WLevelServices {
public:
    static ILevelHud* Hud() { return hud_; }
    static IPowerUps* PowerUps() { return powerUps_; }
    static ICombos* Combos() { return combos_; }
    static IShooter* Shooter() { return shooter_; }
    static ISpecialPieces* SpecialPieces() { return specialPieces_; }
    static IBallLooks* BallLooks() { return ballLooks_; }
    static IChainRules* ChainRules() { return chainRules_; }
    static ILevelResults* Results() { return results_; }

    // The owner registers itself when it starts and passes nullptr when it goes.
    static void SetHud(ILevelHud* s) { hud_ = s; }
    static void SetPowerUps(IPowerUps* s) { powerUps_ = s; }
    static void SetCombos(ICombos* s) { combos_ = s; }
    static void SetShooter(IShooter* s) { shooter_ = s; }
    static void SetSpecialPieces(ISpecialPieces* s) { specialPieces_ = s; }
    static void SetBallLooks(IBallLooks* s) { ballLooks_ = s; }
    static void SetChainRules(IChainRules* s) { chainRules_ = s; }
    static void SetResults(ILevelResults* s) { results_ = s; }

    static void ClearAll() {
        hud_ = nullptr;
        powerUps_ = nullptr;
        combos_ = nullptr;
        shooter_ = nullptr;
        specialPieces_ = nullptr;
        ballLooks_ = nullptr;
        chainRules_ = nullptr;
        results_ = nullptr;
    }

private:
    static inline ILevelHud* hud_ = nullptr;
    static inline IPowerUps* powerUps_ = nullptr;
    static inline ICombos* combos_ = nullptr;
    static inline IShooter* shooter_ = nullptr;
    static inline ISpecialPieces* specialPieces_ = nullptr;
    static inline IBallLooks* ballLooks_ = nullptr;
    static inline IChainRules* chainRules_ = nullptr;
    static inline ILevelResults* results_ = nullptr;
};
