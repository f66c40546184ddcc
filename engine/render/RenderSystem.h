#pragma once
// Draws every frame: the cameras in depth order, each with the world drawables it sees sorted by
// sorting layer, order in layer and depth, then the screen-space overlays (UI canvases) in their order.
// The app creates it after Engine::Init and adds it as a system; tests create a headless one.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace engine {

class Camera;
class Window;

// Where a world drawable sorts: lower layers and orders draw first (below); within the same layer and
// order, farther (larger z) draws first.
struct WorldSortKey {
    int layer = 0;  // index in "render.sortingLayers"
    int order = 0;
    float depth = 0;
};

// Something drawn by world cameras (renderers, world-space canvases). It draws in world units: the
// render system has pushed the camera's world-to-screen transform.
class WorldDrawable {
public:
    virtual ~WorldDrawable();
    virtual WorldSortKey SortKey() const = 0;
    // The object layer the camera's culling mask is tested against.
    virtual int CullingLayer() const { return 0; }
    virtual bool IsVisible() const { return true; }
    virtual void DrawWorld(const Camera& camera) = 0;
    // A digest of everything that decides its picture, or 0 when that can't be told (it draws from
    // state elsewhere, or is made anew every frame). Drawables whose digest stays the same may be drawn
    // from a cached picture instead, so a subclass that draws anything else must override this.
    virtual uint64_t DrawSignature() const { return 0; }
};

// Keeps an overlay registered while alive. Move-only.
class OverlayHandle {
public:
    OverlayHandle() = default;
    explicit OverlayHandle(int id) : id_(id) {}
    OverlayHandle(OverlayHandle&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    OverlayHandle& operator=(OverlayHandle&& o) noexcept;
    OverlayHandle(const OverlayHandle&) = delete;
    OverlayHandle& operator=(const OverlayHandle&) = delete;
    ~OverlayHandle() { Remove(); }
    void Remove();
    // Changes where the overlay sorts (a canvas's sorting order changed).
    void SetSortKey(int sortKey);
    bool active() const { return id_ != 0; }

private:
    int id_ = 0;
};

struct RenderConfig {
    bool headless = true;
    int width = 1366;  // window size in points, or the headless frame in pixels
    int height = 768;
    std::string title = "Tansy";
    // Written as PNG at shutdown when not empty.
    std::string screenshotPath;
};

class RenderSystem : public EngineSystem {
public:
    // Opens the window, or the offscreen frame when headless (also when no display can be opened).
    explicit RenderSystem(const RenderConfig& config);
    // From the settings: "app.headless", "app.screenshot", "render.windowWidth"/"render.windowHeight".
    static std::shared_ptr<RenderSystem> CreateFromSettings();
    ~RenderSystem() override;

    void Render() override;
    void Shutdown() override;

    // Draws one frame now (tests call it instead of running a whole engine frame).
    void DrawFrame();
    bool headless() const;
    bool ok() const;  // false when no renderer could be made at all
    bool WriteScreenshot(const std::string& filePath);

    // World drawables register while enabled.
    static void AddWorldDrawable(WorldDrawable* drawable);
    static void RemoveWorldDrawable(WorldDrawable* drawable);
    // Screen-space drawing after every world camera, in ascending sortKey (ties in the order added).
    static OverlayHandle AddOverlay(int sortKey, std::function<void()> draw);

    // The sorting layer's index in "render.sortingLayers"; unknown names sort as the first layer.
    static int SortingLayerIndex(const std::string& name);
    static void ReloadSortingLayers();

    static RenderSystem* Current();

private:
    void ReleaseLayers();
    std::unique_ptr<Window> window_;
    std::string screenshotPath_;
};

}  // namespace engine
