#pragma once
// The two ball pools of a level, one for path balls and one for shooter balls. Balls are never destroyed
// during a level: they are parked and hidden while idle, taken out, and returned when destroyed, missed
// or cleared. Returning a ball strips what other parts attached to it.

#include <memory>

#include "chain/WQueue.h"

class WBall;

class WBallPool {
public:
    explicit WBallPool(bool path) : myQueue(path) {}

    static WBallPool& InstancePath();
    static WBallPool& InstanceShooter();
    static bool HasInstancePath() { return instancePath != nullptr; }
    static bool HasInstanceShooter() { return instanceShooter != nullptr; }

    void InstantiateNewDeadBalls(int howMuch) { myQueue.InstantiateNewObjects(howMuch); }
    WBall* Remove();
    void Add(WBall* ball);
    void Clear() { myQueue.Clear(); }
    // Clears both pools and forgets them, so that the next use makes fresh ones.
    static void Initialize();

    WQueue myQueue;

private:
    static inline std::unique_ptr<WBallPool> instancePath;
    static inline std::unique_ptr<WBallPool> instanceShooter;
};
