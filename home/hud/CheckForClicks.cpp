/*
 * Each frame the press is timed and tested against everything that may block an edit. While the
 * tests pass, the ring follows the finger and fills; once full, the piece under the finger either
 * opens the upgrade popup or answers with a refusal message. The hit test stores the finger
 * position and the piece, which the ring and the edit step then reuse, so it has to run before
 * them.
 */
#include "home/hud/CheckForClicks.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupController.h"
#include "home/MapLinks.h"
#include "home/camera/CameraController.h"
#include "home/furniture/FurnitureClicker.h"
#include "home/furniture/MapFurniture.h"
#include "home/hud/FloatingMessage.h"
#include "home/input/SingletonInputController.h"

namespace Tansy {

using Popups::PopupController;

void CheckForClicks::Start() { ShowRing(false); }

float CheckForClicks::HeldTime() const { return static_cast<float>(engine::Time::realtimeSinceStartup - startTime_); }

void CheckForClicks::CheckOnClick() {
    InputController* input = SingletonInputController::Current();
    if (!input) return;
    // The clock restarts before the checks below, so they measure this press and not the previous
    // one.
    if (input->OnInputDown()) startTime_ = engine::Time::realtimeSinceStartup;
    if (CanChangeFurniture()) {
        HandleLoadImage();
        if (HeldTime() > timeToHold + timeBeforeHoldDetected) {
            // Locks out the rest of this press, so a finger that stays down triggers one edit; the
            // release below unlocks it.
            canEdit_ = false;
            HandleFurnitureEditing();
            ShowRing(false);
        }
    } else {
        ShowRing(false);
    }
    if (input->OnInputUp()) canEdit_ = true;
}

bool CheckForClicks::CanChangeFurniture() {
    InputController* input = SingletonInputController::Current();
    if (!input || !input->InputActive() || changeInProgress_ || !canEdit_) return false;
    auto* popups = PopupController::Instance();
    if (popups && popups->IsAnyPopupShowing()) return false;
    if (MapTaskLink::TaskInProgress()) return false;
    if (auto* camera = CameraController::Instance(); camera->isUserZoomingOrMooving()) return false;
    if (!IsPlayerHoldingOverFurniture()) return false;
    // With the default 0.1 s a short tap never shows the ring.
    if (HeldTime() <= timeBeforeHoldDetected) return false;
    // A finger on the HUD (or a selected control) is the interface's, not the map's.
    auto* events = engine::EventSystem::current();
    if (events && (events->currentSelectedGameObject() || events->IsPointerOverGameObject())) return false;
    return true;
}

bool CheckForClicks::IsPlayerHoldingOverFurniture() {
    InputController* input = SingletonInputController::Current();
    inputPos_ = input->GetPosition();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 world = camera->ScreenToWorldPoint(inputPos_);
    mousePosWorld_ = {world.x, world.y};
    FurnitureClicker* clicker = FurnitureClicker::Raycast(mousePosWorld_);
    // A clicker without a parent piece still counts as a hit; the edit step then finds null and
    // does nothing.
    hit_ = clicker ? clicker->parent.Get() : nullptr;
    return clicker != nullptr;
}

void CheckForClicks::ShowRing(bool show) {
    if (loadingImage && loadingImage->gameObject()->activeSelf() != show) loadingImage->gameObject()->SetActive(show);
}

void CheckForClicks::HandleLoadImage() {
    ShowRing(true);
    if (!loadingImage) return;
    // The fill counts from the touch, not from the ring's appearance: with the defaults it starts
    // near 0.1 / 0.4 = 0.25 and is full at 0.4 s.
    loadingImage->fillAmount = engine::Mathf::Clamp01(HeldTime() / (timeToHold + timeBeforeHoldDetected));
    // The HUD is a screen-space overlay: its world space is the screen's pixels.
    const engine::Vector3 at = inputPos_ + offset;
    loadingImage->transform()->SetPosition({at.x, at.y, 0});
}

void CheckForClicks::HandleFurnitureEditing() {
    MapFurniture* piece = hit_.Get();
    if (!piece) return;
    if (!piece->IsEditable()) {
        // A stopped routine never reaches its cleanup, so its message survives, is reused by the
        // new one and gets the full display time again.
        StopRoutine(cantChangeCo_);
        cantChangeCo_ = StartRoutine(DisplayCantChangeMessage());
        return;
    }
    auto* popups = PopupController::Instance();
    if (!popups) return;
    popups->ShowPopupOver(Popups::PopupType::PopupTaskUpgradeFurniture,
                          {engine::Ref<MapFurniture>(piece), std::any{}, engine::Ref<CheckForClicks>(this), true});
    // Blocks further long presses until SetChangeInProgress(false) is called.
    changeInProgress_ = true;
}

engine::Routine CheckForClicks::DisplayCantChangeMessage() {
    if (!message_) {
        engine::Transform* parent = HUD ? HUD->transform() : transform();
        if (engine::GameObject* go = engine::Templates::Instantiate(messagePrefab, parent))
            message_ = go->GetComponent<FloatingMessage>();
    }
    if (message_) message_->Setup(Localization::LocalizationManager::Get("cant_change"));
    co_await engine::Wait::Seconds(changeFailedMsgDuration);
    // The message may have gone during the wait, so it is tested again.
    if (message_) engine::Destroy(message_->gameObject());
    message_ = nullptr;
}

}  // namespace Tansy
