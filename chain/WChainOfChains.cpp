/*
 * Keeps the chains of one path in order from rear to front, with the balls inside each chain in
 * the same order, and carries a shot from hit to settled ball. Each chain is driven by its rear
 * ball, and neighbours lie 640 path steps apart. CheckIfFlyingBallStartedColiding finds the hit
 * ball and splits its chain around the shot; CheckIfFlyingBallEndedFitting is then called until
 * the shot sits in its slot. The two share the hit through fields of WMain and the chosen side
 * through addingAfter. Merged chains are left empty in the list and the re-chainer is notified.
 */
#include "chain/WChainOfChains.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WBallsDestroyer.h"
#include "chain/WChainEffects.h"
#include "chain/WGap.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WMaths.h"
#include "chain/WRechainer.h"
#include "engine/core/Log.h"
#include "foundation/scenes/LevelRandom.h"
#include "level_flow/WEndLevel.h"
#include "shooter/WBallExplosionCommon.h"

using Tansy::GameLogic::GameFlowManager;

// Handed out by reference, so each draw moves the level's chain sequence on; an added or dropped
// draw changes the later picks.
std::mt19937_64& WChainOfChains::randomGenerator() { return Tansy::LevelRandom::Chains(); }

WChainOfChains::WChainOfChains(WLevelPath* levelPath) : myLevelPath(levelPath) {}

// The back link is weak, so a chain does not keep its list alive. This object must itself be owned
// by a shared_ptr for the link to work.
void WChainOfChains::AddFirst(const NodePtr& node) {
    WLinkedList::AddFirst(node);
    node->Value->myChainOfChains = weak_from_this();
    node->Value->SetPathCache(myLevelPath.Get());
}

void WChainOfChains::AddLast(const NodePtr& node) {
    WLinkedList::AddLast(node);
    node->Value->myChainOfChains = weak_from_this();
    node->Value->SetPathCache(myLevelPath.Get());
}

// The new chain is not in the list yet; the caller has to add it. shared_from_this throws if no
// shared_ptr owns this object.
std::shared_ptr<WChain> WChainOfChains::NewChain() { return std::make_shared<WChain>(shared_from_this()); }

// The first ball on an empty path brings its own chain; later ones join the rear end of the
// rearmost chain.
void WChainOfChains::AddFirst(WBall* ball) {
    if (Count() == 0) {
        auto chain = NewChain();
        chain->AddFirst(engine::Ref<WBall>(ball));
        AddFirst(chain);
        return;
    }
    RearChain()->AddFirst(engine::Ref<WBall>(ball));
}

void WChainOfChains::AddLast(WBall* ball) {
    if (Count() == 0) {
        auto chain = NewChain();
        chain->AddLast(engine::Ref<WBall>(ball));
        AddLast(chain);
        return;
    }
    FrontChain()->AddLast(engine::Ref<WBall>(ball));
}

// Counts the balls of the chains that have not wholly reached the hole. Only the rear ball is
// tested, so a chain with just its front in the hole still counts in full. Without a path, every
// chain counts.
int WChainOfChains::CountOfBalls() const {
    const WLevelPath* path = myLevelPath.Get();
    const int lastStep = path ? path->StepCount() - 1 : 0;
    int total = 0;
    for (Node* n = FirstRaw(); n; n = n->NextRaw()) {
        const WChain& chain = *n->Value;
        if (chain.Count() > 0 && path) {
            const WBall* rear = chain.FirstBall();
            // With 10000 steps the last step is 9999: a chain whose rear ball stands there ends
            // the count, and the chains ahead of it are left out too.
            if (rear && rear->positionInPath >= lastStep) break;  // from here on the chains stand at the hole
        }
        total += chain.Count();
    }
    return total;
}

std::vector<WBall*> WChainOfChains::GetAllBalls() const {
    std::vector<WBall*> out;
    for (Node* n = FirstRaw(); n; n = n->NextRaw())
        for (auto* b = n->Value->FirstRaw(); b; b = b->NextRaw())
            if (WBall* ball = b->Value.Get()) out.push_back(ball);
    return out;
}

