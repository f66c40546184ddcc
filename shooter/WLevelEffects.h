#pragma once
// The level's side of what the chain rules hand on, as far as this level has it: pop effects from the
// scene's texture registry, sounds through the audio manager and the level statistics' list of destroyed
// balls. The strike bonus, boosters, special pieces and the HUD's reports have their owners; until those
// register, their calls end here.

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
    void ExplodeMine(WBall&, WBall&) override {}
    void CheckSkullAndMine(WChainOfChains&, WChain&, bool) override {}
    void DestroyPiece(WBall&) override {}
    void FireflyDestroyingBall(WBall&) override {}
    void FixPearlTypes(WChainOfChains&) override {}
    void ReportDestroyed(int, int, engine::Vector3) override {}
    void PlayPopEffect(engine::Vector3 position, WBallType type) override;
    // Plays the named sound of the audio manager's table.
    void PlaySound(const std::string& name) override;
};
