/*
 * Makes idle balls and hands them out through a singly linked list, taking from the front and
 * adding at the back. Each element owns the next one, while last is a plain pointer to the tail
 * and the balls are only referenced. Dequeue tops the list up before it takes a ball, and Enqueue
 * returns one to the tail.
 */
#include "chain/WQueue.h"

#include "chain/WBall.h"
#include "chain/WBallSprite.h"
#include "chain/WGameSettings.h"
#include "chain/WMain.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

WQueue::WQueueElement::WQueueElement(WBall* b, std::unique_ptr<WQueueElement> n) : ball(b), next(std::move(n)) {}

WQueue::WQueue(bool path) : path(path) {
    for (int i = 0; i < MIN_NUMBER_OF_ELEMENTS; ++i) Append(InstanitateBall());
    count = MIN_NUMBER_OF_ELEMENTS;
}

WQueue::~WQueue() { Clear(); }

// Only builds the ball; the caller must append it. A missing template, or one without a WBall,
// still ends in a usable ball built in code.
WBall* WQueue::InstanitateBall() {
    WMain* main = WMain::Instance();
    engine::Transform* parent = main && main->BallsRoot ? main->BallsRoot->transform() : nullptr;
    engine::GameObject* go = nullptr;
    if (main && !main->ballPrefab.empty() && engine::Templates::Load(main->ballPrefab))
        go = engine::Templates::Instantiate(main->ballPrefab, parent);
    if (!go) {
        if (main && !main->ballPrefab.empty())
            engine::Log::ErrorOnce("WQueue.ballPrefab", fmt::format("WQueue: ball template {} missing, building "
                                                                    "plain balls", main->ballPrefab));
        go = engine::GameObject::Create("Ball", parent);
    }
    WBall* ball = go->GetComponent<WBall>();
    if (!ball) {
        ball = go->AddComponent<WBall>();
        WBallSprite::BuildBallVisuals(*ball);
    }
    ball->ParkAtDeadPosition();
    go->transform()->localRotation = 0;
    ball->CaptureDefaultActive();
    ball->myId = WBall::idCounter++;
    ball->InPool = true;
    ball->ballState = path ? WBall::BallState::WAITINGFORENTERING : WBall::BallState::WAITINGFORSHOT;
    return ball;
}

// Leaves count alone, so each caller has to update it.
void WQueue::Append(WBall* ball) {
    auto element = std::make_unique<WQueueElement>(ball, nullptr);
    WQueueElement* raw = element.get();
    if (last)
        last->next = std::move(element);
    else
        first = std::move(element);
    last = raw;
}

// howMuch is the size to reach, not the number to add: with 49 balls and a target of 50, one is
// made.
void WQueue::InstantiateNewObjects(int howMuch) {
    if (count >= howMuch) return;
    for (int i = count; i < howMuch; ++i) Append(InstanitateBall());
    count = howMuch;
}

void WQueue::Enqueue(WBall* ball) {
    if (!last) return;  // a cleared queue takes nothing back
    Append(ball);
    count += 1;
}

// A cleared queue has count 0, so calling this fills it with new balls again. The result can be
// null if the queued ball was destroyed meanwhile.
WBall* WQueue::Dequeue() {
    if (!HasEnoughElements()) InstantiateNewObjects(MIN_NUMBER_OF_ELEMENTS);
    if (!first) return nullptr;
    count -= 1;
    // Read before first moves on, because that assignment deletes the element.
    WBall* ball = first->ball.Get();
    first = std::move(first->next);
    if (!first) last = nullptr;
    return ball;
}

void WQueue::Clear() {
    // Unlink iteratively; the balls are forgotten, not destroyed (they go with the level scene).
    while (first) first = std::move(first->next);
    last = nullptr;
    count = 0;
}