WBall* WChainOfChains::Find(WBallType type) const {
    for (Node* n = FirstRaw(); n; n = n->NextRaw())
        for (auto* b = n->Value->FirstRaw(); b; b = b->NextRaw())
            if (WBall* ball = b->Value.Get(); ball && ball->type == type) return ball;
    return nullptr;
}

// The chain index counts from the rear, but i counts from the chain's front ball, so i = 0 is the
// front ball. An i past the chain's rear gives null without a log entry.
WBall* WChainOfChains::GetIthBallFromBeginning(int i, int chainIndex) const {
    if (chainIndex < 0 || chainIndex >= Count()) {
        engine::Log::Error("Ball with index: {} is not in chain: {}!", i, chainIndex);
        return nullptr;
    }
    Node* n = FirstRaw();
    for (int k = 0; k < chainIndex; ++k) n = n->NextRaw();
    auto* b = n->Value->LastRaw();
    for (int k = 0; k < i && b; ++k) b = b->PreviousRaw();
    return b ? b->Value.Get() : nullptr;
}

WBall* WChainOfChains::GetRandomBall() const {
    auto balls = GetAllBalls();
    // Must come before the distribution: size() - 1 would wrap around on an empty list.
    if (balls.empty()) return nullptr;
    std::uniform_int_distribution<size_t> pick(0, balls.size() - 1);
    return balls[pick(randomGenerator())];
}

// Starts at a random chain and a random ball and goes round from there, so null means that no ball
// qualifies. The choice is not even over all balls, since a short chain is as likely a start as a
// long one.
WBall* WChainOfChains::GetRandomNonspecialBall() const {
    auto chains = ToArray();
    if (chains.empty()) return nullptr;
    auto& rng = randomGenerator();
    const size_t start = std::uniform_int_distribution<size_t>(0, chains.size() - 1)(rng);
    for (size_t c = 0; c < chains.size(); ++c) {
        // With three chains and start 2 the order is 2, 0, 1.
        const auto& chain = chains[(start + c) % chains.size()];
        auto balls = chain->ToArray();
        if (balls.empty()) continue;
        const size_t first = std::uniform_int_distribution<size_t>(0, balls.size() - 1)(rng);
        for (size_t k = 0; k < balls.size(); ++k) {
            WBall* ball = balls[(first + k) % balls.size()].Get();
            // Only a ball on screen: one still waiting in the start tunnel or gone into the hole is hidden.
            if (ball && ball->gameObject()->activeInHierarchy() && WBall::IsPlainColour(ToInt(ball->type)) &&
                !ball->IsSpecialEffectAttached && !ball->gummy && ball->frozen == 0)
                return ball;
        }
    }
    return nullptr;
}

// Keeps ball as the chain's new front and moves what lies ahead of it into newChainRight, which
// the caller must still add to the list. Splitting a b c d after b takes d, then c, and leaves a b
// and c d. If ball is not in the chain, the whole chain is emptied.
void WChainOfChains::SplitRightAfter(WChain& chain, WBall* ball) {
    newChainRight = NewChain();
    while (chain.Count() > 0 && chain.LastBall() != ball) newChainRight->AddFirst(chain.RemoveLast());
}

// The same cut one ball earlier: a b c d split before b leaves a, and b c d in newChainRight.
void WChainOfChains::SplitRightBefore(WChain& chain, WBall* ball) {
    SplitRightAfter(chain, ball);
    if (chain.Count() > 0 && chain.LastBall() == ball) newChainRight->AddFirst(chain.RemoveLast());
}

// Cuts like SplitRightAfter but leaves newChainRight untouched, so a shot's split in progress is
// not disturbed.
std::shared_ptr<WChain> WChainOfChains::SplitRightAfterReturn(WChain& chain, WBall* ball) {
    auto piece = NewChain();
    while (chain.Count() > 0 && chain.LastBall() != ball) piece->AddFirst(chain.RemoveLast());
    return piece;
}

