#pragma once
// The main component of the level scene. Once the paths are built it starts the level, and each fixed
// tick it steps every path in order (new balls enter, chains move, the flying shot ball is tested, chain
// ends are tested for collisions and matches, the level's end is tested) and ends the tick with the
// re-chaining. Nothing happens while the global pause flag is set. It also holds what the whole chain
// engine shares: the speed table, the speed-up and rewind state and the shot in flight.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chain/WBallType.h"
#include "chain/WChain.h"
#include "engine/core/GameObject.h"
#include "foundation/scenes/LevelPause.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "level_flow/LevelStatsForQuest.h"

class WBall;
class WLevelPath;
class WLevelTimer;
class WLevel;

class WMain : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<WMain> {
public:
    // ---- the speed table, path steps per tick (filled per level by SetSpeed) ----
    static inline int ForwardSpeed = 30;
    static inline int BackwardSpeed = -30;
    static inline int SlowSpeed = 15;
    static inline int RewindSpeed = -120;
    static inline int BackwardAfterInsertSpeed = -150;
    static inline int BackwardAfterNoComboSpeed = -60;
    static inline int StartGameSpeed = 500;
    static inline int SpeedUpSpeed = 750;
    static inline int EndGameSpeed = 250;
    static inline int InsertBallIncreaseSpeed = 20;
    static inline int NoComboIncrease = 20;
    static inline int ComboBackwardDecreaseSpeed = 20;
    static inline int ComboBackwardMinSpeed = -275;

    static inline bool PopupTimeIsUpShown = false;
    // The global pause flag; it lives in the foundation, whose popups and tutorials set it.
    static inline bool& isGamePaused = Tansy::LevelPause::isGamePaused;
    static inline int ballSizeInPath = -1;
    // One flag per chain of the path being stepped, for the collision checks.
    static inline std::vector<bool> collisionHandled;

    static constexpr int coinStepDefault = 1200;
    static constexpr float waitTime = 1.0f;
    static constexpr int maxBonusCoins = 20;

    engine::Ref<WLevelTimer> timerInstance;
    engine::Ref<WBall> oppositeCollidedBall;
    engine::Ref<WBall> collidedBallWithTheOneFromShooter;
    engine::Ref<WBall> shooterFlyingBall;
    engine::Ref<WLevelPath> collidedLevelPath;
    bool gameIsStarted = false;
    bool IsStartSlowDownOn = true;
    float powerUpTimeLeft = 0;
    int scoreInCurrentLevel = 0;
    int dragonflyEntered = 0;
    int stoneEntered = 0;
    int gemEntered = 0;
    int lavaEntered = 0;
    int ingredientEntered = 0;
    int ballsCreated = 0;
    int amountOfCollectedIngredients = 0;
    int SpeedUpModeSpeed = 0;
    int matrixLength = 0;
    std::vector<std::array<int, 2>> randMatrix;
    float timeSinceLevelStarted = 0;
    // The level data's own requirement table, counted down in place; null on levels that are not COLLECT.
    std::map<WBallType, int>* lvlRequirement = nullptr;
    std::shared_ptr<WChain::Node> collidedBallsNode;
    std::shared_ptr<WChain> collidedBallsChain;
    // The level's statistics, made anew when the scene wakes.
    LevelStatsForQuest stats;
    WBallType insertedBall = WBallType::any;
    engine::Ref<engine::Transform> SceneRoot;
    engine::Ref<engine::GameObject> BallsRoot;
    // Template of one ball (a scene setting); without one the ball is built in code.
    std::string ballPrefab;
    engine::RoutineHandle endLevelBonusCoroutine;
    std::vector<int> coinStep;
    int bonusCoinsPerPartition = 0;
    int levelBonus = 0;
    bool isInSpeedUpMode = false;
    double rewindAmount = 0.5;
    std::array<float, 4> bounds{};
    int lastDestroyedBallPositionInPath = 0;
    std::vector<int> lastBalls;

    template <class V>
    void Fields(V& v) {
        v("SceneRoot", SceneRoot);
        v("BallsRoot", BallsRoot);
        v("ballPrefab", ballPrefab);
    }

    bool IsInSpeedUpMode() const { return isInSpeedUpMode; }

    // ---- engine entry points ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    // Writes the transforms the ticks of this frame left to write, before anything else updates or draws.
    void Update() override;
    int ExecutionOrder() const override { return -50; }

    WLevelTimer& TimerInstance();
    void InitTimer() { TimerInstance(); }
    static int GetBallSizeInPath();

    void SpawnNewBalls();
    void StartInitialBallRoll();
    // The start step, separate from Start so a level can be (re)started once its data is in place.
    void StartLevel();
    // One fixed tick.
    void Tick();
    void ThisFixedUpdate(WLevelPath& levelPath, bool firstPass);
    void ChainFixedUpdateBefore(WLevelPath& levelPath);
    void ChainFixedUpdateAfter(WLevelPath& levelPath);
    void HandleFlyingBall(WLevelPath& levelPath, bool firstPass);
    bool CheckIsBallOnMap(WBall* ball);
    bool CheckIsBallOutOfBounds(WBall* ball);
    bool BallFlying() const;
    engine::Routine UpdateEverySec();
    void DecrementRequirement(WBall& ball);
    WBall* GetBallOfType(WBallType type) const;
    std::vector<WBall*> GetSurroundingBalls(WBall& ball, int range) const;
    engine::Vector2 GetCoordsOfIthBallFromBeginning(int i, int chain, WLevelPath& levelPath) const;
    void DestroyAllBalls();

    // ---- speeds, speed-up and rewind ----
    void SetSpeed();
    static void FixSpeedUpParams(WLevel& level);
    int GetForwardSpeed() const { return isInSpeedUpMode ? SpeedUpModeSpeed : ForwardSpeed; }
    float GetMaxPositionOfLastBallInPathPercentage() const;
    bool SpeedUpModeCondition() const;
    bool AreAllChainsSimpleMovement() const;
    void SetChainSpeed(int speed, bool canStop);
    void SetDefaultForwardMovement();
    void CheckSpeedUp();
    void HandlePowerUpDeactivation();
    void StartRewind();
    void HandleStoppingRewind();
    void StopRewind();
    void SetSpeedByGameFlow();
    void SetRandomnessFactorMatrix();

    // ---- the end-of-level bonus (WMainBonus.cpp) ----
    int CalculateBonusGold();
    void StartCurveClearBonus();
    engine::Routine CurveClearBonusCoroutine();
    engine::Routine PopAllBallsInOrder();
    std::vector<WBall*> GetAllBallsOnScreen() const;
    engine::Routine EndLevelAnimationSequence();
    // The skip button's handler during the bonus coins.
    void SkipBonusPart();

    // The level's paths in order (kept between calls; valid until the loader's paths change).
    static const std::vector<WLevelPath*>& LevelPaths();

    // The chain engine's one reset point: every static of the marble engine back to its starting value.
    // The level scene's GameLoader calls it when the scene wakes, before any other component of the
    // level; tests call it the same way.
    static void ResetLevelStatics();

private:
    engine::Connection pathLoadedSpawn_;
    engine::Connection pathLoadedRoll_;
};
