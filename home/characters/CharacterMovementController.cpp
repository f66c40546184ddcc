/*
 * Sends a character to a point through its navigation agent and keeps its facing and clip in step
 * with the walk. CharacterWalksTo starts the walk clip and sets the agent's destination; each
 * Update then takes the look direction from the velocity, measures stalling and lets
 * CheckIfDestinationReached end the walk. idlePlayed is cleared when a walk starts and set on
 * arrival, so the arrival steps run once per walk.
 */
#include "home/characters/CharacterMovementController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "home/MapLinks.h"

namespace Tansy {

using engine::Vector2;

void CharacterMovementController::Awake() {
    agent_ = GetComponent<engine::NavMeshAgent>();
    desiredPosition_ = transform()->position();
}

void CharacterMovementController::Start() {
    // A zero direction would come out as yaw 270, which is East; with nothing set yet the
    // character faces South instead.
    if (lookDirection_.SqrMagnitude() < 1e-10f) lookDirection_ = {0, -1};
    SetRotation(lookDirection_);
}

void CharacterMovementController::Update() {
    auto* a = agent_.Get();
    const Vector2 velocity = a ? Vector2(a->velocity()) : Vector2{};
    isWalking = velocity.Magnitude() > 0.2f;
    if (isWalking) lookDirection_ = velocity;
    if (a && a->hasPath() && !a->pathPending() && !idlePlayed && a->remainingDistance() < kCloseEnough) {
        const float remaining = a->remainingDistance();
        // closest_ moves only on a gain of more than kProgress, so slow creeping adds up: from
        // 0.40, a remaining 0.395 still counts as stalled, while 0.389 resets the timer.
        if (remaining < closest_ - kProgress) {
            closest_ = remaining;
            stalledFor_ = 0;
        } else {
            stalledFor_ += engine::Time::deltaTime;
        }
    } else {
        stalledFor_ = 0;
    }
    CheckIfDestinationReached();
    SetRotation(lookDirection_);
}

void CharacterMovementController::CharacterWalksTo(Vector2 destination) {
    // Already within 0.00001 units: snap onto the point and skip the walk clip.
    if ((Vector2(transform()->position()) - destination).SqrMagnitude() < 1e-10f) {
        SetPosition(destination);
        return;
    }
    PlayAnimation("walk");
    MovePlayerToPosition(destination, true);
}

void CharacterMovementController::MovePlayerToPosition(Vector2 destination, bool shouldForce) {
    if (!shouldForce && MapTaskLink::TaskInProgress()) return;
    idlePlayed = false;
    stalledFor_ = 0;
    closest_ = 1e9f;
    desiredPosition_ = destination;
    if (auto* a = agent_.Get()) a->SetDestination({destination.x, destination.y, 0});
}

bool CharacterMovementController::CheckIfDestinationReached() {
    auto* a = agent_.Get();
    if (!a) return false;
    const bool heldUp = stalledFor_ >= kStalledSeconds;
    if (!(a->remainingDistance() < destinationDistanceThreshold) && !heldUp) return false;
    if (a->pathPending()) return false;
    if (idlePlayed) return true;
    stalledFor_ = 0;
    closest_ = 1e9f;
    // A held-up walker stays where it stands rather than jumping onto a point that may be
    // occupied. SetPosition also makes the final spot desiredPosition_, which is what gets saved.
    SetPosition(heldUp ? Vector2(transform()->position()) : a->hasPath() ? Vector2(a->destination()) : desiredPosition_);
    PlayAnimation("idle1");
    idlePlayed = true;
    return true;
}

void CharacterMovementController::SetPosition(Vector2 destination) {
    auto* a = agent_.Get();
    if (a) a->SetEnabled(false);
    desiredPosition_ = destination;
    const float z = transform()->position().z;
    transform()->SetPosition({destination.x, destination.y, z});
    if (a) a->SetEnabled(true);
}

void CharacterMovementController::PlayAnimation(const std::string& animationState) {
    if (auto* looks = animator.Get()) looks->Play(animationState);
}

Vector2 CharacterMovementController::GetLookDirection(CharacterOrientation orientation) const {
    switch (orientation) {
        case CharacterOrientation::South: return {0, -1};
        case CharacterOrientation::North: return {0, 1};
        case CharacterOrientation::East: return {1, 0};
        case CharacterOrientation::West: return {-1, 0};
        case CharacterOrientation::NorthEast: return {1, 1};
        case CharacterOrientation::NorthWest: return {-1, 1};
        case CharacterOrientation::SouthEast: return {1, -1};
        case CharacterOrientation::SouthWest: return {-1, -1};
        // Unchanged lands here and gives the current direction at length 1; the diagonals above
        // are about 1.41 long.
        default: return lookDirection_.Normalized();
    }
}

void CharacterMovementController::RotateToLookDirection(Vector2 direction) {
    lookDirection_ = direction;
    SetRotation(direction);
}

float CharacterMovementController::YawFor(Vector2 direction) const {
    // The multiplier scales x only: (1, 1) at 0.5 gives 270 + 63.4 = 333.4 degrees, still nearest
    // to NorthEast.
    return 270.f + std::atan2(direction.y, ySpeedMultiplier * direction.x) * engine::Mathf::Rad2Deg;
}

void CharacterMovementController::SetRotation(Vector2 direction) {
    modelYaw_ = YawFor(direction);
    // The model is a set of pictures, one per eighth of a turn: the yaw picks the row.
    if (auto* looks = animator.Get()) looks->SetOrientation(OrientationForYaw(modelYaw_));
}

}  // namespace Tansy
