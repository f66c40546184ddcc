#pragma once
// One marble of a level: on a path, in the shooter, flying, turning into its slot or parked in a pool.
// Positions on a path are path steps (0.001 world units); a ball is 640 steps long.

#include <memory>
#include <string>
#include <vector>

#include "chain/WBallType.h"
#include "engine/core/GameObject.h"

class WChain;
class WLevelPath;

class WBall : public engine::Component {
public:
    enum class BallState : int32_t { WAITINGFORSHOT = 0, WAITINGFORENTERING = 1, FLYING = 2, FLYINGINPATH = 3, INPATH = 4 };
    enum class CandyState : int32_t { UNWRAPPED = 0, READYFORUNWRAPPING = 1, WRAPPED = 2 };

    static constexpr double DEG_TO_RAD = static_cast<double>(3.14159265358979f / 180.0f);
    static constexpr float ballRotateSpeedAtCollision = 1.3f;
    static inline int idCounter = 0;

    // ---- hot state: what a chain's tick reads and writes for every ball, kept together ----
    int positionInPath = 0;
    int _lastPositionInPath = 0;
    WBallType type = WBallType::any;
    BallState ballState = BallState::WAITINGFORENTERING;
    int frozen = 0;
    bool IsForDestroying = false;
    bool InPool = false;
    bool gummy = false;
    bool IsSpecialEffectAttached = false;
    // The sphere's roll about its up axis in degrees; the flat renderer draws it as a texture scroll.
    float rollAngle = 0;
    // Shadow opacity from the distance to the path's start.
    float shadowAlpha = 0;
    float pathOffset = 0.4f;
    float textureOffsetX = 0;
    // Set when the ball is parked at WGameSettings::positionOfDeadBalls, so the tick need not work out
    // its world position to tell.
    bool parkedAtDeadPosition = false;
    // A placement on the path not yet written into the transform (mutable: writing it changes what the
    // transform says, not where the ball is).
    mutable bool placementPending = false;
    bool placementHasPosition = false;
    float placementRotation = 0;
    engine::Vector3 placementPosition;
    // The ball's own transform (it lives as long as the ball), held beside the hot state so the tick reaches
    // it and the object's active flag at once rather than one after the other.
    engine::Transform* ownTransform = nullptr;
    // Shared with the chain's other owners; stays set after the ball leaves the chain.
    std::shared_ptr<WChain> myChain;
    // ---- the rest ----
    int myId = 0;
    // Counts the ball's lives: one more each time it is taken from its pool, so an effect that waits can
    // tell the ball it picked from the same object taken again for another place.
    int poolLife = 0;
    WBallType ballTypeInCandyWrap = WBallType::any;
    CandyState candyWrap = CandyState::UNWRAPPED;
    bool shouldExplodeOnDestroy = true;
    engine::Ref<engine::GameObject> ballShadowRoot;
    engine::Ref<engine::GameObject> powerUpSprite;
    engine::Ref<engine::GameObject> specialBallSprite;
    engine::Ref<engine::GameObject> fireflySprite;
    engine::Ref<engine::GameObject> ballTrail;
    std::vector<engine::Ref<engine::GameObject>> defaultActive;
    engine::Ref<engine::GameObject> swapColorRoot;
    engine::Ref<engine::GameObject> milkySlot;
    engine::Ref<engine::GameObject> honeySlot;
    engine::Ref<engine::GameObject> colorMistSlot;
    engine::Ref<engine::Transform> rotationRoot;
    engine::Ref<engine::Transform> sphereTransform;
    bool gummyInPath = false;
    bool isSwapColor = false;
    int savedCrackableCounter = 0;
    engine::Ref<engine::GameObject> candyWrapEffect;
    double currentAngle = 0;
    double currentAngleToAdd = 0;
    bool blinkInProgress = false;
    // The sphere's texture index for "_BallID".
    int ballTextureId = 0;

    WBallType Type() const { return type; }

    // ---- kind rules ----
    // A plain colour ball (the six colours, fireflies and the colours carrying a power-up included):
    // what matches by colour and what the feed and the random picks may take.
    static bool IsPlainColour(int type) { return type <= 20; }
    static bool IsSpecial(int type) { return !IsPlainColour(type); }
    static bool IsSpecial(const WBall& b) { return IsSpecial(ToInt(b.type)); }
    static bool IsPowerup(int type) { return type >= 21 && type <= 199; }
    static bool IsPowerup(const WBall& b) { return IsPowerup(ToInt(b.type)); }
    static bool IsRegular(const WBall& b) { return ToInt(b.type) < 200; }
    static bool IsDestroyable(int type) { return type < 1000; }
    static bool IsDestroyable(const WBall& b) { return IsDestroyable(ToInt(b.type)); }
    static bool IsRollable(const WBall& b) { return ToInt(b.type) >= 1000 && ToInt(b.type) <= 1499; }
    static bool IsCrackable(int type) { return type >= 1500 && type <= 1999; }
    static bool IsCrackable(const WBall& b) { return IsCrackable(ToInt(b.type)); }
    static bool IsIngredientBall(int type) { return type >= 1000 && type <= 1999; }
    static bool IsBoosterBall(int type) { return type >= 2000 && type <= 2599; }
    static bool IsFirefly(const WBall& b) { return ToInt(b.type) >= 11 && ToInt(b.type) <= 16; }
    static bool IsMatch3Destroyable(int type) { return type >= 600; }
    static bool AreCompatibleTypes(int a, int b) { return a == b || (a < 200 && b < 200 && a % 10 == b % 10); }
    static bool AreCompatibleTypes(const WBall& a, const WBall& b) { return AreCompatibleTypes(ToInt(a.type), ToInt(b.type)); }
    static bool AreCompatibleTypes(const WBall& a, int b) { return AreCompatibleTypes(ToInt(a.type), b); }
    static bool AreCompatibleTypes(int a, const WBall& b) { return AreCompatibleTypes(a, ToInt(b.type)); }
    static bool AreCompatibleTypesInPath(const WBall& a, const WBall& b) {
        return a.ballState == BallState::INPATH && b.ballState == BallState::INPATH && AreCompatibleTypes(a, b);
    }
    static bool AreEqualTypes(int a, int b) { return a == b; }
    static bool AreEqualTypes(const WBall& a, const WBall& b) { return a.type == b.type; }
    static bool AreEqualTypes(const WBall& a, int b) { return ToInt(a.type) == b; }
    static bool AreEqualTypes(int a, const WBall& b) { return a == ToInt(b.type); }

