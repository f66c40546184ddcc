#pragma once
// The special pieces as the chain engine meets them: the offer of each new ball to the families in their
// order (detachable piece, candy wrap, gummy, pearl), the level's start calls (ice chances, the holes at the
// paths' ends, the boss of a boss level), what the pieces leave on a ball that goes back to its pool, the
// nuts' shells and the counters the level's end reads. It lives on the level's main object and resets the
// families' level state when it wakes.

#include "chain/WLevelServices.h"
#include "engine/core/GameObject.h"

class CrackableBall;

class WSpecialPieces : public engine::Component, public ISpecialPieces {
public:
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every family's level state back to its start, with fresh generators from the game's seed.
    static void ResetLevelStatics();

    bool OfferNewBall(WBall& ball) override;
    void AddSkullSprite(WBall& ball) override;
    void ResetSpecialBallsTimers() override;
    void InitializeLevelPieces() override;
    void StripBall(WBall& ball) override;
    int UnchainedCounter() const override;
    int ZozidirStandsLeft() const override;
    void PlayZozidirLose() override;
    void Crack(WBall& ball) override;
    void CheckIfShouldBreak(WBall& ball) override;
    int CrackCount(const WBall& ball) const override;

    static CrackableBall* CrackableOf(const WBall& ball);

private:
    // The hole object at every path's end (once per path), also for paths built after the level started.
    static void CreatePathHoles();
    engine::Connection pathsLoaded_;
};
