#pragma once
// A chain: a run of touching balls on one path that moves at one integer speed (path steps per tick,
// positive toward the hole). The first ball is the rear-most. A chain carries the cause of its movement
// and a pair of named per-tick programmes that change its speed over time; a rebuilt chain re-creates
// its programmes from their names.

#include <memory>
#include <string>
#include <vector>

#include "chain/WLinkedList.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class WBall;
class WChainOfChains;
class WLevelPath;

class WChain : public WLinkedList<engine::Ref<WBall>>, public std::enable_shared_from_this<WChain> {
public:
    enum CauseOfMovement : int32_t {
        NOMOVEMENT = 0,
        FORWARD = 1,
        SLOW = 2,
        BACKWARD = 4,
        BALLINSERTING = 8,
        BACKAFTERNOCOMBO = 16,
        COMBOBACKWARD = 32,
        BALLINSERTED = 64,
        FORDESTROYING = 128,
    };
    using UpdateDelegate = void (*)(WChain&);

    static inline engine::Event<> OnBallsEntered;
    static inline int lastNonZeroState = 10;
    static inline bool ballsEntered = false;
    static constexpr int dcrs = 10;

    std::weak_ptr<WChainOfChains> myChainOfChains;
    int ballInsertingSpeed = 0;
    CauseOfMovement causeOfMovement = NOMOVEMENT;
    int MaxSpeed = 0;
    bool insertingRight = false;
    UpdateDelegate myFixedUpdateBefore = nullptr;
    UpdateDelegate myFixedUpdateAfter = nullptr;
    int goalSpeed = 0;
    std::shared_ptr<WChain> collidedChainLeft;
    int decrease = 0;
    std::shared_ptr<WChain> chainToComboWith;
    std::string updateAfterDelegateName;
    std::string updateBeforeDelegateName;
    double previousCosA = 0;

    explicit WChain(const std::shared_ptr<WChainOfChains>& chainOfChains);
    // An empty chain that continues otherChain's movement, programmes included.
    WChain(const std::shared_ptr<WChainOfChains>& chainOfChains, WChain& otherChain,
           const std::shared_ptr<WChain>& lastAddedChain);

    using WLinkedList::AddFirst;
    using WLinkedList::AddLast;
    void AddFirst(const NodePtr& node) override;
    void AddLast(const NodePtr& node) override;

    int chainSpeed();
    void SetChainSpeed(int value);
    int Speed() { return chainSpeed(); }
    // The stored speed without the end-game and rewind rules of the property.
    int RawSpeed() const { return _chainSpeed; }

    void SetSpeedForward(int setSpeed);
    void SetSpeedSlow();
    void SetSpeedBackward(int setSpeed);
    void SetStop();
    void RemoveAllDelegates();

    void SetSlowDownBEGINNING(int startSpeed, int goalSpeed);
    void SetComboBackward(int decrease, const std::shared_ptr<WChain>& chainToComboWith);
    void SetSetBackwardAfterNoCOMBO(int minSpead, int goalSpeed);

    void SetFixedUpdateBeforeDelegate(UpdateDelegate d);
    void SetFixedUpdateAfterDelegate(UpdateDelegate d);
    void SetUpdateBeforeDelegate(const std::string& name);
    void SetUpdateAfterDelegate(const std::string& name);
    void SetDelegate(const std::string& name);
    void MyFixedUpdateBefore();
    void MyFixedUpdateAfter();

    bool IsSimpleMovement() const { return causeOfMovement < 5; }
    static std::string CauseOfMovementToString(int cause);
    // The chain's live balls, front first; none for no chain.
    static std::vector<WBall*> BallsOf(const WChain* chain);

    // Queries for development and debugging; the game does not call them.
    // The kind of the first ball above 20 (power-up variants included), else 0.
    static int GetSpecialBallType(const WChain* chain);
    static int GetSpecialBallType(const std::vector<WBall*>& balls);
    // The world position of that ball, else the zero point.
    static engine::Vector3 GetSpecialBallPosition(const WChain* chain);
    static engine::Vector3 GetSpecialBallPosition(const std::vector<WBall*>& balls);
    // The first kind from 21 to 199, else 0.
    static int GetPowerupBallType(const WChain* chain);
    static int GetPowerupBallType(const std::vector<WBall*>& balls);
    // Whether next's rear kind is 200 or more, or balls of exactly that kind across the meeting of
    // previous's front and next's rear number three or more.
    static bool CheckBackwardNoCombo(const WChain* previous, const WChain* next);

    // Programmes are bound by name; other parts of the engine (the insert push) add theirs here.
    static void RegisterProgramme(const std::string& name, bool before, UpdateDelegate fn);

    // The programmes of this file.
    static void SetSlowDownBEGINNINGUpdateBefore(WChain& c);
    static void SetSlowDownBEGINNINGUpdateAfter(WChain& c);
    static void SetComboBackwardUpdateBefore(WChain& c);
    static void SetComboBackwardUpdateAfter(WChain& c);
    static void SetSetBackwardAfterNoCOMBONewUpdateBefore(WChain& c);
    static void SetSetBackwardAfterNoCOMBONewUpdateAfter(WChain& c);

    // The push of an inserted ball.
    void SetSpeedUpInsertBall_Angle();
    static void SetSpeedUpInsertBallUpdateBefore_Angle(WChain& c);
    static void SetSpeedUpInsertBallUpdateAfter_Angle(WChain& c);

    // The path of the list that holds the chain (cached when the chain is added to it).
    WLevelPath* MyPath() const { return myLevelPath_.Get(); }
    void SetPathCache(WLevelPath* path);

    WBall* FirstBall() const;
    WBall* LastBall() const;
    bool IsFrontMost() const;
    bool IsRearMost() const;

    // The per-program-run statics, back to their starting values (tests and level start).
    static void ResetStatics();

private:
    int _chainSpeed = 0;
    engine::Ref<WLevelPath> myLevelPath_;
};