    // ---- kind conversions ----
    static int UnspecialType(int type);
    void UnspecialMe() { type = ToBallType(UnspecialType(ToInt(type))); }
    // Fails (logged, kind unchanged) for a kind whose composed name is not a member.
    static int GetPowerUpedType(int currentBallType, const std::string& powerUp);
    static int UnPowerUpType(int type);
    static int GetTextureIDByType(int type);

    // ---- per ball ----
    void SetBallTexture();
    // Back to the plain marble after a special shot: the sphere shows again and the special sprite
    // is hidden with no picture left in it.
    void RestorePlainLook();
    // One movement along the chain's path; false when the ball left its path at the start or is parked,
    // and its chain must drop it.
    bool MoveInPath(int stepsOfMoving);
    bool MoveInPath(int stepsOfMoving, WLevelPath& path);
    // The step of a chain's tick: the same, but the transform is written later (see SyncTransform).
    bool StepInPath(int stepsOfMoving, WLevelPath& path);

    // ---- the transform of a ball on a path ----
    // A chain's tick keeps where its balls stand in their hot state and leaves their transforms alone:
    // each transform is written once a frame for drawing (SyncAllTransforms, before Update), or at once
    // when code asks for it. Read a ball's place through Position() (or call SyncTransform() before
    // reading its transform or a child's), and call SyncTransform() before writing its transform.
    void SyncTransform() const {
        if (placementPending) ApplyPlacement();
    }
    engine::Vector3 Position() const {
        SyncTransform();
        return transform()->position();
    }
    static void SyncAllTransforms();
    void SetPositionOfBall();
    void SetPositionOfBall(const WLevelPath& path);
    // Moves the ball to the dead balls' place, where the pool and a ball that left its path wait.
    void ParkAtDeadPosition();
    // Whether it stands there (parked, and not moved away since).
    bool IsAtDeadPosition();
    void FadeinShadow(int position);
    void Fly();
    int GetBallSpeed() const;
    static bool AreBallsCollided(const WBall& a, const WBall& b);
    static bool AreBallsCollided(engine::Vector2 a, engine::Vector2 b);
    static bool AreBallsCollidedInPath(const WBall* a, const WBall* b);

    // ---- hits ----
    bool Match3DestroyBall(bool afterTime, float time);
    bool SetForDestroying();
    void DestroyInstant();
    void DestroyAfterTime(float time);
    void DecrementFrozen();
    // Ice or gum takes a hit in the ball's stead: one layer of ice melts, or the gum comes off.
    bool AbsorbHit();

    // ---- layers ----
    void SetFrozenSprite();
    void SpawnFrozenFX();
    void SetGummySprite(bool wasGummy);
    void SetCandyWrapSprite();
    void UnwrapCandy();
    void FreeWrappedBall();
    void DestroyCandyWrapEffect();

    // ---- power-up lifetime ----
    void PowerUpCoroutine(float timeOfPower, const std::string& typeOfPowerUp);
    static float GetPowerUpAlpha(float timer, float timeOfPower);

    // Stops the ball's running routines (power-up lifetime, delayed destruction): a pooled ball starts
    // its next life without them.
    void StopBallRoutines();

    // ---- a shot ball turning into its slot ----
    void FirstRotateToPositionInPath(bool isAfterBall);
    void RotateToPositionInPath(float centreX, float centreY);
    bool IsInPlaceOnPath(float centreX, float centreY, float targetX, float targetY) const;

    engine::GameObject* InstantiateAddon(const std::string& templatePath);

    // The path of the ball's chain, when it has one.
    WLevelPath* MyPath() const;

    // Records the children active now as the ones a ball taken from its pool shows again.
    void CaptureDefaultActive();
    bool WantsUpdates() const override { return false; }
    void Awake() override { ownTransform = transform(); }

    template <class V>
    void Fields(V& v) {
        v("pathOffset", pathOffset);
    }

private:
    void ApplyPlacement() const;
    bool Step(int stepsOfMoving, WLevelPath& path, bool deferTransform);
    static std::vector<engine::Ref<WBall>>& PendingPlacements();
    engine::Routine PowerUpRoutine(float timeOfPower);
    engine::Routine DestroyAfterTimeRoutine(float time);
    engine::RoutineHandle powerUpRoutine_;
    engine::RoutineHandle destroyRoutine_;
};

ENGINE_ENUM_NAMES(WBall::BallState, WAITINGFORSHOT, WAITINGFORENTERING, FLYING, FLYINGINPATH, INPATH)
ENGINE_ENUM_NAMES(WBall::CandyState, UNWRAPPED, READYFORUNWRAPPING, WRAPPED)