// Cuts away what lies behind ballLeft and ahead of ballRight, so the chain keeps the stretch
// between them, both included. Either may be null to leave that side whole. ballRight must not lie
// behind ballLeft, or the first cut carries it off and the second empties the chain.
bool WChainOfChains::SplitOver(const NodePtr& chainNode, WBall* ballLeft, WBall* ballRight) {
    WChain& chain = *chainNode->Value;
    bool inserted = false;
    // Afterwards newChainRight is null if no right cut was asked for; if nothing lay ahead of
    // ballRight, it is an empty chain that is not in the list.
    newChainRight.reset();
    if (ballLeft) {
        auto left = NewChain();
        while (chain.Count() > 0 && chain.FirstBall() != ballLeft) left->AddLast(chain.RemoveFirst());
        if (left->Count() > 0) {
            AddBefore(chainNode, left);
            inserted = true;
        }
    }
    if (ballRight) {
        newChainRight = NewChain();
        while (chain.Count() > 0 && chain.LastBall() != ballRight) newChainRight->AddFirst(chain.RemoveLast());
        if (newChainRight->Count() > 0) {
            AddAfter(chainNode, newChainRight);
            inserted = true;
        }
    }
    return inserted;
}

// Moves the balls of the chain ahead into this one, keeping their order; this chain's cause of
// movement stays. The emptied node remains in the list, so a caller's walk over it goes on
// working.
void WChainOfChains::CombineWithNext(const NodePtr& chainNode) {
    chainNode->Value->insertingRight = false;
    auto next = chainNode->Next();
    if (!next) return;
    WChain& into = *chainNode->Value;
    WChain& from = *next->Value;
    from.insertingRight = false;
    while (from.Count() > 0) into.AddLast(from.RemoveFirst());
    // Nothing was destroyed: the zero counts only let the re-chainer know that the chains have
    // changed.
    WRechainer::SomethingDestroyed(0, 0, 0, {});
}

// The mirror of CombineWithNext: taking from the front of the chain behind and adding at the rear
// keeps the order.
void WChainOfChains::CombineWithPrevious(const NodePtr& chainNode) {
    chainNode->Value->insertingRight = false;
    auto previous = chainNode->Previous();
    if (!previous) return;
    WChain& into = *chainNode->Value;
    WChain& from = *previous->Value;
    from.insertingRight = false;
    while (from.Count() > 0) into.AddFirst(from.RemoveLast());
    WRechainer::SomethingDestroyed(0, 0, 0, {});
}

// Moves each chain by its speed and also restores the spacing, so gaps or overlaps left inside a
// chain by a merge close up here.
void WChainOfChains::MoveAllBalls() {
    constexpr int B = 640;
    WLevelPath* path = myLevelPath.Get();
    for (Node* n = FirstRaw(); n; n = n->NextRaw()) {
        WChain& chain = *n->Value;
        auto* rearNode = chain.FirstRaw();
        if (!rearNode || !rearNode->Value) continue;
        // Read before the loop, because the rear ball's own step changes positionInPath while the
        // others still need the old value.
        const int s = rearNode->Value->positionInPath;
        const bool inserting = chain.causeOfMovement == WChain::BALLINSERTING && chain.ballInsertingSpeed != 0;
        int k = 0;
        // The chain's speed can't change while its balls move: read once, at its first live ball.
        int v = 0;
        bool speedRead = false;
        // Long chains outgrow the caches: the balls a few nodes on are fetched while this one moves.
        auto* ahead = rearNode;
        for (int i = 0; i < 4 && ahead; ++i) ahead = ahead->NextRaw();
        for (auto* b = rearNode; b; b = b->NextRaw(), ++k) {
            if (ahead) {
                __builtin_prefetch(ahead->Value.Address());
                ahead = ahead->NextRaw();
            }
            WBall* ball = b->Value.Get();
            if (!ball) continue;
            if (!speedRead) {
                v = chain.chainSpeed();
                speedRead = true;
            }
            // With the rear ball at 1000 the balls start from 1000, 1640 and 2280 and then all
            // take the same step. k also advances over an empty reference, which leaves its slot
            // open.
            ball->positionInPath = s + k * B;
            const bool moved = path ? ball->StepInPath(v, *path) : ball->MoveInPath(v);
            // The ball could not be moved on. It is only flagged here and stays in the chain, so
            // the walk can go on.
            if (!moved) {
                ball->IsForDestroying = true;
                WRechainer::SomethingDestroyed(0, 0, 0, {});
            }
            if (inserting) ball->textureOffsetX += static_cast<float>(chain.ballInsertingSpeed) * -0.0004f;
        }
    }
}

