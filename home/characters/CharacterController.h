#pragma once
// The root of a story character on the map: which character it is, its companions, and what it does
// on its own between story tasks.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/records/CharactersSave.h"
#include "home/HomeApi.h"
#include "home/MapLinks.h"
#include "home/characters/CharacterAudioController.h"
#include "home/characters/CharacterMovementController.h"
#include "home/characters/CharacterShadeController.h"

class MapFurniture;

class CharacterController : public engine::Component, public Tansy::Home::IStoryCharacter {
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
    // Walks to the piece's access point and says one of its comment sets for its version (when it can
    // be commented on). A piece without an access point is passed over with a developer warning.
    void ForcedActionCommentFurniture(MapFurniture* furniture);
    static constexpr float kCommentLineSeconds = 3;

    // The story's view of the character.
    Tansy::CharacterType Type() const override { return type; }
    engine::GameObject* Node() override { return gameObject(); }
    engine::Transform* Head() override;
    engine::Component* SpeechController() override { return speechController.Get(); }
    void SetSpeechController(engine::Component* controller) override { speechController = controller; }
    engine::Vector2 Position() const override;
    engine::Vector2 LookDirection() const override;
    void SetLookDirection(engine::Vector2 direction) override;
    engine::Vector2 GetLookDirection(Tansy::CharacterOrientation orientation) const override;
    void WalksTo(engine::Vector2 destination) override;
    void SetPosition(engine::Vector2 destination) override;
    bool DestinationReached() override;
    void StopWalking() override;
    float PlayAnimation(const std::string& clip) override;
    void RebindAnimator() override;
    void FollowWithCamera(bool follow) override;
    bool Hidden() const override;
    bool Dark() const override;
    void FadeCharacter(bool fadeIn, float seconds) override;
    void DarkenCharacter(bool darken, float seconds) override;
    void StopFade() override;
    void PlaySay() override;
};
