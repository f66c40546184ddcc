#pragma once
// Scene pieces that take the map camera over. OverrideCameraAnimation (enabled by an animated object)
// carries the camera to its lerper's end object, zooms it by the animated zoomTransition and then keeps
// it over the object. CameraSortingControll names the axis its camera sorts transparent drawings along.

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/widgets/WItemLerper.h"

class OverrideCameraAnimation : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> cameraReticle;
    engine::Ref<engine::Transform> cameraTransform;
    float startingZoom = 0;
    float zoom = 1.5f;
    float zoomTransition = 0;  // 0..1, driven by the object's clip
    engine::Ref<WItemLerper> lerper;
    bool finishedLerping = false;
    engine::Ref<engine::Camera> tempCamera;

    template <class V>
    void Fields(V& v) {
        v("cameraReticle", cameraReticle);
        v("zoom", zoom);
        v("zoomTransition", zoomTransition);
    }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::ListenerId lerpEnd_ = 0;  // 0: not listening
};

class CameraSortingControll : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Vector3 sortingAxis{0, 0, 1};

    template <class V>
    void Fields(V& v) {
        v("sortingAxis", sortingAxis);
    }

    void Start() override;
    // The engine sorts a camera's transparent drawings by depth alone, farther first: the axis it honours.
    static constexpr engine::Vector3 kDepthAxis{0, 0, 1};
    static bool IsDepthAxis(engine::Vector3 axis);
};
