#pragma once
// The level's side of what the chain rules hand on, as far as this level has it: pop effects from the
// scene's texture registry, sounds through the audio manager, the level statistics' list of destroyed
// balls and the special pieces' checks. The strike bonus, boosters and the HUD's reports have their
// owners; until those register, their calls end here.

#include <vector>

#include "chain/WChainEffects.h"
#include "engine/core/GameObject.h"

class WLevelEffects : public engine::Component, public IChainEffects {
public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    void IncrementStrikeBonus(engine::Vector3) override {}
    void CheckShouldResetStrikeBonus() override {}
    void SetSomethingDestroyedSB() override {}
    void OnBoosterBallHit(int, WBall&, WBall&, bool) override {}
    void PlayShotEffect(WBall&, WBall&) override {}
    // The special pieces' side: mines, skulls, fireflies and pearls.
    void ExplodeMine(WBall& shot, WBall& mine) override;
    void CheckSkullAndMine(WChainOfChains& chains, WChain& chain, bool addingAfter) override;
    void DestroyPiece(WBall& piece) override;
    void FireflyDestroyingBall(WBall& ball) override;
    void FixPearlTypes(WChainOfChains& chains) override;
    void ReportDestroyed(int, int, engine::Vector3) override {}
    void PlayPopEffect(engine::Vector3 position, WBallType type) override;
    // Plays the named sound of the audio manager's table.
    void PlaySound(const std::string& name) override;
};
