#pragma once
// The player's cannon in a level: it holds the ball to fire and the ball after it, turns towards the
// pointer, fires, loads the next colour from the colours still on the paths, swaps its two balls and
// moves between the shooter spots of the path file. Boosters and the chakra meter put special balls in
// its slots and block it (boosterBlocking) while their effects run.

#include <optional>
#include <string>
#include <vector>

#include "chain/WBallType.h"
#include "chain/WLevelServices.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gradient.h"
#include "foundation/debug/ExtensionMethods.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

class WBall;
class WShooterReplaceArea;
namespace engine {
class Animator;
}

class WShooter : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<WShooter>, public IShooter {
public:
    static constexpr float minScale = 1.0f;
    static constexpr float maxScale = 1.5f;
    // The move between spots, world units per second.
    static constexpr float moveSpeed = 13.0f;

    engine::Ref<WBall> currentBallToShoot;
    engine::Ref<WBall> nextBallToShoot;
    engine::Ref<engine::Transform> currentBallToShootRoot;
    engine::Ref<engine::Transform> nextBallToShootRoot;
    std::vector<WBallType> typeOfballsLeft;
    std::optional<std::vector<WBallType>> predefinedFirstShooterBalls;
    int ballsShooted = 0;
    engine::Ref<engine::GameObject> postolje;
    std::string replaceAreaPrefab = "Prefabs/Shooter/ReplaceArea";
    engine::Ref<engine::Transform> replaceAreaRoot;
    std::vector<engine::Ref<WShooterReplaceArea>> replaceAreaList;
    engine::Ref<WShooterReplaceArea> replaceAreaCurrentActive;
    engine::Vector3 translatePosition{};
    bool isShooterChangingPosition = false;
    float distanceBetweenShooterPositions = 0;
    engine::Ref<engine::Animator> shooterAnimator;
    bool boosterBlocking = false;
    bool onDemandDisabled = false;
    bool disabledOnTutorialInit = false;
    bool shooterDisabled = false;

    template <class V>
    void Fields(V& v) {
        v("currentBallToShootRoot", currentBallToShootRoot);
        v("nextBallToShootRoot", nextBallToShootRoot);
        v("postolje", postolje);
        v("replaceAreaPrefab", replaceAreaPrefab);
        v("replaceAreaRoot", replaceAreaRoot);
        v("shooterAnimator", shooterAnimator);
        v("shooterDisabled", shooterDisabled);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;

    bool CanShoot() const;
    bool ShotCurentBall();
    void CreateBallForShooter();
    void CreateNextBallForShooter();
    // Turns towards a screen point (pixels).
    void SetRotationOfShooter(engine::Vector2 targetPosition);
    // Turns towards a world point; the screen form converts and calls this.
    void SetRotationTowardsWorld(engine::Vector2 target);
    bool ReplaceBallForShootAndCurrentBall();
    void SwitchBalls();
    void SetShooterPositions();
    void ReplaceShooter(WShooterReplaceArea* toArea);
    std::vector<WShooterReplaceArea*> GetUnoccupiedReplaceAreas() const;
    void ClearShooterArea() override;
    bool CheckIfBallCanBeReached(WBall* ballToReach) const;
    // A shot ball's trail: from the ball's colour to a warm white, fading out by its middle.
    static engine::Gradient TrailGradient(WBallType kind);
    // The scale of the shooter during a move, from the remaining distance r of a move of length D.
    static float MoveScale(float remaining, float length);

    // IShooter
    WBall* CurrentBallToShoot() const override { return currentBallToShoot.Get(); }
    WBall* NextBallToShoot() const override { return nextBallToShoot.Get(); }
    void SetTypeOfBallsLeft(const std::vector<WBallType>& colours) override { typeOfballsLeft = colours; }
    void ReplaceCurrentBall() override;
    void ReplaceNextBall() override;
    void ReleaseLoadedBalls() override;
    engine::Vector3 Position() const override { return transform()->position(); }
    float PlayLevelEndClip() override;

private:
    void PlaceInHolder(WBall& ball, engine::Transform* holder);
    void AttachTrail(WBall& ball);
    void EnsureHolders();
    engine::Transform* ShooterRoot();
    // Seeds the shuffles of the colours to load.
    Tansy::WRandom shuffleSeed_{0};
};