// A chain is pulled back when its rear ball matches the front ball of the chain behind it;
// otherwise it stands. insertingRight holds the pull off while a shot is being fitted in at the
// chain's front.
void WChainOfChains::PullBackOrStop(WChain& chain, WChain* previous) {
    if (previous && previous->Count() > 0 && chain.Count() > 0 && !chain.insertingRight) {
        WBall* front = previous->LastBall();
        WBall* rear = chain.FirstBall();
        if (front && rear && WBall::AreCompatibleTypesInPath(*front, *rear)) {
            chain.SetComboBackward(WMain::ComboBackwardDecreaseSpeed, previous->shared_from_this());
            return;
        }
    }
    chain.SetStop();
}

// Gives each chain the speed that the level's flow asks for. Apart from one case in the backward
// flow, only chains in simple movement are touched, so a running insertion, recoil or pull-back is
// not cut short.
void WChainOfChains::SetSpeedByGameFlow() {
    if (Count() == 0) return;
    const auto flow = GameFlowManager::GF();
    using Flow = GameFlowManager::GameFlow;
    const int backward = PowerUpManager::isInRewindActive ? WMain::RewindSpeed : WMain::BackwardSpeed;

    if (flow == Flow::STANDING) {
        WChain* previous = nullptr;
        for (Node* n = FirstRaw(); n; n = n->NextRaw()) {
            WChain& chain = *n->Value;
            if (chain.IsSimpleMovement()) PullBackOrStop(chain, previous);
            // Set even for a chain that was passed over, so the next one is compared with its
            // direct neighbour.
            previous = &chain;
        }
        return;
    }

    if (flow == Flow::FORWARD || flow == Flow::SLOW) {
        WChain* previous = nullptr;
        for (Node* n = FirstRaw(); n; n = n->NextRaw()) {
            WChain& chain = *n->Value;
            if (chain.IsSimpleMovement()) {
                // Only the rearmost chain rolls by itself; those ahead wait for it to reach them
                // or are pulled back to it.
                if (!previous) {
                    if (flow == Flow::SLOW) {
                        chain.SetSpeedForward(WMain::SlowSpeed);
                    } else {
                        WMain* main = WMain::Instance();
                        int speed = WMain::ForwardSpeed;
                        // The entry speed of the end-game balls goes before the speed-up mode, and
                        // the slow flow above ignores both.
                        if (WEndLevel::EndGameBallsEntering())
                            speed = WMain::EndGameSpeed;
                        else if (main && main->isInSpeedUpMode)
                            speed = main->SpeedUpModeSpeed;
                        chain.SetSpeedForward(speed);
                    }
                } else {
                    PullBackOrStop(chain, previous);
                }
            }
            previous = &chain;
        }
        return;
    }

    // BACKWARD
    Node* front = LastRaw();
    // The frontmost chain normally leads the way back. While it is making room for a shot it
    // can't, so the chain behind it takes the speed, whatever its own movement.
    if (Count() > 1 && front->Value->causeOfMovement == WChain::BALLINSERTING) {
        Node* behind = front->PreviousRaw();
        behind->Value->SetSpeedBackward(backward);
        for (Node* n = behind->PreviousRaw(); n; n = n->PreviousRaw()) {
            WChain& chain = *n->Value;
            if (!chain.IsSimpleMovement()) continue;
            Node* p = n->PreviousRaw();
            PullBackOrStop(chain, p ? p->Value.get() : nullptr);
        }
        return;
    }
    WChain* previous = nullptr;
    for (Node* n = FirstRaw(); n; n = n->NextRaw()) {
        WChain& chain = *n->Value;
        if (chain.IsSimpleMovement()) {
            bool pulled = false;
            if (previous && previous->Count() > 0 && chain.Count() > 0 && !chain.insertingRight) {
                WBall* f = previous->LastBall();
                WBall* r = chain.FirstBall();
                if (f && r && WBall::AreCompatibleTypesInPath(*f, *r)) {
                    chain.SetComboBackward(WMain::ComboBackwardDecreaseSpeed, previous->shared_from_this());
                    pulled = true;
                }
            }
            // A matching pull goes before the flow's speed, even for the front chain. Without a
            // match only the front chain rolls back, and the others stand until it reaches them.
            if (!pulled) {
                if (n == front)
                    chain.SetSpeedBackward(backward);
                else
                    chain.SetStop();
            }
        }
        previous = &chain;
    }
}

