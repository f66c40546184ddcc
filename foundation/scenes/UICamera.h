#pragma once
// The camera the persistent canvases (the popups' and the loading overlay's) draw with: the scene's
// object tagged "UICamera", else its main camera. Both look it up again after every scene load.

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Tansy {

inline engine::Camera* SceneUICamera() {
    engine::GameObject* uiCamera = engine::GameObject::FindWithTag("UICamera");
    engine::Camera* camera = uiCamera ? uiCamera->GetComponent<engine::Camera>() : nullptr;
    return camera ? camera : engine::Camera::main();
}

}  // namespace Tansy
