#include "engine/ui/UiScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine::detail {

Vector2 UiScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

int UiSortingLayerIndex(const std::string& name) { return RenderSystem::SortingLayerIndex(name); }

bool UiCameraViewOf(const Camera* camera, UiCameraView& view) {
    if (!camera) camera = Camera::main();
    if (!camera) return false;
    view.pixelRect = camera->pixelRect();
    view.position = camera->transform()->position();
    float h = view.pixelRect.height > 0 ? view.pixelRect.height : 1;
    view.unitsPerPixel = 2 * camera->orthographicSize / h;
    return true;
}

Vector3 UiScreenToWorld(const Camera* camera, Vector2 screen) {
    if (!camera) camera = Camera::main();
    if (!camera) return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

Vector2 UiWorldToScreen(const Camera* camera, Vector3 world) {
    if (!camera) camera = Camera::main();
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace engine::detail
