#include "home/characters/CharacterController.h"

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

void CharacterController::StopCurrentIdleTask() {
    if (!idleTaskinProgress && !currentIdleTask) return;
    if (currentIdleTask) currentIdleTask->Cancel();
    currentIdleTask.reset();
    idleTaskinProgress = false;
}

void CharacterController::StartIdleTask(std::shared_ptr<Tansy::ICharacterIdleAction> action) {
    StopCurrentIdleTask();
    idleTaskinProgress = action != nullptr;
    currentIdleTask = std::move(action);
}
