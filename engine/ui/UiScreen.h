#pragma once
// What the UI toolkit needs of the screen and cameras, in one place.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::detail {

Vector2 UiScreenSize();
int UiSortingLayerIndex(const std::string& name);

struct UiCameraView {
    Rect pixelRect;            // the camera's viewport in screen pixels
    Vector3 position;          // the camera's world position
    float unitsPerPixel = 1;   // world units per screen pixel
};
// The view of the camera on cameraObject, or of the main camera when it is null; false without one.
bool UiCameraViewOf(GameObject* cameraObject, UiCameraView& view);
Vector3 UiScreenToWorld(GameObject* cameraObject, Vector2 screen);
Vector2 UiWorldToScreen(GameObject* cameraObject, Vector3 world);

}  // namespace engine::detail

namespace engine::detail {
// Pixel size of a sprite by game path; zero when it cannot be loaded.
Vector2 UiSpriteSize(const std::string& path);
}  // namespace engine::detail
