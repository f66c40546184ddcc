/*
 * Runs one idle action at a time for a map character and passes the story's requests on to its
 * movement, shade and audio companions. Awake looks these up on the same object, and the methods
 * that use them meet a missing one by doing nothing or giving a default. StopCurrentIdleTask runs
 * before each new action, so two never overlap.
 */
#include "home/characters/CharacterController.h"

#include "engine/core/Random.h"
#include "foundation/debug/CustomDebug.h"
#include "home/furniture/MapFurniture.h"

void CharacterController::Awake() {
    movementController = GetComponent<Tansy::CharacterMovementController>();
    shadeController = GetComponent<Tansy::CharacterShadeController>();
    audioController = GetComponent<Tansy::CharacterAudioController>();
}

void CharacterController::Start() { idleTaskinProgress = false; }

void CharacterController::Update() {
    if (currentIdleTask) currentIdleTask->UpdateAction();
}

void CharacterController::SetCharacter(Tansy::CharacterType character) {
    type = character;
    gameObject()->name = engine::EnumToString(character);
}

// Cancel comes before the release, while the action is still held. With nothing running the call
// does nothing, so it may be repeated.
void CharacterController::StopCurrentIdleTask() {
    if (!idleTaskinProgress && !currentIdleTask) return;
    if (currentIdleTask) currentIdleTask->Cancel();
    currentIdleTask.reset();
    idleTaskinProgress = false;
}

// The action comes in by value, so even the one now running would outlive the reset inside
// StopCurrentIdleTask. A null action only stops the present one.
void CharacterController::StartIdleTask(std::shared_ptr<Tansy::ICharacterIdleAction> action) {
    StopCurrentIdleTask();
    idleTaskinProgress = action != nullptr;
    currentIdleTask = std::move(action);
    if (currentIdleTask) currentIdleTask->Start();
}

void CharacterController::ForcedActionCommentFurniture(MapFurniture* furniture) {
    // Runs before the null check, so a null piece still ends the current action.
    StopCurrentIdleTask();
    if (!furniture) return;
    idleTaskinProgress = true;
    if (!furniture->accessPoint) {
        if (Tansy::CustomDebug::GetDebugSettings().isCustomDebugActive)
            Tansy::CustomDebug::LogWarning(std::string(engine::EnumToString(furniture->typeID)) +
                                           ": has no access point defined!");
        idleTaskinProgress = false;
        return;
    }
    std::vector<std::string> lines;
    // lines stays empty for a piece that can't be commented on or has no sets; the walk is still
    // asked for.
    if (furniture->canBeCommented) {
        if (const auto* sets = furniture->CommentsForVersion(); sets && !sets->empty())
            lines = (*sets)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sets->size())))];
    }
    auto* builder = Tansy::CharacterIdleActionsLink::Get();
    auto action = builder ? builder->CommentWalk(type, engine::Vector2(furniture->accessPoint->transform()->position()),
                                                 lines, kCommentLineSeconds)
                          : nullptr;
    // No builder or no action: the flag is taken back, or it would claim a task that doesn't
    // exist.
    if (!action) {
        idleTaskinProgress = false;
        return;
    }
    currentIdleTask = std::move(action);
    currentIdleTask->Start();
}

// ---- the story's view --------------------------------------------------------------------------------

engine::Transform* CharacterController::Head() { return bubblePoint ? bubblePoint.Get() : transform(); }

engine::Vector2 CharacterController::Position() const { return engine::Vector2(transform()->position()); }

engine::Vector2 CharacterController::LookDirection() const {
    auto* move = movementController.Get();
    return move ? move->LookDirection() : engine::Vector2(0, -1);
}

void CharacterController::SetLookDirection(engine::Vector2 direction) {
    if (auto* move = movementController.Get()) move->SetLookDirection(direction);
}

engine::Vector2 CharacterController::GetLookDirection(Tansy::CharacterOrientation orientation) const {
    auto* move = movementController.Get();
    // Without a movement controller the orientation has no effect and the answer is (0, -1).
    return move ? move->GetLookDirection(orientation) : LookDirection();
}

void CharacterController::WalksTo(engine::Vector2 destination) {
    if (auto* move = movementController.Get()) move->CharacterWalksTo(destination);
}

void CharacterController::SetPosition(engine::Vector2 destination) {
    if (auto* move = movementController.Get()) move->SetPosition(destination);
}

bool CharacterController::DestinationReached() {
    auto* move = movementController.Get();
    // A character without a movement controller counts as arrived, so a caller waiting for the
    // walk isn't held up.
    return !move || move->CheckIfDestinationReached();
}

void CharacterController::StopWalking() {
    auto* move = movementController.Get();
    auto* agent = move ? move->agent() : nullptr;
    // Without an agent nothing changes, the animation included. An agent implies that move isn't
    // null, so the lines below use it unchecked.
    if (!agent) return;
    // Off and on again: the agent forgets its path and joins the crowd where the character stands.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    move->SetPosition(Position());
    move->PlayAnimation("idle1");
}

float CharacterController::PlayAnimation(const std::string& clip) {
    auto* move = movementController.Get();
    auto* looks = move ? move->animator.Get() : nullptr;
    // -1 tells the caller that no clip was started; otherwise the result is the clip's length.
    if (!looks || !looks->HasState(clip)) return -1;
    looks->Play(clip);
    return looks->GetClipLength(clip);
}

void CharacterController::RebindAnimator() {
    auto* move = movementController.Get();
    if (auto* looks = move ? move->animator.Get() : nullptr) looks->Play(looks->defaultState);
}

void CharacterController::FollowWithCamera(bool follow) {
    // Null ends the camera's follow; without a map camera the call has no effect.
    if (auto* camera = Tansy::MapCameraLink::Get()) camera->Follow(follow ? transform() : nullptr);
}

bool CharacterController::Hidden() const {
    auto* shade = shadeController.Get();
    // Without a shade controller a character counts as not hidden.
    return shade && shade->Hidden;
}

bool CharacterController::Dark() const {
    auto* shade = shadeController.Get();
    return shade && shade->Dark;
}

void CharacterController::FadeCharacter(bool fadeIn, float seconds) {
    if (auto* shade = shadeController.Get()) shade->FadeCharacter(fadeIn, seconds);
}

void CharacterController::DarkenCharacter(bool darken, float seconds) {
    if (auto* shade = shadeController.Get()) shade->DarkenCharacter(darken, seconds);
}

void CharacterController::StopFade() {
    if (auto* shade = shadeController.Get()) shade->StopFade();
}

void CharacterController::PlaySay() {
    if (auto* audio = audioController.Get()) audio->PlaySound(Tansy::CharacterSoundType::Say);
}
