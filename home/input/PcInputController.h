#pragma once
// Mouse input: the left button is the pointer, the wheel zooms.

#include "home/input/InputController.h"

namespace Tansy {

class PcInputController : public PointerInputController<PcInputController> {
public:
    // Wheel axis per notch of the wheel.
    static constexpr float kWheelAxisPerNotch = 0.1f;

    float ZoomIntensity() const override { return 0.8f; }
    bool InputActive() const override;
    bool OnInputDown() const override;
    bool OnBackButtonDown() const override;
    bool OnInputUp() const override;
    float GetAxis() const override;
    int GetInputCount() const override;
    engine::Vector3 GetPosition() const override;
    engine::Vector3 GetZoomPoint() const override;
};

}  // namespace Tansy
