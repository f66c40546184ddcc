// Neighbouring chains that touch: by their two causes of movement they merge, or the run of matching
// balls across the meeting point is counted and, at three or more, marked for the re-chaining.

#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WChainEffects.h"
#include "chain/WChainOfChains.h"
#include "chain/WGap.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "engine/core/Log.h"

using Tansy::GameLogic::GameFlowManager;
using Flow = GameFlowManager::GameFlow;

namespace {
bool InPath(const WBall* b) { return b && b->ballState == WBall::BallState::INPATH; }

// A frozen ball never matches, whatever its colour, so it also shields the balls behind it from
// the run.
bool Matches(const WBall& b, int kind) { return b.frozen == 0 && WBall::AreCompatibleTypes(b, kind); }

// Counts the run of kind from A's front ball backward and from B's rear ball forward; a frozen ball
// ends its side of the run.
int CountRun(const WChain& a, const WChain& b, int kind) {
    // Both walks start at the meeting point and go outward. With A ending in red, blue, blue and B
    // starting with blue, green, kind blue gives 2 + 1 = 3.
    int n = 0;
    for (auto* x = a.LastRaw(); x; x = x->PreviousRaw()) {
        const WBall* ball = x->Value.Get();
        if (!ball || !Matches(*ball, kind)) break;
        ++n;
    }
    for (auto* x = b.FirstRaw(); x; x = x->NextRaw()) {
        const WBall* ball = x->Value.Get();
        if (!ball || !Matches(*ball, kind)) break;
        ++n;
    }
    return n;
}

// Marks one side of the run; a gummy ball only loses its coat and the walk goes on past it.
void MarkRun(WChain::Node* start, bool backward, int kind, engine::Vector3& sum) {
    for (auto* x = start; x; x = backward ? x->PreviousRaw() : x->NextRaw()) {
        WBall* ball = x->Value.Get();
        if (!ball || !Matches(*ball, kind)) break;
        if (ball->Match3DestroyBall(false, 0)) sum += ball->Position();
    }
}

bool IsRearMost(const WChainOfChains& coc, const WChain& c) { return coc.RearChain() == &c; }
bool IsFrontMost(const WChainOfChains& coc, const WChain& c) { return coc.FrontChain() == &c; }
}  // namespace

// Walks the pairs from rear to front and settles each pair that touches, either by merging it or
// through DoCombo.
void WChainOfChains::CheckComboAndCollision(bool endGameFlag) {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    size_t i = 0;
    // Merges empty B but leave it in the list until the re-chaining, so walking on over it is safe.
    for (Node* a = FirstRaw(); a && a->NextRaw(); a = a->NextRaw(), ++i) {
        WChain& A = *a->Value;
        WChain& B = *a->NextRaw()->Value;
        WBall* front = A.LastBall();
        WBall* rear = B.FirstBall();
        // A shot still sliding into its slot is FLYINGINPATH, so its pair waits here until
        // CheckIfFlyingBallEndedFitting puts it INPATH.
        if (!InPath(front) || !InPath(rear) || !WBall::AreBallsCollidedInPath(front, rear)) continue;
        // Marked even if the switch below leaves the pair alone; CheckOrder then skips it unless
        // its flag is set.
        if (i < WMain::collisionHandled.size()) WMain::collisionHandled[i] = true;
        NodePtr aNode = a->shared_from_this();
        // With endGameFlag set, touching chains just merge and no run is counted.
        if (endGameFlag) {
            CombineWithNext(aNode);
            continue;
        }
        // The shot stands at the meeting point and its own chain is no longer being pushed aside,
        // so this is the shot's own match and is counted by the inserted colour.
        if ((front == shot && A.causeOfMovement != WChain::BALLINSERTING) ||
            (rear == shot && B.causeOfMovement != WChain::BALLINSERTING)) {
            DoCombo(aNode, true, true);
            continue;
        }
        // The OR gives a pair and its mirror image the same case: causes 1 and 2 make 3 whichever
        // chain has which.
        const int c = A.causeOfMovement | B.causeOfMovement;
        const bool afterComboOfB = B.causeOfMovement == WChain::COMBOBACKWARD;
        switch (c) {
            case 0: case 3: case 5: case 6: CombineWithNext(aNode); break;
            case 1: case 2: case 12: case 16: case 17: case 18: case 20: case 24:
                // The chain with the larger cause survives and keeps that cause. For case 17, A at
                // 16 and B at 1 merges into A; the other way round merges into B.
                if (A.causeOfMovement >= B.causeOfMovement)
                    CombineWithNext(aNode);
                else
                    CombineWithPrevious(a->NextRaw()->shared_from_this());
                break;
            // A special ball at the meeting point can't start a run, so the chains merge into B
            // without a count.
            case 4:
                if (WBall::IsSpecial(*front) || WBall::IsSpecial(*rear))
                    CombineWithPrevious(a->NextRaw()->shared_from_this());
                else
                    DoCombo(aNode, false, false);
                break;
            case 8:
                if (A.causeOfMovement == WChain::BALLINSERTING) CombineWithNext(aNode);
                break;
            case 9: case 10: break;
            case 32: case 33: case 34: case 36: case 40: case 48: DoCombo(aNode, afterComboOfB, false); break;
            case 64:
                if (A.causeOfMovement == WChain::BALLINSERTED)
                    CombineWithNext(aNode);
                else
                    DoCombo(aNode, false, false);
                break;
            case 65: case 66: case 68: case 72: case 80: case 96: DoCombo(aNode, afterComboOfB, false); break;
            default:
                engine::Log::Debug("Error: Unknown type of chain collision{}", WChain::CauseOfMovementToString(c));
                break;
        }
    }
}

