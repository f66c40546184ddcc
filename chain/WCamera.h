#pragma once
// The level camera's own component. It has no per-frame work; ChangeCameraView pans the camera
// sideways, a development helper that no part of the game calls.

#include "engine/core/GameObject.h"

class WCamera : public engine::Component {
public:
    static constexpr float panSpeed = 25.0f;  // world units per second

    bool WantsUpdates() const override { return false; }

    // Moves the camera along x by panSpeed times this frame's seconds: to the left when state is set,
    // else to the right.
    void ChangeCameraView(bool state);
};
