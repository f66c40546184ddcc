#pragma once
// The chains of one path, rear-most first, with the structural operations of the chain engine: adding
// balls at either end, counting, finding, random picks, splitting and joining, moving and applying the
// game flow.

#include <memory>
#include <random>
#include <vector>

#include "chain/WBallType.h"
#include "chain/WChain.h"

class WBall;
class WLevelPath;

class WChainOfChains : public WLinkedList<std::shared_ptr<WChain>>,
                       public std::enable_shared_from_this<WChainOfChains> {
public:
    engine::Ref<WLevelPath> myLevelPath;
    std::shared_ptr<WChain> newChainRight;

    static inline bool isBallCollided = false;
    static inline bool addingAfter = false;
    // The node of a chain in the list that holds it now; null for a chain of an earlier tick's list.
    static NodePtr NodeOf(const WChain& chain);
    // The step of the slot a shot turns into beside the hit ball (ahead of it when addingAfter).
    static int SlotStep(const WLevelPath& path, const WBall& hit);
    // The random picks draw from the game's shared seeded generator.
    static std::mt19937_64& randomGenerator();

    explicit WChainOfChains(WLevelPath* levelPath);
    static std::shared_ptr<WChainOfChains> Create(WLevelPath* levelPath) {
        return std::make_shared<WChainOfChains>(levelPath);
    }

    using WLinkedList::AddFirst;
    using WLinkedList::AddLast;
    void AddFirst(const NodePtr& node) override;
    void AddLast(const NodePtr& node) override;
    // At the rear end of the rear-most chain; makes a chain when there is none.
    void AddFirst(WBall* ball);
    // At the front end of the front-most chain; makes a chain when there is none.
    void AddLast(WBall* ball);
    std::shared_ptr<WChain> NewChain();

    int CountOfBalls() const;
    std::vector<WBall*> GetAllBalls() const;
    WBall* Find(WBallType type) const;
    WBall* GetIthBallFromBeginning(int i, int chainIndex) const;
    WBall* GetRandomBall() const;
    WBall* GetRandomNonspecialBall() const;

    void SplitRightAfter(WChain& chain, WBall* ball);
    void SplitRightBefore(WChain& chain, WBall* ball);
    std::shared_ptr<WChain> SplitRightAfterReturn(WChain& chain, WBall* ball);
    bool SplitOver(const NodePtr& chainNode, WBall* ballLeft, WBall* ballRight);
    void CombineWithNext(const NodePtr& chainNode);
    void CombineWithPrevious(const NodePtr& chainNode);

    void MoveAllBalls();
    void SetSpeedByGameFlow();

    // ---- the shot: hit, side and insertion ----
    void CheckIfFlyingBallStartedColiding(bool firstPass);
    void CheckIfFlyingBallEndedFitting();
    bool SetCollidedWith(WBall* ballCollided);
    static bool PathCrossOK(int ballPositionInPath, const std::vector<int>& pathCrosses);
    int GetFlyToPosition();
    int GetMiddlePositionForInsert();
    void InsertShotBall(WBall& shot);
    void CheckCrackableCollided(WBall* collidedBall);
    void CheckCrackableLeftRight(WBall* shooterBall);
    void CheckFrozenLeftRight(WBall* shooterBall);
    void CheckCandyWrapLeftRight(WBall* shooterBall);
    void CheckBoosterLeftRight(WBall* shooterBall);
    void CheckCrackable(WBall* shooterBall, WBall* collidedBall);
    // ---- matching and chain collisions (WChainMatching.cpp) ----
    void CheckComboAndCollision(bool endGameFlag);
    void DoCombo(const NodePtr& chainNode, bool afterCOMBO, bool specialCase);
    void Unwrapping();

    WChain* RearChain() const { return FirstRaw() ? FirstRaw()->Value.get() : nullptr; }
    WChain* FrontChain() const { return LastRaw() ? LastRaw()->Value.get() : nullptr; }

private:
    void PullBackOrStop(WChain& chain, WChain* previous);
};