// Settles one touching pair: fewer than three matching balls means a merge, three or more means
// the run is marked. afterCOMBO stands for a pull-back; specialCase makes the pair count by the
// shot even then. A node that has left this list, or has nothing ahead of it, is ignored.
void WChainOfChains::DoCombo(const NodePtr& chainNode, bool afterCOMBO, bool specialCase) {
    if (!chainNode || chainNode->List() != this) return;
    auto bNode = chainNode->Next();
    if (!bNode) return;
    WChain& A = *chainNode->Value;
    WChain& B = *bNode->Value;
    WMain* main = WMain::Instance();
    const bool fresh = specialCase || !afterCOMBO;

    A.insertingRight = false;
    B.insertingRight = false;
    int kind = 0;
    // A fresh match goes by the colour of the last shot that settled, a pull-back by A's front
    // ball, since no new shot is involved there.
    if (fresh)
        kind = main ? ToInt(main->insertedBall) : 0;
    else if (WBall* f = A.LastBall())
        kind = ToInt(f->type);
    const int n = CountRun(A, B, kind);
    // Taken before the chains are stopped, as the strength of A's recoil.
    const int impact = B.MaxSpeed;

    if (fresh)
        if (auto* fx = WChainEffects::Effects()) fx->CheckSkullAndMine(*this, A, addingAfter);

    const Flow flow = GameFlowManager::GF();
    // After a pull-back, kinds from 600 up never pop, even when three or more of them meet.
    if ((afterCOMBO && kind >= 600) || n < 3) {
        // Saved before SetStop, because the recoil depends on how A was moving when the chains
        // met.
        const auto cause = A.causeOfMovement;
        A.SetStop();
        B.SetStop();
        const bool recoil = afterCOMBO && cause != WChain::BALLINSERTING;
        switch (flow) {
            case Flow::STANDING:
                CombineWithNext(chainNode);
                if (recoil) A.SetSetBackwardAfterNoCOMBO(impact, 0);
                break;
            case Flow::FORWARD:
            case Flow::SLOW: {
                // B's balls are now in A. Only the rearmost chain rolls on by itself in this flow,
                // so a chain further forward gets goal 0 and comes to rest after its recoil.
                CombineWithNext(chainNode);
                const bool rearMost = IsRearMost(*this, A);
                int goal = 0;
                if (rearMost) goal = flow == Flow::SLOW ? WMain::SlowSpeed : (main ? main->GetForwardSpeed() : WMain::ForwardSpeed);
                if (recoil)
                    A.SetSetBackwardAfterNoCOMBO(impact, goal);
                else if (rearMost)
                    A.SetSpeedForward(goal);
                break;
            }
            // The mirror of the forward case: A's balls go into B, and only the frontmost chain
            // has a backward speed of its own.
            case Flow::BACKWARD: {
                CombineWithPrevious(bNode);
                const bool frontMost = IsFrontMost(*this, B);
                int goal = 0;
                if (frontMost) goal = PowerUpManager::isInRewindActive ? WMain::RewindSpeed : WMain::BackwardSpeed;
                if (recoil) {
                    B.SetSetBackwardAfterNoCOMBO(impact, goal);
                } else if (frontMost) {
                    B.SetChainSpeed(goal);
                    B.causeOfMovement = WChain::BACKWARD;
                    B.RemoveAllDelegates();
                }
                break;
            }
        }
        Unwrapping();
        return;
    }

    // A fresh pop starts a new cascade, so the combo counter goes back to 0. The gap check needs
    // both the flying shot and the ball loaded behind it, and is skipped if either is absent.
    if (fresh) {
        if (auto* combos = WLevelServices::Combos()) combos->SetComboCounter(0);
        WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
        IShooter* shooter = WLevelServices::Shooter();
        WBall* loaded = shooter ? shooter->CurrentBallToShoot() : nullptr;
        if (shot && loaded) WGap::CheckGapNew(shot->Position(), loaded->Position());
    } else if (afterCOMBO) {
        // A pull-back that pops again is one more combo of the shot's cascade; the counter is read and
        // cleared once the chains have settled.
        if (auto* combos = WLevelServices::Combos()) combos->SetComboCounter(combos->ComboCounter() + 1);
    }
    engine::Vector3 sum{};
    // Marking uses the same test and the same two starting points as CountRun. The balls stay in
    // their chains, so the list is not changed under the caller's walk.
    MarkRun(A.LastRaw(), true, kind, sum);
    MarkRun(B.FirstRaw(), false, kind, sum);
    // The chain that the flow drives, A when going forward and B when going backward, is not
    // stopped here; the one across the new gap stands still.
    switch (flow) {
        case Flow::STANDING:
            B.SetStop();
            A.SetStop();
            break;
        case Flow::FORWARD:
        case Flow::SLOW: B.SetStop(); break;
        case Flow::BACKWARD: A.SetStop(); break;
    }
    // The rear chain is knocked back by the impact and rolls on at the level's own forward speed.
    if (afterCOMBO && A.causeOfMovement != WChain::BALLINSERTING) A.SetSetBackwardAfterNoCOMBO(impact, WMain::ForwardSpeed);
    WRechainer::SomethingDestroyed(n, 0, 0, sum);
    Unwrapping();
}

// Goes through every chain, not only the pair that met. DoCombo calls it on both of its exits,
// after the run has been counted.
void WChainOfChains::Unwrapping() {
    for (Node* c = FirstRaw(); c; c = c->NextRaw())
        for (auto* b = c->Value->FirstRaw(); b; b = b->NextRaw())
            if (WBall* ball = b->Value.Get(); ball && ball->candyWrap == WBall::CandyState::READYFORUNWRAPPING)
                ball->FreeWrappedBall();
}
