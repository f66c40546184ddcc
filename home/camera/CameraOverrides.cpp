/*
 * While enabled, the first component holds the map camera: it blends the zoom each LateUpdate and,
 * once the lerper reports its end, keeps the camera over its own object. The second only checks
 * its axis at start and logs what can't be honoured; it changes no drawing.
 */
#include "home/camera/CameraOverrides.h"

#include <cmath>

#include "engine/core/Log.h"
#include "home/camera/CameraController.h"

void OverrideCameraAnimation::OnEnable() {
    const auto controllers = engine::FindObjectsOfType<Tansy::CameraController>();
    auto* controller = controllers.empty() ? nullptr : controllers.front();
    tempCamera = controller && controller->cameraComponent() ? controller->cameraComponent() : engine::Camera::main();
    if (!lerper) lerper = GetComponent<WItemLerper>();
    finishedLerping = false;
    // The reticle only marks the spot for the designers.
    if (cameraReticle) cameraReticle->SetEnabled(false);
    if (!tempCamera) {
        engine::Log::Error("OverrideCameraAnimation on {}: no map camera to take over", gameObject()->name);
        return;
    }
    cameraTransform = tempCamera->transform();
    // Read before LateUpdate changes the size, as it is the blend's start. It is set before the
    // lerper check, so without a lerper the zoom still runs while the camera stays in place.
    startingZoom = tempCamera->orthographicSize;
    if (!lerper) {
        engine::Log::Error("OverrideCameraAnimation on {}: no lerper to carry the camera", gameObject()->name);
        return;
    }
    lerper->startPosition = cameraTransform;
    // Listening starts before the move, so an end raised at once is heard.
    lerpEnd_ = lerper->OnLerpEnd.AddListener([this] { finishedLerping = true; });
    lerper->ItemLerp();
}

void OverrideCameraAnimation::OnDisable() {
    if (lerper && lerpEnd_) lerper->OnLerpEnd.RemoveListener(lerpEnd_);
    lerpEnd_ = 0;
}

void OverrideCameraAnimation::LateUpdate() {
    if (!tempCamera || !cameraTransform) return;
    // From a startingZoom of 2 to a zoom of 1.5, a zoomTransition of 0.5 gives 1.75.
    tempCamera->orthographicSize = startingZoom + (zoom - startingZoom) * zoomTransition;
    if (!finishedLerping) return;
    const engine::Vector3 at = transform()->position();
    cameraTransform->SetPosition({at.x, at.y, cameraTransform->position().z});
}

// The tolerance scales with the length, so (0, 0, 5) passes; (0, 0, -1) and the zero vector do
// not.
bool CameraSortingControll::IsDepthAxis(engine::Vector3 axis) {
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    return length > 1e-6f && std::fabs(axis.x) <= 1e-6f * length && std::fabs(axis.y) <= 1e-6f * length && axis.z > 0;
}

void CameraSortingControll::Start() {
    // The engine's world drawing already sorts each camera's drawings this way (farther z first), which
    // is how the map's pictures and characters are ordered: the depth axis needs nothing more.
    if (!GetComponent<engine::Camera>())
        engine::Log::Error("CameraSortingControll on {}: no camera on the object", gameObject()->name);
    else if (!IsDepthAxis(sortingAxis))
        engine::Log::Error("CameraSortingControll on {}: drawings sort along depth (0, 0, 1) only; ({}, {}, {}) is not "
                           "supported", gameObject()->name, sortingAxis.x, sortingAxis.y, sortingAxis.z);
}
