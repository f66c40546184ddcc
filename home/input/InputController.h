#pragma once
// The map's pointer as one small interface, so the camera, the long press and the floating message read a
// touch screen and a mouse alike. Each consumer decides for itself when to ignore input.

#include "engine/core/Math.h"

namespace Tansy {

class InputController {
public:
    virtual ~InputController() = default;
    // Orthographic-size units one unit of zoom axis is worth.
    virtual float ZoomIntensity() const = 0;
    // A switch kept per implementation; nothing in the game reads it.
    virtual bool IsUserInputAllowed() const = 0;
    virtual void EnableUserControl() = 0;
    virtual void DisableUserControl() = 0;
    // The primary pointer is held / went down / went up this frame.
    virtual bool InputActive() const = 0;
    virtual bool OnInputDown() const = 0;
    virtual bool OnBackButtonDown() const = 0;
    virtual bool OnInputUp() const = 0;
    // This frame's zoom axis; positive zooms in.
    virtual float GetAxis() const = 0;
    virtual int GetInputCount() const = 0;
    // The primary pointer's screen position in pixels (z 0).
    virtual engine::Vector3 GetPosition() const = 0;
    // The screen point a zoom centres on.
    virtual engine::Vector3 GetZoomPoint() const = 0;
};

// What the touch and the mouse controllers share: the mouse button that acts as the pointer and the
// user-control switch, one switch per kind of controller (Kind is the controller itself).
template <class Kind>
class PointerInputController : public InputController {
public:
    static inline bool allowedUserInput = true;
    int mouseButton = 0;

    bool IsUserInputAllowed() const override { return allowedUserInput; }
    void EnableUserControl() override { allowedUserInput = true; }
    void DisableUserControl() override { allowedUserInput = false; }
};

}  // namespace Tansy
