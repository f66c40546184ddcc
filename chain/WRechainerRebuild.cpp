// The re-chaining at the end of a tick: each path's list of chains is rebuilt as a new list without the
// balls marked during the tick. Chains and list nodes are shared, so whatever still holds a chain of the
// previous list (a removed ball, the shot's hit chain, a chain's partner for a pull-back) holds a live,
// detached chain: it is never freed under its holder, and it is not in the new list.

#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"

void WRechainer::RechainAllPaths() {
    sum = 0;
    for (WLevelPath* path : WMain::LevelPaths()) RechainWithoutDestroyedBalls_COC(*path);
    isSomethingDestroyed = false;
    AfterDestroying();
}

void WRechainer::RechainWithoutDestroyedBalls_COC(WLevelPath& levelPath) {
    const std::shared_ptr<WChainOfChains> old = levelPath.chainOfAllBalls;
    auto rebuilt = WChainOfChains::Create(&levelPath);
    const int n = levelPath.StepCount();
    WMain* main = WMain::Instance();
    if (!old) {
        isSomethingDestroyed = false;
        levelPath.chainOfAllBalls = rebuilt;
        return;
    }
    if (auto* fx = WChainEffects::Effects()) fx->FixPearlTypes(*old);

    std::shared_ptr<WChain> previous;
    for (const auto& former : old->ToArray()) {
        if (!former || former->Count() == 0) continue;
        std::shared_ptr<WChain> current;
        bool inherit = true;
        for (const auto& ref : former->ToArray()) {
            WBall* ball = ref.Get();
            if (!ball) continue;
            if (!ball->IsForDestroying) {
                if (!current) {
                    if (inherit && former->causeOfMovement != WChain::BALLINSERTED) {
                        current = std::make_shared<WChain>(rebuilt, *former, previous);
                        inherit = false;
                        if (main && main->collidedBallsChain == former) main->collidedBallsChain = current;
                    } else {
                        current = rebuilt->NewChain();
                    }
                    rebuilt->AddLast(current);
                }
                current->AddLast(engine::Ref<WBall>(ball));
                continue;
            }
            if (ball->positionInPath >= 0 && ball->positionInPath < n) {
                sum += 1;
                if (WBall::IsSpecial(*ball)) {
                    specialBehaviourType = ball->type;
                    specialBehaviourPosition = ball->Position();
                }
                DestroyBall(*ball);
            } else {
                // Rolled back out of the path's start: no effect, no count.
                WBallPool::InstancePath().Add(ball);
            }
            if (current) {
                previous = current;
                current.reset();
            }
        }
        if (current) previous = current;
    }
    isSomethingDestroyed = false;
    levelPath.chainOfAllBalls = rebuilt;
}

void WRechainer::DestroyBall(WBall& ball) {
    SpecialDestroy(ball);
    ball.SyncTransform();
    const engine::Vector3 p = ball.sphereTransform ? ball.sphereTransform->position() : ball.transform()->position();
    const WBallType kind = ball.type;
    auto* fx = WChainEffects::Effects();
    WMain* main = WMain::Instance();
    if (kind == WBallType::mine_ball || kind == WBallType::skull_ball) {
        if (fx) fx->DestroyPiece(ball);
    } else if (main && main->lvlRequirement && main->lvlRequirement->count(kind)) {
        main->DecrementRequirement(ball);
    } else if (ball.shouldExplodeOnDestroy && fx) {
        fx->PlayPopEffect(p, kind);
    }
    WBallPool::InstancePath().Add(&ball);
    if (main) main->stats.AddDestroyedBall(kind);
}

void WRechainer::SpecialDestroy(WBall& ball) {
    if (auto* fx = WChainEffects::Effects()) fx->FireflyDestroyingBall(ball);
}

void WRechainer::AfterDestroying() {
    if (sum >= 1) {
        auto* fx = WChainEffects::Effects();
        if (fx) fx->SetSomethingDestroyedSB();
        for (int k = 0; k < 3; ++k) {
            const int count = sums[static_cast<size_t>(k)];
            if (count >= 1 && fx) fx->ReportDestroyed(k, count, poss[static_cast<size_t>(k)] / static_cast<float>(count));
        }
    }
    if (specialBehaviourType != WBallType::any) HandleSpecialBehaviour(specialBehaviourType, specialBehaviourPosition);
    specialBehaviourType = WBallType::any;
    specialBehaviourPosition = {};
    RestartSums();
}
