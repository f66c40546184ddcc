/*
 * Hands out marbles for reuse and takes them back. Two lazily made pools each wrap a queue;
 * Remove() clears a dequeued ball's per-life flags and starts a new life, while Add() strips
 * attachments, hides and parks the ball before queueing it.
 */
#include "chain/WBallPool.h"

#include "chain/WBall.h"
#include "chain/WChain.h"
#include "chain/WChainEffects.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"

WBallPool& WBallPool::InstancePath() {
    if (!instancePath) instancePath = std::make_unique<WBallPool>(true);
    return *instancePath;
}

WBallPool& WBallPool::InstanceShooter() {
    if (!instanceShooter) instanceShooter = std::make_unique<WBallPool>(false);
    return *instanceShooter;
}

// Destroys the pool objects, so a reference kept from InstancePath() or InstanceShooter() dangles
// after this call.
void WBallPool::Initialize() {
    if (instancePath) instancePath->Clear();
    if (instanceShooter) instanceShooter->Clear();
    instancePath.reset();
    instanceShooter.reset();
}

// Returns null when the queue yields nothing. The ball's type and ballState are not set here, so
// the caller must choose them.
WBall* WBallPool::Remove() {
    WBall* ball = myQueue.Dequeue();
    if (!ball) return nullptr;
    ball->frozen = 0;
    ball->IsForDestroying = false;
    ball->gummy = false;
    ball->isSwapColor = false;
    // An effect that removed the ball without its pop (the Superstorm's pull) does not carry over.
    ball->shouldExplodeOnDestroy = true;
    ++ball->poolLife;
    for (auto& child : ball->defaultActive)
        if (child) child->SetActive(true);
    // Must follow the loop above, which would show the shadow again if it was among the default
    // children.
    if (ball->ballShadowRoot) ball->ballShadowRoot->SetActive(false);
    ball->InPool = false;
    return ball;
}

void WBallPool::Add(WBall* ball) {
    if (!ball) return;
    if (auto* pieces = WLevelServices::SpecialPieces()) pieces->StripBall(*ball);
    if (auto* fx = WChainEffects::Effects()) fx->StripBall(*ball);
    for (auto* slot : {&ball->ballTrail, &ball->honeySlot, &ball->milkySlot, &ball->colorMistSlot, &ball->fireflySprite,
                       &ball->swapColorRoot}) {
        if (*slot) engine::Destroy(slot->Get());
        slot->Reset();
    }
    if (ball->sphereTransform) ball->sphereTransform->gameObject()->SetActive(true);
    ball->IsSpecialEffectAttached = false;
    // The ball's own routines (power-up lifetime, delayed destruction) belong to this life only.
    ball->StopBallRoutines();
    for (engine::Transform* child : ball->transform()->children()) child->gameObject()->SetActive(false);
    if (ball->ballState == WBall::BallState::INPATH)
        if (WLevelPath* path = ball->MyPath()) path->indexOfLastDestroyedBall = ball->positionInPath;
    ball->ParkAtDeadPosition();
    // InPool keeps a ball added twice from being queued twice and later handed to two users.
    if (!ball->InPool) myQueue.Enqueue(ball);
    ball->InPool = true;
}
