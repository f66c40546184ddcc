#pragma once
// A first-in, first-out queue of idle balls that keeps a reserve of at least MIN_NUMBER_OF_ELEMENTS and
// makes new balls in batches when the reserve runs low, so no ball object is made while chains move.

#include <memory>

#include "engine/core/Object.h"

class WBall;

class WQueue {
public:
    struct WQueueElement {
        WQueueElement(WBall* ball, std::unique_ptr<WQueueElement> next);
        engine::Ref<WBall> ball;
        std::unique_ptr<WQueueElement> next;
    };

    static inline int MIN_NUMBER_OF_ELEMENTS = 50;

    explicit WQueue(bool path);
    ~WQueue();
    WQueue(const WQueue&) = delete;
    WQueue& operator=(const WQueue&) = delete;

    WBall* InstanitateBall();
    void InstantiateNewObjects(int howMuch);
    void Enqueue(WBall* ball);
    WBall* Dequeue();
    bool HasEnoughElements() const { return count >= MIN_NUMBER_OF_ELEMENTS; }
    void Clear();

    int Count() const { return count; }
    bool IsCleared() const { return !last; }

    std::unique_ptr<WQueueElement> first;
    WQueueElement* last = nullptr;
    int count = 0;
    bool path = false;

private:
    void Append(WBall* ball);
};
