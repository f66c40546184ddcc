#pragma once
// What the UI toolkit needs of the screen, cameras, sorting layers and sprites, in one place.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::detail {

Vector2 UiScreenSize();
int UiSortingLayerIndex(const std::string& name);

struct UiCameraView {
    Rect pixelRect;            // the camera's viewport in screen pixels
    Vector3 position;          // the camera's world position
    float unitsPerPixel = 1;   // world units per screen pixel
};
// The view of camera, or of the main camera when it is null; false without one.
bool UiCameraViewOf(const Camera* camera, UiCameraView& view);
Vector3 UiScreenToWorld(const Camera* camera, Vector2 screen);
Vector2 UiWorldToScreen(const Camera* camera, Vector3 world);

}  // namespace engine::detail