// ---- the shot: hit, insertion and neighbour checks ----

namespace {
constexpr int B = 640;             // one ball, path steps
constexpr int hitZoneStart = 960;  // no hit in the first 1.5 balls of a path
constexpr int crossingZone = 800;  // no hit within 1.25 balls of a crossing's later pass

engine::Vector2 Pos2(const WBall& b) { return engine::Vector2(b.Position()); }

void StrikeBonus(const WBall& at) {
    if (auto* fx = WChainEffects::Effects()) fx->IncrementStrikeBonus(at.Position());
}

void ShotEffect(WBall& shot, WBall& hit) {
    if (auto* fx = WChainEffects::Effects()) fx->PlayShotEffect(shot, hit);
}

// A special shot that has done its work goes back to the shooter's pool.
void ReturnShot(WMain& main, WBall& shot) {
    WBallPool::InstanceShooter().Add(&shot);
    main.shooterFlyingBall.Reset();
}

// Visits the balls next to the shot within its own chain only. Right after an insertion the shot
// is at one end of its chain and the hit ball is in the other chain, so the hit ball is not
// visited and has to be handled separately.
void ForEachNeighbour(WBall* shot, auto&& fn) {
    if (!shot || !shot->myChain) return;
    auto node = shot->myChain->Find(engine::Ref<WBall>(shot));
    if (!node) return;
    if (auto* prev = node->PreviousRaw())
        if (WBall* b = prev->Value.Get()) fn(*b);
    if (auto* next = node->NextRaw())
        if (WBall* b = next->Value.Get()) fn(*b);
}
}  // namespace

// Finds the chain by address in the list it belongs to; null if that list is gone or the chain has
// not been added to it.
WChainOfChains::NodePtr WChainOfChains::NodeOf(const WChain& chain) {
    auto coc = chain.myChainOfChains.lock();
    if (!coc) return nullptr;
    for (auto* n = coc->FirstRaw(); n; n = n->NextRaw())
        if (n->Value.get() == &chain) return n->shared_from_this();
    return nullptr;
}

// The slot is one ball from the hit ball: for a hit at 5000 it is 5640 ahead or 4360 behind.
// addingAfter must already have been set by GetFlyToPosition.
int WChainOfChains::SlotStep(const WLevelPath& path, const WBall& hit) {
    return path.ClampStep(hit.positionInPath + (addingAfter ? B : -B));
}

// For a crossing at 8000, steps 7201 to 8799 are refused, while 7200 and 8800 are accepted.
bool WChainOfChains::PathCrossOK(int ballPositionInPath, const std::vector<int>& pathCrosses) {
    for (int c : pathCrosses)
        if (std::abs(ballPositionInPath - c) < crossingZone) return false;
    return true;
}

// Looks from the rear for a ball that the flying shot touches. On a hit the four collided fields
// of WMain are set together; on a miss they keep their old values, so callers must go by the
// result.
bool WChainOfChains::SetCollidedWith(WBall* ballCollided) {
    WMain* main = WMain::Instance();
    WLevelPath* path = myLevelPath.Get();
    if (!main || !path || !ballCollided) return false;
    const engine::Vector2 f = Pos2(*ballCollided);
    const int n = path->StepCount();
    for (Node* c = FirstRaw(); c; c = c->NextRaw()) {
        WChain& chain = *c->Value;
        for (auto* b = chain.FirstRaw(); b; b = b->NextRaw()) {
            WBall* ball = b->Value.Get();
            if (!ball || !WBall::AreBallsCollided(f, Pos2(*ball))) continue;
            // Goes on with the scan, because a ball on another stretch of the path may be touching
            // the shot as well.
            if (!PathCrossOK(ball->positionInPath, path->pathCrossesBackward)) continue;
            // The ends of a path take no hit; the shot flies on over them in this tick.
            if (static_cast<double>(ball->positionInPath) < 1.5 * B || ball->positionInPath >= n - B) return false;
            WChain::Node* hitNode = b;
            // The scan reaches the rearmost of two touching balls first, so the one ahead is taken
            // instead if it is nearer to the shot.
            if (auto* ahead = b->NextRaw())
                if (WBall* a = ahead->Value.Get())
                    if (WBall::AreBallsCollided(f, Pos2(*a)) &&
                        engine::Vector2::Distance(f, Pos2(*a)) < engine::Vector2::Distance(f, Pos2(*ball)))
                        hitNode = ahead;
            main->collidedBallWithTheOneFromShooter = hitNode->Value;
            main->collidedBallsNode = hitNode->shared_from_this();
            main->collidedBallsChain = c->Value;
            main->collidedLevelPath = path;
            return true;
        }
    }
    static_assert(hitZoneStart == B * 3 / 2);
    return false;
}

