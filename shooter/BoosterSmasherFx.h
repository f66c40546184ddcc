#pragma once
// The Smasher's hammer: it leans in from the side of the screen it stands nearer, and shakes the camera
// when it lands (an event of its own clip).

#include "engine/core/GameObject.h"

class BoosterSmasherFx : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    // Tilt in degrees for a height y in the viewport (0 bottom, 1 top): 80 at the bottom, 15 at mid
    // height, 82 at the top.
    static float RotationFor(float viewportY);
    void SetRotation();
    void ShakeCamera();
};
