#pragma once
// The check at the end of each path's tick: neighbouring chains that overlap although the collision pass
// did not handle them get the run check, then the level's end rules decide and act.

class WChainOfChains;

class WChainChecker {
public:
    static void CheckEverything(WChainOfChains& chainOfChains);
    static void CheckOrder(WChainOfChains& chainOfChains, bool flag);
    // Development checks; the game does not call them.
    static void CheckMovement(WChainOfChains& chainOfChains);
    static void CheckBallDistances(WChainOfChains& chainOfChains);
    static void CheckEmptyChains(WChainOfChains& chainOfChains);
};
