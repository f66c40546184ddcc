#pragma once
// The level's side of what the chain rules and the shooter hand on: pop effects from the scene's texture
// registry, sounds through the audio manager, the strike bonus, booster balls and special shots, and the
// level's destruction reports, which it raises as OnBallsDestroyed for everyone who counts removals (the
// chakra meter, the strike bonus, the HUD), and the special pieces' checks.

#include <string>

#include "chain/WChainEffects.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "shooter/WShooterServices.h"

class WLevelEffects : public engine::Component, public IChainEffects, public IShooterServices {
public:
    // (kind: 0 match of three, 1 special piece, 2 booster; count; average position), once per kind in
    // each tick that removed balls.
    static inline engine::Event<int, int, engine::Vector3> OnBallsDestroyed;
    // The HUD's booster cancel button is shown (true) or hidden.
    static inline engine::Event<bool> OnBoosterCancelButton;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // IChainEffects
    void IncrementStrikeBonus(engine::Vector3 position) override;
    void CheckShouldResetStrikeBonus() override;
    void SetSomethingDestroyedSB() override;
    void OnBoosterBallHit(int boosterType, WBall& shooterBall, WBall& boosterBall, bool directHit) override;
    void PlayShotEffect(WBall& shot, WBall& hit) override;
    // The special pieces' side: mines, skulls, fireflies and pearls.
    void ExplodeMine(WBall& shot, WBall& mine) override;
    void CheckSkullAndMine(WChainOfChains& chains, WChain& chain, bool addingAfter) override;
    void DestroyPiece(WBall& piece) override;
    void FireflyDestroyingBall(WBall& ball) override;
    void FixPearlTypes(WChainOfChains& chains) override;
    void ReportDestroyed(int kind, int count, engine::Vector3 position) override;
    void PlayPopEffect(engine::Vector3 position, WBallType type) override;
    // Plays the named sound of the audio manager's table.
    void PlaySound(const std::string& name) override;
    void StripBall(WBall& ball) override;

    // IShooterServices
    bool IsSwapTutorialActive() const override;
    void OnShot(WBall& ball) override;
    void StartVacuum() override;
    void ActivateBoosterCancelButton(bool active) override { OnBoosterCancelButton.Invoke(active); }
};