// Chooses the side of the hit ball on which the shot goes in and stores it in addingAfter, on
// which SlotStep and InsertShotBall depend. Without a path, hit ball or shot it returns 0 and
// leaves addingAfter as it was.
int WChainOfChains::GetFlyToPosition() {
    WMain* main = WMain::Instance();
    WLevelPath* path = myLevelPath.Get();
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    if (!path || !hit || !shot) return 0;
    const int n = path->StepCount();
    const int h = hit->positionInPath;
    // Where the neighbouring slot would lie off the path, the hit ball's own step stands in for
    // it.
    const int aheadStep = h + B < n ? h + B : h;
    const int behindStep = h - B >= 0 ? h - B : h;
    const engine::Vector3 f = shot->Position();
    auto slot = [&](int step) {
        const engine::Vector2 p = path->PointAtStep(path->ClampStep(step));
        return engine::Vector3(p.x, p.y, -3);
    };
    // Both ends get the same z, so depth has no part in the comparison; a tie goes to the slot
    // ahead.
    const engine::Vector3 from(f.x, f.y, -3);
    const float toAhead = engine::Vector3::Distance(from, slot(aheadStep));
    const float toBehind = engine::Vector3::Distance(from, slot(behindStep));
    addingAfter = toAhead <= toBehind;
    return addingAfter ? aheadStep : behindStep;
}

int WChainOfChains::GetMiddlePositionForInsert() {
    WMain* main = WMain::Instance();
    WLevelPath* path = myLevelPath.Get();
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    if (!path || !hit) return 0;
    const int n = path->StepCount();
    WBall* opposite = main->oppositeCollidedBall.Get();
    int step;
    // Halfway between the balls on both sides of the gap: 5000 and 6280 give 5640. With no ball
    // opposite, the slot is one ball from the hit ball.
    if (opposite && opposite->positionInPath < n)
        step = (opposite->positionInPath + hit->positionInPath) / 2;
    else
        step = hit->positionInPath + (addingAfter ? B : -B);
    if (step < 0 || step >= n) return 0;
    // The shot's step is updated as well, so this is more than a query.
    if (WBall* shot = main->shooterFlyingBall.Get()) shot->positionInPath = step;
    return step;
}

