#pragma once
// The boss of a boss level: he stands on one of the level's stands, each with its health bar. A shot ball
// flying close to him hits his stand (the ball is spent, the stand loses a point, he may teleport); a
// stand at no health is destroyed, and the level is won when none is left. Between hits he moves on at
// random times and now and then jumps where he stands.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "shooter/SpecialPieceRules.h"

class WBall;
class WZozidir;
namespace engine {
class SpriteRenderer;
}

// A stand: its health bar, and its burst when hit.
class WZozidirStand : public engine::Component {
public:
    // The bar's fill, 0 to 1.
    float fillAmount = 1;
    engine::Ref<engine::Transform> zozidirHPBar;
    bool destroyed = false;
    void LateUpdate() override;
    void EmmitHitParticles(int particleIndex);
    // The stand breaks apart and goes ("StandDestroy").
    void PlayStandDestroy();

private:
    engine::Routine StandDestroy();
};

// The boss himself and his clips: teleport out (ending with TPin), teleport in, hit, jump and the lose
// clip of a won level.
class WZozidirCahracter : public engine::Component {
public:
    static constexpr const char* TeleportOut = "ZozidirBossLevel_Teleport_out";
    static constexpr const char* TeleportIn = "ZozidirBossLevel_Teleport_in";
    static constexpr const char* Hit = "ZozidirBossLevel_hit";
    static constexpr const char* Jump = "ZozidirBossLevel_jump";
    static constexpr const char* Lose = "ZozidirBossLevel_zozidirLose";
    static constexpr const char* Idle = "ZozidirBossLevel_idle";

    engine::Ref<WZozidir> wZozidir;
    bool tutorial = false;
    engine::Ref<engine::SpriteRenderer> body;
    std::string state = Idle;

    void Play(const std::string& clip);
    bool IsInState(const std::string& clip) const { return state == clip; }
    // Called at the end of the teleport-out clip.
    void TPin();
    void EmmitHitParticles(int particleIndex);
    // Seconds of a clip (0 for the idle loop).
    static float ClipLength(const std::string& clip);

private:
    engine::Routine PlayClip(std::string clip);
    engine::RoutineHandle clip_;
};

class WZozidir : public engine::Component {
public:
    enum class ZozidirStates { FLYING = 1, STANDING = 2 };

    class ZozidirData {
    public:
        class ZozidirInstance {
        public:
            engine::Vector2 position;
            int health = 0;
        };
        std::vector<ZozidirInstance> instances;
        float randomJumpTime = 0;
        bool zozidirJumpOnEveryHit = false;
    };

    std::vector<engine::Ref<engine::GameObject>> InstancesStandInGame;
    std::vector<engine::Ref<engine::GameObject>> InstancesRemovedStandInGame;
    std::vector<float> initialHealthIncrement;
    bool startCalculatingHealth = false;
    engine::Ref<engine::GameObject> ZozidirCharactedInGame;
    engine::Ref<WZozidirCahracter> character;
    engine::Vector3 flyToPosition;
    float time = 0;
    float zozidirJumpInterval = 5;
    ZozidirStates currentState = ZozidirStates::FLYING;
    float nextTimeToFly = 0;
    int bonusPointForHittedStand = 300;

    static inline std::unique_ptr<ZozidirData> zozidirData;
    static inline int currentZozidirInstanceIndex = 0;
    static inline SpecialPieceRules::Generator randomGenerator;
    static inline engine::Ref<WZozidir> instance;

    static void ResetLevel();
    // Fills the boss data from the path file's stand points (design pixels) and the level's keys; none
    // when the level is not a boss level or a list is missing or empty.
    static void LoadData(const std::vector<engine::Vector2>& cooridnates, const std::vector<bool>& zozidirPositionUsed,
                         const std::vector<int>& zozidirHealth, int zozidirJumpTime, bool zozidirJumpOnEveryHit);
    static void LoadZozidirAddons();
    // Stands left; -1 when there is no boss data (such a level is never won by its boss).
    static int GetNumerOfStandsLeft();
    static WZozidir* Instance() { return instance.Get(); }
    static float GetStandRadius() { return 0.55f; }
    // The boss object of a boss level at the world's origin, set up from the level's data.
    static WZozidir* CreateForLevel();

    void Start() override;
    void Update() override;
    // Builds the stands and the boss from the loaded data.
    void BuildLevel();
    void FlyTowardsNextStand();
    void PlayLose();

private:
    void UpdateScoreForStand(int index);
    void SetFlyToPosition();
    bool IsZozidirInPlace() const;
    void SetNextFlyingTime();
    bool ShouldFlyToNextStand() const;
    void SetNextRandomStand(bool afterRemoval);
    void CheckIfHit();
    bool IsCurrentStandCollidedWithFlyingBall(const WBall& flyingBall) const;
    void FixDestroyedSprite(engine::GameObject& stand);
    bool built_ = false;
};
