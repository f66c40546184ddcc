#include "engine/ui/UiScreen.h"

namespace engine::detail {

Vector2 UiScreenSize() { return {1366, 768}; }
int UiSortingLayerIndex(const std::string&) { return 0; }
bool UiCameraViewOf(GameObject*, UiCameraView&) { return false; }
Vector3 UiScreenToWorld(GameObject*, Vector2 screen) { return {screen.x, screen.y, 0}; }
Vector2 UiWorldToScreen(GameObject*, Vector3 world) { return {world.x, world.y}; }

}  // namespace engine::detail

namespace engine::detail {
Vector2 UiSpriteSize(const std::string&) { return {}; }
}  // namespace engine::detail
