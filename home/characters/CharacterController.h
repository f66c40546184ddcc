#pragma once
// The root of a story character on the map: which character it is, its companions, and what it does
// on its own between story tasks.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/records/CharactersSave.h"
#include "home/MapLinks.h"
#include "home/characters/CharacterAudioController.h"
#include "home/characters/CharacterMovementController.h"
#include "home/characters/CharacterShadeController.h"

class CharacterController : public engine::Component {
public:
    Tansy::CharacterType type = Tansy::CharacterType::Zado;
    engine::Ref<Tansy::CharacterMovementController> movementController;
    engine::Ref<engine::Component> speechController;
    engine::Ref<Tansy::CharacterShadeController> shadeController;
    engine::Ref<Tansy::CharacterAudioController> audioController;
    bool idleTaskinProgress = false;
    bool isHidden = false;
    std::shared_ptr<Tansy::ICharacterIdleAction> currentIdleTask;
    // Where a speech bubble points, above the feet.
    engine::Ref<engine::Transform> bubblePoint;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("bubblePoint", bubblePoint);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Stores the type and names the object after it ("Zado", "Sarah").
    void SetCharacter(Tansy::CharacterType character);
    void StopCurrentIdleTask();
    // Starts an idle action (the story builds it); the one running before is stopped.
    void StartIdleTask(std::shared_ptr<Tansy::ICharacterIdleAction> action);
};