// Tests the flying shot against the chains and, on a hit, acts by the shot's type: special shots
// do their work at once, all others are inserted.
void WChainOfChains::CheckIfFlyingBallStartedColiding(bool firstPass) {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    if (!shot) return;
    if (!SetCollidedWith(shot)) {
        // A call with firstPass false only tests again and does not fly the shot further.
        if (firstPass) shot->Fly();
        isBallCollided = false;
        WGap::ClearGaps();
        return;
    }
    WBall* hit = main->collidedBallWithTheOneFromShooter.Get();
    if (!main->collidedBallsNode || !hit) return;

    WGap::PopupateGaps();
    if (auto* fx = WChainEffects::Effects()) fx->PlaySound("MarbleHit");
    {
        // The transform has to be brought up to date first, as its x and y are kept and only z is
        // changed.
        shot->SyncTransform();
        engine::Vector3 p = shot->transform()->localPosition;
        shot->transform()->localPosition = {p.x, p.y, -7};
    }
    const int shotKind = ToInt(shot->type);
    const int hitKind = ToInt(hit->type);
    // A plain ball that hits a booster sets it off and is not inserted. A special shot goes on to
    // its own case below.
    if (WBall::IsPlainColour(shotKind) && WBall::IsBoosterBall(hitKind)) {
        if (auto* fx = WChainEffects::Effects()) fx->OnBoosterBallHit(hitKind, *shot, *hit, true);
        return;
    }

    switch (shot->type) {
        case WBallType::colorBomb_ball:
            StrikeBonus(*hit);
            ShotEffect(*shot, *hit);
            if (hit->type == WBallType::skull_ball || hit->type == WBallType::pearl_ball) {
                hit->IsForDestroying = true;
                WRechainer::SomethingDestroyed(0, 1, 0, hit->Position());
            } else if (hit->type == WBallType::mine_ball) {
                if (auto* fx = WChainEffects::Effects()) fx->ExplodeMine(*shot, *hit);
            } else {
                WBallsDestroyer::DestroyAllSameColor(hit->type);
            }
            // ReturnShot comes last, since it gives the ball to the pool and clears
            // shooterFlyingBall; the effects above still need the shot.
            ReturnShot(*main, *shot);
            return;
        case WBallType::fire_ball:
            StrikeBonus(*hit);
            WMain::isGamePaused = true;  // the explosion's animation carries on and resumes the level
            ShotEffect(*shot, *hit);
            return;
        case WBallType::thunder_ball:
            StrikeBonus(*hit);
            WBallsDestroyer::DestroyInAngle(shot->Position(), 10);
            ReturnShot(*main, *shot);
            return;
        case WBallType::chakra_ball: {
            main->stats.destroyerBallType = WBallType::chakra_ball;
            // SpecialOn covers the destruction, the effect and the new speeds, and is cleared
            // before the return; an early exit in between would leave it set.
            WBallExplosionCommon::SpecialOn = true;
            WBallsDestroyer::DestroyInRadius(shot->Position(), 2.5);
            ShotEffect(*shot, *hit);
            ReturnShot(*main, *shot);
            GameFlowManager::SetGameFlowByPowerUpActive();
            main->SetSpeedByGameFlow();
            WBallExplosionCommon::SpecialOn = false;
            return;
        }
        case WBallType::ball_thunderbolt:
            StrikeBonus(*hit);
            WMain::isGamePaused = true;
            ShotEffect(*shot, *hit);
            // This shot is not returned to the pool here; it flies on after its hit.
            shot->Fly();
            return;
        default: InsertShotBall(*shot); return;
    }
}

// Splits the hit chain at the shot's slot and starts the front piece moving, so that room opens
// for the ball.
void WChainOfChains::InsertShotBall(WBall& shot) {
    WMain* main = WMain::Instance();
    WBall* hit = main->collidedBallWithTheOneFromShooter.Get();
    std::shared_ptr<WChain> chain = main->collidedBallsChain;
    if (!hit || !chain) return;
    NodePtr chainNode = NodeOf(*chain);
    if (!chainNode || chainNode->List() != this) return;

    if (shot.ballTrail) engine::Destroy(shot.ballTrail.Get());
    shot.ballTrail.Reset();
    // Until the shot is INPATH again, CheckComboAndCollision passes over the pair, so the two
    // halves can't be merged or matched around it.
    shot.ballState = WBall::BallState::FLYINGINPATH;

    if (WBall::AreCompatibleTypes(shot, *hit) && hit->frozen > 0) hit->DecrementFrozen();
    if (hit->candyWrap == WBall::CandyState::WRAPPED) hit->UnwrapCandy();
    if (WBall::IsCrackable(*hit))
        if (auto* pieces = WLevelServices::SpecialPieces(); pieces && pieces->CrackCount(*hit) > 0) pieces->Crack(*hit);

    // Called for addingAfter, which decides the split below; the returned step is not needed.
    GetFlyToPosition();
    // For a b c d hit at b: going in after gives a b and shot c d, with c opposite; going in
    // before gives a shot and b c d, with a opposite. The opposite ball is read before the shot is
    // added, or it would be the shot itself. It is null if the hit ball was at that end of the
    // chain.
    if (addingAfter) {
        SplitRightAfter(*chain, hit);
        WBall* rear = newChainRight->FirstBall();
        main->oppositeCollidedBall = rear;
        newChainRight->AddFirst(engine::Ref<WBall>(&shot));
    } else {
        SplitRightBefore(*chain, hit);
        main->oppositeCollidedBall = chain->LastBall();
        chain->AddLast(engine::Ref<WBall>(&shot));
    }
    AddAfter(chainNode, newChainRight);
    chain->insertingRight = true;
    newChainRight->causeOfMovement = WChain::BALLINSERTING;
    newChainRight->SetSpeedUpInsertBall_Angle();
    shot.FirstRotateToPositionInPath(addingAfter);
    isBallCollided = true;
}

