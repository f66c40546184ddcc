/*
 * Hands the rule calls of the chain engine on to the chains they concern, to the re-chainer or to
 * the level's main object, and keeps no state of its own.
 */
#include "chain/WChainRules.h"

#include "chain/WChainOfChains.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"

void WChainRules::OnEnable() { WLevelServices::SetChainRules(this); }

// The registration is given up only if it is still this object's, so disabling an old component
// after a newer one has registered leaves the newer one in place.
void WChainRules::OnDisable() {
    if (WLevelServices::ChainRules() == this) WLevelServices::SetChainRules(nullptr);
}

void WChainRules::CheckComboAndCollision(WChainOfChains& chains, bool endGameFlag) {
    chains.CheckComboAndCollision(endGameFlag);
}

void WChainRules::DoCombo(WChainOfChains& chains, WChain& chain, bool afterCOMBO, bool specialCase) {
    // The chain may have been emptied or taken out of the list by an earlier step of the same check.
    for (auto* n = chains.FirstRaw(); n; n = n->NextRaw())
        if (n->Value.get() == &chain) {
            // DoCombo takes the node as an owning pointer, which keeps it alive even if the combo
            // unlinks it. The loop must end here, since the links it was following may have
            // changed.
            chains.DoCombo(n->shared_from_this(), afterCOMBO, specialCase);
            return;
        }
}

void WChainRules::CheckIfFlyingBallStartedColiding(WChainOfChains& chains, bool firstPass) {
    chains.CheckIfFlyingBallStartedColiding(firstPass);
}

void WChainRules::CheckIfFlyingBallEndedFitting(WChainOfChains& chains) { chains.CheckIfFlyingBallEndedFitting(); }

void WChainRules::RechainDestroyedBalls() { WRechainer::RechainAllPaths(); }

// Without a main object there is no bonus, so the caller gets 0.
int WChainRules::CalculateBonusGold() {
    WMain* main = WMain::Instance();
    return main ? main->CalculateBonusGold() : 0;
}

void WChainRules::StartCurveClearBonus() {
    if (WMain* main = WMain::Instance()) main->StartCurveClearBonus();
}
