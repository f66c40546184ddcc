#pragma once
// Walks a character over the navigation mesh with its agent, keeps the way it looks and turns its model
// (which picks the facing row of its sprite sheets).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshAgent.h"
#include "home/characters/CharacterLooks.h"
#include "home/characters/CharacterOrientation.h"

namespace Tansy {

class CharacterMovementController : public engine::Component {
public:
    float ySpeedMultiplier = 0.5f;
    engine::Ref<CharacterLooks> animator;
    engine::Ref<engine::Transform> rotationRoot;
    float destinationDistanceThreshold = 0.01f;
    // A walk held up a step short of its point (another character stands on it, the crowd keeps them
    // apart) ends where it stands once it has come no closer for this long: nothing waits on it for ever.
    static constexpr float kCloseEnough = 0.6f;
    static constexpr float kProgress = 0.01f;
    static constexpr float kStalledSeconds = 0.75f;
    bool isWalking = false;
    bool idlePlayed = false;

    template <class V>
    void Fields(V& v) {
        v("ySpeedMultiplier", ySpeedMultiplier);
        v("animator", animator);
        v("rotationRoot", rotationRoot);
        v("destinationDistanceThreshold", destinationDistanceThreshold);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Vector2 DesiredPosition() const { return desiredPosition_; }
    engine::NavMeshAgent* agent() const { return agent_.Get(); }
    engine::Vector2 LookDirection() const { return lookDirection_; }

    void CharacterWalksTo(engine::Vector2 destination);
    // With shouldForce false the request is ignored while a story task plays.
    void MovePlayerToPosition(engine::Vector2 destination, bool shouldForce);
    bool CheckIfDestinationReached();
    // Teleports: the agent is switched off, the object moved (keeping its z), the agent switched on.
    void SetPosition(engine::Vector2 destination);
    void PlayAnimation(const std::string& animationState);
    engine::Vector2 GetLookDirection(CharacterOrientation orientation) const;
    void SetLookDirection(engine::Vector2 direction) { lookDirection_ = direction; }
    void RotateToLookDirection(engine::Vector2 direction);

    // The model's yaw for a direction: 270 + atan2(y, ySpeedMultiplier * x), in degrees.
    float YawFor(engine::Vector2 direction) const;
    float modelYaw() const { return modelYaw_; }

private:
    void SetRotation(engine::Vector2 direction);

    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Vector2 desiredPosition_;
    engine::Vector2 lookDirection_;
    float modelYaw_ = 180.f;
    float stalledFor_ = 0;
    float closest_ = 1e9f;
};

}  // namespace Tansy
