/*
 * Closes a path's tick: neighbouring chains that still overlap are sent to the run check, then the
 * end-of-game rules are tested and applied. CheckOrder reads WMain::collisionHandled, which
 * CheckComboAndCollision fills pair by pair from the rear, so it belongs after that pass. The end
 * rules run even when the path holds no chain.
 */
#include "chain/WChainChecker.h"

#include <vector>

#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "level_flow/WEndLevel.h"

namespace {
bool IsInsertion(const WChain& c) {
    return c.causeOfMovement == WChain::BALLINSERTING || c.causeOfMovement == WChain::BALLINSERTED;
}
}  // namespace

void WChainChecker::CheckEverything(WChainOfChains& chainOfChains) {
    if (chainOfChains.Count() > 0) CheckOrder(chainOfChains, false);
    WEndLevel::CheckIfEndGame();
    WEndLevel::HandleEndGame();
}

void WChainChecker::CheckOrder(WChainOfChains& chainOfChains, bool flag) {
    // Runs every tick: the list's storage is kept between calls (taken out, so a nested call gets its own).
    static std::vector<std::shared_ptr<WChain>> spare;
    std::vector<std::shared_ptr<WChain>> collected = std::move(spare);
    collected.clear();
    size_t i = 0;
    for (auto* a = chainOfChains.FirstRaw(); a && a->NextRaw(); a = a->NextRaw(), ++i) {
        WChain& A = *a->Value;
        WChain& B = *a->NextRaw()->Value;
        if (A.Count() == 0 || B.Count() == 0) continue;
        // Touching balls are 640 steps apart, so only a real overlap gets through: 5000 and 5600
        // go on, 5000 and 5640 are skipped.
        if (B.FirstBall()->positionInPath - A.LastBall()->positionInPath >= 640) continue;
        if (IsInsertion(A)) continue;
        if (IsInsertion(B) && !WEndLevel::endGame) continue;
        // i counts pairs and advances in the loop header, so the continues above keep it in step
        // with the flags; an index past the end counts as not handled.
        const bool handled = i < WMain::collisionHandled.size() && WMain::collisionHandled[i];
        if (!flag && handled) continue;
        // DoCombo can empty chains, so the pairs are gathered before the first one is handled.
        collected.push_back(a->Value);
    }
    if (auto* rules = WLevelServices::ChainRules())
        for (auto& chain : collected) rules->DoCombo(chainOfChains, *chain, true, false);
    collected.clear();
    spare = std::move(collected);
}

void WChainChecker::CheckMovement(WChainOfChains& /*chainOfChains*/) {
    if (WMain* main = WMain::Instance()) main->SetSpeedByGameFlow();
}

// Re-spaces each chain from its first in-path ball, for example 1000, 1640, 2280; balls in other
// states are not moved and use up no slot.
void WChainChecker::CheckBallDistances(WChainOfChains& chainOfChains) {
    for (auto* n = chainOfChains.FirstRaw(); n; n = n->NextRaw()) {
        bool found = false;
        int step = 0;
        for (auto* b = n->Value->FirstRaw(); b; b = b->NextRaw()) {
            WBall* ball = b->Value.Get();
            if (!ball || ball->ballState != WBall::BallState::INPATH) continue;
            if (!found) {
                step = ball->positionInPath;
                found = true;
            }
            ball->positionInPath = step;
            ball->SetPositionOfBall();
            step += 640;
        }
    }
}

void WChainChecker::CheckEmptyChains(WChainOfChains& chainOfChains) {
    std::vector<std::shared_ptr<WChain>> empty;
    for (auto* n = chainOfChains.FirstRaw(); n; n = n->NextRaw())
        if (n->Value->Count() == 0) empty.push_back(n->Value);
    for (auto& chain : empty)
        if (chainOfChains.FirstRaw() && chainOfChains.FirstRaw()->Value == chain) chainOfChains.RemoveFirst();
}
