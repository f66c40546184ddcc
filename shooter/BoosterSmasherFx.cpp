/*
 * Tilts an object by its height on screen each time SetRotation is called, so it has to be placed
 * first.
 */
#include "shooter/BoosterSmasherFx.h"

#include "chain/WCameraShaker.h"
#include "chain/WTextureResources.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/render/Camera.h"

void BoosterSmasherFx::Awake() { engine::AnimationEvents::Register(this, "ShakeCamera", [this] { ShakeCamera(); }); }

// Two lines meet at 0.5: y 0.25 gives 80 - 32.5 = 47.5, y 0.75 gives 15 + 33.5 = 48.5.
float BoosterSmasherFx::RotationFor(float y) { return y > 0.5f ? 15 + (y - 0.5f) * 2 * 67 : 80 - y * 2 * 65; }

void BoosterSmasherFx::SetRotation() {
    engine::Camera* cam = engine::Camera::main();
    const float y = cam ? cam->WorldToViewportPoint(transform()->position()).y : 0.5f;
    transform()->localRotation = RotationFor(y);
}

void BoosterSmasherFx::ShakeCamera() {
    if (auto* registry = WTextureResources::Instance())
        if (registry->cameraShaker) registry->cameraShaker->ShakeCamera(2);
}
