#pragma once
// The long press on the map: holding a finger on a piece of furniture fills a ring beside it, and when
// the ring is full the upgrade popup opens with the alternatives of the piece's current stage. A piece that
// may not be re-chosen answers with a short floating message.

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class MapFurniture;

namespace Tansy {

class FloatingMessage;

class CheckForClicks : public engine::Component {
public:
    engine::Ref<engine::GameObject> HUD;  // the HUD canvas the ring and the message stand on
    std::string messagePrefab = "Prefabs/Map/FloatingMessage";
    engine::Ref<engine::Image> loadingImage;
    engine::Vector3 offset{0, 40, 0};
    float changeFailedMsgDuration = 3;
    float timeBeforeHoldDetected = 0.1f;
    float timeToHold = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("HUD", HUD);
        v("messagePrefab", messagePrefab);
        v("loadingImage", loadingImage);
        v("offset", offset);
        v("changeFailedMsgDuration", changeFailedMsgDuration);
        v("timeBeforeHoldDetected", timeBeforeHoldDetected);
        v("timeToHold", timeToHold);
    }

    void Start() override;
    void Update() override { CheckOnClick(); }

    bool changeInProgress() const { return changeInProgress_; }
    void SetChangeInProgress(bool value) { changeInProgress_ = value; }
    bool canEdit() const { return canEdit_; }
    FloatingMessage* message() const { return message_.Get(); }

    void CheckOnClick();
    bool CanChangeFurniture();
    bool IsPlayerHoldingOverFurniture();
    // Seconds since the finger went down.
    float HeldTime() const;

private:
    void HandleLoadImage();
    void HandleFurnitureEditing();
    engine::Routine DisplayCantChangeMessage();
    void ShowRing(bool show);

    bool changeInProgress_ = false;
    bool canEdit_ = true;
    double startTime_ = 0;  // the game's real-time clock when the finger went down
    engine::Vector3 inputPos_{0, 0, 0};
    engine::Vector2 mousePosWorld_{0, 0};
    engine::Ref<MapFurniture> hit_;
    engine::RoutineHandle cantChangeCo_;
    engine::Ref<FloatingMessage> message_;
};

}  // namespace Tansy
