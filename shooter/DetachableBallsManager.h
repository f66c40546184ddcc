#pragma once
// The level's controllers of detachable pieces (gem, stone, lava, ingredient): each decides, for a new
// ball the feed offers, whether it gets a piece, spacing the level's count of pieces over the insertion
// time. The manager also counts the pieces rolling loose toward the hole; a level is not won while any is.

#include <array>
#include <memory>

#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "shooter/SpecialPieceRules.h"

class WBall;

class IDetachableBallController {
public:
    virtual ~IDetachableBallController() = default;
    virtual void InitAverageShow() = 0;
    virtual void ResetTimer() = 0;
    virtual void SetNextCreationTime() = 0;
    virtual void SetRandomMinMax() = 0;
    virtual void ExctractInfoFromLevel() = 0;
    virtual void SetAverageShow() = 0;
    virtual void SetBallsToCreateNumber() = 0;
    virtual bool AddDetachableBall(WBall& ball) = 0;
};

class DetachableBallController : public IDetachableBallController {
public:
    float averageShow = 0;
    float nextTime = 0;
    SpecialPieceRules::Generator randomGenerator = SpecialPieceRules::NewGenerator("detachable");
    int numberBallsBeforeDetachable = 10;
    float randomMin = 0;
    float randomMax = 1;
    float timeForInsertingBalls = 0;
    float ballsToCreateInLevel = 0;

    void InitAverageShow() final;
    void ResetTimer() final;
    void SetNextCreationTime() final;
    // Stones and lava: from 1 second to twice the spacing less one.
    void SetRandomMinMax() override;
    void ExctractInfoFromLevel() override;
    void SetAverageShow() override;

protected:
    // The quota tests of a gem, stone or lava (the last one waits for the insertion time's last 10 s).
    bool QuotaAccepts(const WBall& ball, int entered) const;
    // A child object of the ball carrying a piece component and its picture.
    template <class Piece>
    Piece* Attach(WBall& ball, const char* name, const char* picture);
};

class DetachableGemController : public DetachableBallController {
public:
    void SetBallsToCreateNumber() override;
    bool AddDetachableBall(WBall& ball) override;
    void SetAverageShow() override;
    void SetRandomMinMax() override;
};

class DetachableStoneController : public DetachableBallController {
public:
    void SetBallsToCreateNumber() override;
    bool AddDetachableBall(WBall& ball) override;
};

class DetachableLavaController : public DetachableBallController {
public:
    void SetBallsToCreateNumber() override;
    bool AddDetachableBall(WBall& ball) override;
};

class DetachableIngredientController : public DetachableBallController {
public:
    int ingredientsEnteringUntil = 0;
    void ExctractInfoFromLevel() override;
    void SetBallsToCreateNumber() override;
    void SetAverageShow() override;
    void SetRandomMinMax() override;
    bool AddDetachableBall(WBall& ball) override;
    float GetInsertUntilPercentage() const;
    // Gives the ball the level's ingredient and the piece of its kind.
    void AttachIngredient(WBall& ball);
};

class DetachableBallsManager
    : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<DetachableBallsManager> {
public:
    std::array<std::unique_ptr<IDetachableBallController>, 4> controllers;
    int unchainedCounter = 0;

    DetachableBallsManager();
    bool WantsUpdates() const override { return false; }
    void Start() override { InitControllers(); }
    void InitControllers();
    bool AddDetachableBall(WBall& ball);
    void ResetTimers();
    void UpdateUnchainedCounter(int i) { unchainedCounter += i; }
    int UnchainedCounter() const { return unchainedCounter; }
};
