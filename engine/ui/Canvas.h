#pragma once
// Canvas: the root of a UI tree. Screen-space canvases cover the screen (overlay) or a camera's view
// (camera; their objects then also sit in that camera's world space, so game code can fly things between
// the world and the UI); world-space canvases are placed like any object.
//
// Every frame, before input is handled and again before drawing, UpdateCanvases places each root
// canvas (scaled by its CanvasScaler), rebuilds its layout and collects its graphics in hierarchy order
// with their canvas-group alpha, clip rectangle and raycast blocking. A nested canvas with
// overrideSorting draws on its own, ordered by sorting layer and order; other nested canvases draw in
// place within their parent.

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathJson.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
ENGINE_ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public Component, public WorldDrawable {
public:
    void Awake() override;
    // Keeps the drawing order in step with sortingOrder and the sorting layer before each frame draws.
    void LateUpdate() override { Register(); }
    int ExecutionOrder() const override { return 10000; }
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    float planeDistance = 100;
    // The camera of a camera or world-space canvas (the main camera when empty).
    Ref<Camera> worldCamera;

    template <class V>
    void Fields(V& v) {
        v("renderMode", renderMode);
        v("overrideSorting", overrideSorting);
        v("sortingLayerName", sortingLayerName);
        v("sortingOrder", sortingOrder);
        v("planeDistance", planeDistance);
        v("worldCamera", worldCamera);
    }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Draws on its own: a root canvas or one that overrides sorting.
    bool drawsOwnBatch() const { return isRootCanvas() || overrideSorting; }
    // The canvas whose sorting this one follows.
    const Canvas* sortingCanvas() const;
    // Layer index * 65536 + order: higher draws later (on top) and is hit first.
    int sortKey() const;
    float scaleFactor() const { return rootCanvas()->scale_; }
    // The screen area a screen-space root canvas covers, in pixels.
    Rect pixelRect() const { return rootCanvas()->pixelRect_; }

    // Screen pixels to world space on the plane of this canvas, and back.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;

    struct Item {
        Graphic* graphic = nullptr;
        Canvas* owner = nullptr;  // the graphic's nearest canvas (its raycaster's)
        float alpha = 1;          // product of the canvas groups above
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;                // screen pixels, when clipped
    };
    // This frame's graphics of a canvas that draws its own batch, in drawing order.
    const std::vector<Item>& items() const { return items_; }

    // Drawing (by the render system): screen-space canvases as overlays, world-space ones as drawables.
    WorldSortKey SortKey() const override;
    int CullingLayer() const override { return gameObject()->layer; }
    bool IsVisible() const override { return isActiveAndEnabled() && drawsOwnBatch(); }
    void DrawWorld(const Camera& camera) override;

    static std::vector<Canvas*> allCanvases();
    // Places, lays out and collects every enabled canvas (see above).
    static void UpdateCanvases();
    static void ForceUpdateCanvases() { UpdateCanvases(); }

    // The screen size used when no renderer reports one (tests, headless); pixels.
    static Vector2 ScreenSize();

private:
    void PlaceRoot();
    void Register();
    void DrawBatch(bool world) const;
    static void EnsureDrawPass();
    static void UpdateRoot(Canvas* root);

    float scale_ = 1;
    Rect pixelRect_;
    std::vector<Item> items_;
    OverlayHandle overlay_;
    bool inWorld_ = false;
    bool registered_ = false;
};

}  // namespace engine
