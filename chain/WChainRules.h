#pragma once
// The level scene's shot, match, re-chaining and end-of-level rules, registered with the chain engine
// while the component is enabled.

#include "chain/WLevelServices.h"
#include "engine/core/GameObject.h"

class WChainRules : public engine::Component, public IChainRules {
public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    void CheckComboAndCollision(WChainOfChains& chains, bool endGameFlag) override;
    void DoCombo(WChainOfChains& chains, WChain& chain, bool afterCOMBO, bool specialCase) override;
    void CheckIfFlyingBallStartedColiding(WChainOfChains& chains, bool firstPass) override;
    void CheckIfFlyingBallEndedFitting(WChainOfChains& chains) override;
    void RechainDestroyedBalls() override;
    int CalculateBonusGold() override;
    void StartCurveClearBonus() override;
};