// Called repeatedly while the shot is being fitted; each call turns it a little further until it
// is in place, then the one-time effects of its arrival run.
void WChainOfChains::CheckIfFlyingBallEndedFitting() {
    WMain* main = WMain::Instance();
    WBall* shot = main ? main->shooterFlyingBall.Get() : nullptr;
    WBall* hit = main ? main->collidedBallWithTheOneFromShooter.Get() : nullptr;
    WLevelPath* path = myLevelPath.Get();
    if (!shot || !hit || !path || path->StepCount() == 0) return;
    const engine::Vector2 h = Pos2(*hit);
    // Worked out anew on each call, because the hit ball may have moved since the last one.
    const engine::Vector2 target = path->PointAtStep(SlotStep(*path, *hit));
    if (!shot->IsInPlaceOnPath(h.x, h.y, target.x, target.y)) {
        shot->RotateToPositionInPath(h.x, h.y);
        return;
    }
    // From here on the collision pass takes the shot as a normal ball and can match it.
    shot->ballState = WBall::BallState::INPATH;
    if (shot->ballShadowRoot) shot->ballShadowRoot->SetActive(true);
    CheckCrackableCollided(hit);
    CheckCrackableLeftRight(shot);
    CheckFrozenLeftRight(shot);
    CheckCandyWrapLeftRight(shot);
    CheckBoosterLeftRight(shot);
    // DoCombo counts a fresh match by this kind.
    main->insertedBall = shot->type;
    shot->SyncTransform();
    shot->transform()->localScale = {1, 1, 1};
    isBallCollided = false;
    if (auto* fx = WChainEffects::Effects()) fx->CheckShouldResetStrikeBonus();
}

void WChainOfChains::CheckCrackableCollided(WBall* collidedBall) {
    if (!collidedBall || !WBall::IsCrackable(*collidedBall)) return;
    if (auto* pieces = WLevelServices::SpecialPieces()) pieces->CheckIfShouldBreak(*collidedBall);
}

// The neighbours are cracked and tested for breaking in one go. The hit ball was already cracked
// in InsertShotBall, so CheckCrackableCollided only tests it.
void WChainOfChains::CheckCrackableLeftRight(WBall* shooterBall) {
    auto* pieces = WLevelServices::SpecialPieces();
    if (!pieces) return;
    ForEachNeighbour(shooterBall, [&](WBall& b) {
        if (!WBall::IsCrackable(b)) return;
        pieces->Crack(b);
        pieces->CheckIfShouldBreak(b);
    });
}

// A neighbour thaws by one stage, and only if it matches the shot's colour.
void WChainOfChains::CheckFrozenLeftRight(WBall* shooterBall) {
    ForEachNeighbour(shooterBall, [&](WBall& b) {
        if (WBall::AreCompatibleTypes(b, *shooterBall) && b.frozen > 0) b.DecrementFrozen();
    });
}

// Unlike thawing, this does not depend on colour.
void WChainOfChains::CheckCandyWrapLeftRight(WBall* shooterBall) {
    ForEachNeighbour(shooterBall, [](WBall& b) {
        if (b.candyWrap == WBall::CandyState::WRAPPED) b.UnwrapCandy();
    });
}

// directHit is false here, which tells a booster beside the settled shot from one that the shot
// struck.
void WChainOfChains::CheckBoosterLeftRight(WBall* shooterBall) {
    ForEachNeighbour(shooterBall, [&](WBall& b) {
        if (!WBall::IsBoosterBall(ToInt(b.type))) return;
        if (auto* fx = WChainEffects::Effects()) fx->OnBoosterBallHit(ToInt(b.type), *shooterBall, b, false);
    });
}

void WChainOfChains::CheckCrackable(WBall* shooterBall, WBall* collidedBall) {
    CheckCrackableCollided(collidedBall);
    CheckCrackableLeftRight(shooterBall);
}
