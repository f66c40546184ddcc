#pragma once
// Touch input: the first touch is the pointer, two touches pinch.

#include "home/input/InputController.h"

namespace Tansy {

class MobileInputController : public PointerInputController<MobileInputController> {
public:
    static constexpr float kPinchScale = 0.01f;

    float ZoomIntensity() const override { return 0.12f; }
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
