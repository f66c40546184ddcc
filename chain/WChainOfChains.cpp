#include "chain/WChainOfChains.h"

#include <cstdlib>

#include "chain/GameFlowManager.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "engine/core/Log.h"
#include "level_flow/WEndLevel.h"

using Tansy::GameLogic::GameFlowManager;

std::mt19937& WChainOfChains::randomGenerator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

WChainOfChains::WChainOfChains(WLevelPath* levelPath) : myLevelPath(levelPath) {}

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

std::shared_ptr<WChain> WChainOfChains::NewChain() { return std::make_shared<WChain>(shared_from_this()); }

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

int WChainOfChains::CountOfBalls() const {
    const WLevelPath* path = myLevelPath.Get();
    const int lastStep = path ? path->StepCount() - 1 : 0;
    int total = 0;
    for (Node* n = FirstRaw(); n; n = n->NextRaw()) {
        const WChain& chain = *n->Value;
        if (chain.Count() > 0 && path) {
            const WBall* rear = chain.FirstBall();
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
    if (balls.empty()) return nullptr;
    std::uniform_int_distribution<size_t> pick(0, balls.size() - 1);
    return balls[pick(randomGenerator())];
}

WBall* WChainOfChains::GetRandomNonspecialBall() const {
    auto chains = ToArray();
    if (chains.empty()) return nullptr;
    auto& rng = randomGenerator();
    const size_t start = std::uniform_int_distribution<size_t>(0, chains.size() - 1)(rng);
    for (size_t c = 0; c < chains.size(); ++c) {
        const auto& chain = chains[(start + c) % chains.size()];
        auto balls = chain->ToArray();
        if (balls.empty()) continue;
        const size_t first = std::uniform_int_distribution<size_t>(0, balls.size() - 1)(rng);
        for (size_t k = 0; k < balls.size(); ++k) {
            WBall* ball = balls[(first + k) % balls.size()].Get();
            if (ball && ToInt(ball->type) <= 20 && !ball->IsSpecialEffectAttached && !ball->gummy && ball->frozen == 0)
                return ball;
        }
    }
    return nullptr;
}

void WChainOfChains::SplitRightAfter(WChain& chain, WBall* ball) {
    newChainRight = NewChain();
    while (chain.Count() > 0 && chain.LastBall() != ball) newChainRight->AddFirst(chain.RemoveLast());
}

void WChainOfChains::SplitRightBefore(WChain& chain, WBall* ball) {
    SplitRightAfter(chain, ball);
    if (chain.Count() > 0 && chain.LastBall() == ball) newChainRight->AddFirst(chain.RemoveLast());
}

std::shared_ptr<WChain> WChainOfChains::SplitRightAfterReturn(WChain& chain, WBall* ball) {
    auto piece = NewChain();
    while (chain.Count() > 0 && chain.LastBall() != ball) piece->AddFirst(chain.RemoveLast());
    return piece;
}

bool WChainOfChains::SplitOver(const NodePtr& chainNode, WBall* ballLeft, WBall* ballRight) {
    std::lock_guard lock(Monitor());
    WChain& chain = *chainNode->Value;
    bool inserted = false;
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

void WChainOfChains::CombineWithNext(const NodePtr& chainNode) {
    chainNode->Value->insertingRight = false;
    std::lock_guard lock(Monitor());
    auto next = chainNode->Next();
    if (!next) return;
    WChain& into = *chainNode->Value;
    WChain& from = *next->Value;
    from.insertingRight = false;
    while (from.Count() > 0) into.AddLast(from.RemoveFirst());
    WRechainer::SomethingDestroyed(0, 0, 0, {});
}

void WChainOfChains::CombineWithPrevious(const NodePtr& chainNode) {
    chainNode->Value->insertingRight = false;
    std::lock_guard lock(Monitor());
    auto previous = chainNode->Previous();
    if (!previous) return;
    WChain& into = *chainNode->Value;
    WChain& from = *previous->Value;
    from.insertingRight = false;
    while (from.Count() > 0) into.AddFirst(from.RemoveLast());
    WRechainer::SomethingDestroyed(0, 0, 0, {});
}

void WChainOfChains::MoveAllBalls() {
    constexpr int B = 640;
    WLevelPath* path = myLevelPath.Get();
    for (Node* n = FirstRaw(); n; n = n->NextRaw()) {
        WChain& chain = *n->Value;
        auto* rearNode = chain.FirstRaw();
        if (!rearNode || !rearNode->Value) continue;
        const int s = rearNode->Value->positionInPath;
        const bool inserting = chain.causeOfMovement == WChain::BALLINSERTING && chain.ballInsertingSpeed != 0;
        int k = 0;
        for (auto* b = rearNode; b; b = b->NextRaw(), ++k) {
            WBall* ball = b->Value.Get();
            if (!ball) continue;
            const int v = chain.chainSpeed();
            ball->positionInPath = s + k * B;
            const bool moved = path ? ball->MoveInPath(v, *path) : ball->MoveInPath(v);
            if (!moved) {
                ball->IsForDestroying = true;
                WRechainer::SomethingDestroyed(0, 0, 0, {});
            }
            if (inserting) ball->textureOffsetX += static_cast<float>(chain.ballInsertingSpeed) * -0.0004f;
        }
    }
}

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
            previous = &chain;
        }
        return;
    }

    if (flow == Flow::FORWARD || flow == Flow::SLOW) {
        WChain* previous = nullptr;
        for (Node* n = FirstRaw(); n; n = n->NextRaw()) {
            WChain& chain = *n->Value;
            if (chain.IsSimpleMovement()) {
                if (!previous) {
                    if (flow == Flow::SLOW) {
                        chain.SetSpeedForward(WMain::SlowSpeed);
                    } else {
                        WMain* main = WMain::Instance();
                        int speed = WMain::ForwardSpeed;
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
