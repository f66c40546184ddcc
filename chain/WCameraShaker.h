#pragma once
// Shakes the level's camera through its animator, and pulses the background.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

class WCameraShaker : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Animator> animator;

    template <class V>
    void Fields(V& v) {
        v("mainCamera", mainCamera);
        v("animator", animator);
    }

    // 1: "CameraShaker_low", 2: "CameraShaker_mid"; other levels do nothing.
    void ShakeCamera(int shakeLevel);
    // 1 swells the background to 1.05 over 0.1 s, 2 settles it back over 0.4 s.
    engine::Routine CameraManualZoom(int zoom);
};
