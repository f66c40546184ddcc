/*
 * Converts points between the game's world, screen pixels and canvases. The main camera does the
 * conversion when there is one; otherwise a fixed scale around the screen's centre stands in.
 * WorldPointOf and OnCanvas go through screen pixels for canvases that are not in world space, so
 * a target on one canvas can be covered by an overlay on another.
 */
#include "foundation/tutorials/TutorialSpace.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tansy::Tutorials::TutorialSpace {
namespace {
constexpr float kDesignPixelsPerUnit = 100.f;
constexpr float kDesignHeight = 768.f;

float FallbackPixelsPerUnit() {
    engine::Vector2 screen = engine::Canvas::ScreenSize();
    // A screen 1536 pixels high gives 100 * 1536 / 768 = 200. A height of 0 gives 100, which keeps
    // the divisions in ScreenToWorld valid.
    return screen.y > 0 ? kDesignPixelsPerUnit * screen.y / kDesignHeight : kDesignPixelsPerUnit;
}
}  // namespace

engine::Vector2 WorldToScreen(engine::Vector3 world) {
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Vector2 c = engine::Canvas::ScreenSize() * 0.5f;
    float k = FallbackPixelsPerUnit();
    // On a 1024 x 768 screen, world (1, 0) lands at (612, 384); ScreenToWorld undoes exactly this.
    return {c.x + world.x * k, c.y + world.y * k};
}

engine::Vector3 ScreenToWorld(engine::Vector2 screen) {
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y, 0};
    }
    engine::Vector2 c = engine::Canvas::ScreenSize() * 0.5f;
    float k = FallbackPixelsPerUnit();
    return {(screen.x - c.x) / k, (screen.y - c.y) / k, 0};
}

float PixelsPerUnit() {
    if (engine::Camera* cam = engine::Camera::main()) {
        float h = static_cast<float>(cam->pixelHeight());
        // orthographicSize is half the visible height: 768 pixels at size 3.84 make 100 pixels per
        // unit.
        if (h > 0 && cam->orthographicSize > 0) return h / (2 * cam->orthographicSize);
    }
    return FallbackPixelsPerUnit();
}

engine::Vector3 WorldPointOf(const engine::GameObject* go) {
    if (!go) return {0, 0, 0};
    engine::Vector3 p = go->transform()->position();
    engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
    // Objects outside a canvas or on a world-space one already stand in the game's world.
    if (!canvas || canvas->rootCanvas()->renderMode == engine::RenderMode::WorldSpace) return {p.x, p.y, 0};
    // The centre of the object's rectangle, whatever its pivot.
    if (auto* rt = go->GetComponent<engine::RectTransform>()) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (0, 0) and (4, 2)
        // give (2, 1).
        auto corners = rt->GetWorldCorners();
        p = (corners[0] + corners[2]) * 0.5f;
    }
    return ScreenToWorld(canvas->WorldToScreenPoint(p));
}

engine::Vector3 OnCanvas(const engine::Canvas* canvas, engine::Vector3 world) {
    if (!canvas) return world;
    if (canvas->rootCanvas()->renderMode == engine::RenderMode::WorldSpace) return {world.x, world.y, 0};
    engine::Vector3 p = canvas->ScreenToWorldPoint(WorldToScreen(world));
    return {p.x, p.y, 0};
}

}  // namespace Tansy::Tutorials::TutorialSpace
