/*
 * Answers the pointer interface from the engine's mouse state, read afresh on each call.
 */
#include "home/input/PcInputController.h"

#include "engine/input/Input.h"

namespace Tansy {

using engine::Input;

bool PcInputController::InputActive() const { return Input::GetMouseButton(mouseButton); }
bool PcInputController::OnInputDown() const { return Input::GetMouseButtonDown(mouseButton); }
bool PcInputController::OnInputUp() const { return Input::GetMouseButtonUp(mouseButton); }
bool PcInputController::OnBackButtonDown() const { return Input::GetBackPressed(); }
// A scroll delta of 2 gives an axis of 0.2, worth 0.16 size units at this controller's
// ZoomIntensity of 0.8.
float PcInputController::GetAxis() const { return Input::mouseScrollDelta().y * kWheelAxisPerNotch; }
int PcInputController::GetInputCount() const { return InputActive() ? 1 : 0; }

engine::Vector3 PcInputController::GetPosition() const {
    const engine::Vector2 p = Input::mousePosition();
    return {p.x, p.y, 0};
}

// Zooming centres on the cursor, with no button held.
engine::Vector3 PcInputController::GetZoomPoint() const { return GetPosition(); }

}  // namespace Tansy
