/*
 * Keeps the list of world drawables and overlays and draws a frame from them. DrawFrame collects
 * the visible drawables, sorts them, draws them once per camera, then runs the overlay callbacks
 * on top and presents the window. To save work, the leading drawables whose signatures did not
 * change are kept with the camera's clear in a cached layer. The lists live in one process-wide
 * registry rather than in RenderSystem, so drawables and overlays can register without an
 * instance; window and cached layers must be released in that object's teardown order.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawDigest.h"
#include "engine/render/SdlRender.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

struct Registry {
    struct World {
        uint64_t seq = 0;  // order added
        // Signature from the last frame it was drawn in; 0 after being hidden or newly added,
        // which makes it count as changed.
        uint64_t lastSignature = 0;
    };
    std::unordered_map<WorldDrawable*, World> world;
    // Shared by drawables and overlays; numbers are never reused, so they break sorting ties by
    // age.
    uint64_t nextSeq = 1;
    // A camera's cached layer: the camera's clear and the drawables it starts with that did not change.
    struct CameraLayer {
        int layer = 0;
        uint64_t signature = 0;  // of what the layer holds; 0 when it holds nothing valid
        uint64_t frameSeen = 0;
    };
    // The camera pointer serves only as a key here and is not dereferenced through this map.
    std::unordered_map<const Camera*, CameraLayer> cameraLayers;
    // Starts at 1 because 0 in CameraLayer means no layer has been assigned yet.
    int nextLayer = 1;
    uint64_t frame = 0;
    bool layersLost = false;
    struct Overlay {
        int sortKey;
        uint64_t seq;
        std::function<void()> draw;
    };
    std::map<int, Overlay> overlays;
    // Starts at 1 because an OverlayHandle with id 0 owns nothing.
    int nextOverlayId = 1;
    std::vector<std::string> sortingLayers;
    bool layersLoaded = false;
    RenderSystem* current = nullptr;
};

// Built on first use, so objects constructed during static initialization can already register.
Registry& R() {
    static Registry r;
    return r;
}

struct DrawItem {
    WorldDrawable* drawable;
    WorldSortKey key;
    uint64_t seq;
    int layer;
    bool unchanged;  // drew the same picture last frame
    uint64_t signature;
};

// Some renderers lose what was drawn into textures (a lost graphics device); the layers are drawn anew.
int OnRenderEvent(void*, SDL_Event* event) {
    // Only raises a flag; DrawFrame invalidates the layers at its next start, outside event
    // handling.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) R().layersLost = true;
    return 0;
}

// Since seq is unique, two items never tie. That matters because std::sort is not stable and the
// items come from an unordered map, whose order may change between frames.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;  // farther first
    return a.seq < b.seq;
}

}  // namespace

// A destroyed drawable takes itself out, so the registry keeps no pointer to it.
WorldDrawable::~WorldDrawable() { R().world.erase(this); }

OverlayHandle& OverlayHandle::operator=(OverlayHandle&& o) noexcept {
    // Without the self check, Remove would delete the very overlay being kept. Otherwise the old
    // overlay goes first and the source is zeroed, so exactly one handle owns the id.
    if (this != &o) {
        Remove();
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void OverlayHandle::Remove() {
    if (id_) R().overlays.erase(id_);
    id_ = 0;
}

void OverlayHandle::SetSortKey(int sortKey) {
    // An empty handle finds nothing, since no overlay has id 0. A change made while overlays are
    // being drawn shows in the next frame, as DrawFrame has already copied the keys.
    if (auto it = R().overlays.find(id_); it != R().overlays.end()) it->second.sortKey = sortKey;
}

void RenderSystem::AddWorldDrawable(WorldDrawable* drawable) {
    // Adding a drawable twice keeps its first entry and place. Removing and adding it again gives
    // a new seq, which moves it behind its equals.
    if (drawable) R().world.try_emplace(drawable, Registry::World{R().nextSeq++, 0});
}
void RenderSystem::RemoveWorldDrawable(WorldDrawable* drawable) { R().world.erase(drawable); }

OverlayHandle RenderSystem::AddOverlay(int sortKey, std::function<void()> draw) {
    Registry& r = R();
    int id = r.nextOverlayId++;
    r.overlays[id] = {sortKey, r.nextSeq++, std::move(draw)};
    return OverlayHandle(id);
}

void RenderSystem::ReloadSortingLayers() {
    Registry& r = R();
    r.sortingLayers.clear();
    if (const Json* j = Settings::Find("render.sortingLayers"); j && j->is_array()) {
        for (auto& e : *j)
            if (e.is_string()) r.sortingLayers.push_back(e.get<std::string>());
    }
    // The list is never left empty, so index 0, the fallback of SortingLayerIndex, always names a
    // layer.
    if (r.sortingLayers.empty()) r.sortingLayers.push_back("Default");
    r.layersLoaded = true;
}

int RenderSystem::SortingLayerIndex(const std::string& name) {
    Registry& r = R();
    // Loads on demand, for callers that ask before a RenderSystem has been constructed.
    if (!r.layersLoaded) ReloadSortingLayers();
    for (size_t i = 0; i < r.sortingLayers.size(); ++i)
        if (r.sortingLayers[i] == name) return static_cast<int>(i);
    if (!name.empty() && name != "Default")
        Log::ErrorOnce("sorting-layer:" + name, "unknown sorting layer \"" + name + "\"; drawn in the first layer");
    return 0;
}

RenderSystem* RenderSystem::Current() { return R().current; }

RenderSystem::RenderSystem(const RenderConfig& config)
    : window_(std::make_unique<Window>(config)), screenshotPath_(config.screenshotPath) {
    R().current = this;
    ReloadSortingLayers();
    SDL_AddEventWatch(&OnRenderEvent, nullptr);
}

RenderSystem::~RenderSystem() {
    SDL_DelEventWatch(&OnRenderEvent, nullptr);
    // Layers are released while the window still exists. After Shutdown the map is already empty,
    // so this does nothing the second time.
    ReleaseLayers();
    window_.reset();
    // A newer RenderSystem may have taken over as current; it must not be unset by the older one
    // going away.
    if (R().current == this) R().current = nullptr;
}

void RenderSystem::ReleaseLayers() {
    for (auto& [camera, cached] : R().cameraLayers) render_detail::ReleaseCachedLayer(cached.layer);
    R().cameraLayers.clear();
}

std::shared_ptr<RenderSystem> RenderSystem::CreateFromSettings() {
    RenderConfig c;
    c.headless = Settings::GetBool("app.headless", false);
    c.screenshotPath = Settings::GetString("app.screenshot", "");
    // A zero or negative size in the settings becomes 1.
    c.width = std::max(1, Settings::GetInt("render.windowWidth", c.width));
    c.height = std::max(1, Settings::GetInt("render.windowHeight", c.height));
    return std::make_shared<RenderSystem>(c);
}

bool RenderSystem::headless() const { return !window_ || window_->headless(); }
bool RenderSystem::ok() const { return window_ && window_->ok(); }

void RenderSystem::Render() { DrawFrame(); }

void RenderSystem::DrawFrame() {
    if (!ok()) return;
    window_->SyncSize();
    SDL_Renderer* renderer = render_detail::CurrentRenderer();
    if (!renderer) return;
    Registry& reg = R();
    ++reg.frame;
    if (reg.layersLost) {
        // Zeroing the signatures forces a redraw, while each camera keeps its layer number.
        for (auto& [camera, cached] : reg.cameraLayers) cached.signature = 0;
        reg.layersLost = false;
    }
    const int outW = window_->pixelWidth(), outH = window_->pixelHeight();
    render_detail::BeginFrame(outW, outH);

    std::vector<DrawItem> items;
    items.reserve(reg.world.size());
    for (auto& [d, entry] : reg.world) {
        if (!d->IsVisible()) {
            // Makes a drawable that reappears count as changed in its first visible frame, even if
            // its picture is the same as before.
            entry.lastSignature = 0;
            continue;
        }
        const uint64_t sig = d->DrawSignature();
        // A signature of 0 never counts as unchanged, so such a drawable is drawn directly every
        // frame.
        items.push_back({d, d->SortKey(), entry.seq, d->CullingLayer(), sig != 0 && sig == entry.lastSignature, sig});
        entry.lastSignature = sig;
    }
    std::sort(items.begin(), items.end(), DrawsBefore);

    const std::vector<Camera*> cameras = Camera::allCameras();
    // The first camera's clear covers the whole frame (as it does in every scene): no clear before it.
    bool covered = false;
    for (Camera* cam : cameras) {
        Rect pr = cam->pixelRect();
        if (pr.width <= 0 || pr.height <= 0) continue;
        // Only the first camera with a non-empty rectangle is examined. In a 1920 x 1080 output,
        // one starting at y 60 leaves a strip uncovered, so the black clear below stays necessary.
        covered = Graphics::FastPaths() && cam->clearFlags == CameraClearFlags::SolidColor && pr.x <= 0 && pr.y <= 0 &&
                  pr.xMax() >= static_cast<float>(outW) && pr.yMax() >= static_cast<float>(outH);
        break;
    }
    if (!covered) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }

    auto visibleTo = [](const Camera& cam, const DrawItem& item) {
        // A layer outside 0..31 has no bit in the mask and is visible to every camera. A mask of
        // binary 101 shows layers 0 and 2 and hides layer 1.
        return !(item.layer >= 0 && item.layer < 32 && !(cam.cullingMask & (1 << item.layer)));
    };
    auto drawItems = [&](const Camera& cam, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const DrawItem& item = items[i];
            if (!visibleTo(cam, item)) continue;
            // A drawable may disable others while drawing (rare); skip the ones that went away.
            if (!reg.world.count(item.drawable)) continue;
            item.drawable->DrawWorld(cam);
        }
    };

    for (Camera* cam : cameras) {
        Rect pr = cam->pixelRect();
        if (pr.width <= 0 || pr.height <= 0) continue;
        Graphics::PushClipRect(pr);
        const Affine2D view = cam->WorldToScreenMatrix();

        // What the camera starts with that drew the same picture last frame (a level's background and
        // track) is kept, with the camera's clear, in a cached layer and drawn again only when it changes.
        size_t cachedCount = 0;
        DrawDigest layerSig;
        if (cam->clearFlags == CameraClearFlags::SolidColor && Graphics::FastPaths()) {
            for (size_t i = 0; i < items.size(); ++i) {
                if (!visibleTo(*cam, items[i])) continue;
                // Only an unbroken run from the back can be cached: an unchanged item above a
                // changed one must still be drawn after it.
                if (!items[i].unchanged) break;
                layerSig.Add(items[i].drawable).Add(items[i].signature);
                // Counts positions in items, including ones this camera can't see. With A
                // unchanged, B invisible, C unchanged and D changed, the count is 3; drawItems
                // skips B, and direct drawing starts at D.
                cachedCount = i + 1;
            }
        }
        bool fromLayer = false;
        if (cachedCount > 0) {
            // The picture also depends on the view, the rectangle, the background and the output
            // size, so moving the camera alone forces a redraw of the layer.
            layerSig.Add(view).Add(pr).Add(cam->backgroundColor).Add(outW).Add(outH);
            Registry::CameraLayer& cached = reg.cameraLayers[cam];
            if (!cached.layer) cached.layer = reg.nextLayer++;
            cached.frameSeen = reg.frame;
            fromLayer = cached.signature == layerSig.value();
            // If the layer can't be started, fromLayer stays false and the signature stays as it
            // was: this frame draws everything directly and the next one tries again.
            if (!fromLayer && render_detail::BeginCachedLayer(cached.layer)) {
                // Filled before the view transform is pushed, because pr is in screen pixels, not
                // world units.
                Graphics::FillRect(pr, cam->backgroundColor, BlendMode::Opaque);
                Graphics::PushTransform(view);
                drawItems(*cam, 0, cachedCount);
                Graphics::PopTransform();
                render_detail::EndCachedLayer();
                cached.signature = layerSig.value();
                fromLayer = true;
            }
        }
        size_t first = 0;
        if (fromLayer) {
            render_detail::DrawCachedLayer(reg.cameraLayers[cam].layer);
            first = cachedCount;
        } else if (cam->clearFlags == CameraClearFlags::SolidColor) {
            Graphics::FillRect(pr, cam->backgroundColor, BlendMode::Opaque);
        }
        Graphics::PushTransform(view);
        drawItems(*cam, first, items.size());
        Graphics::PopTransform();
        Graphics::PopClipRect();
    }
    // Layers of cameras that no longer draw them go.
    for (auto it = reg.cameraLayers.begin(); it != reg.cameraLayers.end();) {
        // Covers cameras that are gone as well as ones that had nothing to cache this frame; a
        // later frame that caches again gets a fresh layer number.
        if (it->second.frameSeen != reg.frame) {
            render_detail::ReleaseCachedLayer(it->second.layer);
            it = reg.cameraLayers.erase(it);
        } else {
            ++it;
        }
    }

    struct OverlayRef {
        int id;
        int sortKey;
        uint64_t seq;
    };
    // A snapshot by id, so callbacks may add or remove overlays while this runs. Added ones first
    // appear in the next frame; removed ones are not found below and are skipped.
    std::vector<OverlayRef> overlays;
    overlays.reserve(reg.overlays.size());
    for (auto& [id, o] : reg.overlays) overlays.push_back({id, o.sortKey, o.seq});
    std::sort(overlays.begin(), overlays.end(), [](const OverlayRef& a, const OverlayRef& b) {
        // Lower keys draw first, so the highest ends up on top; equal keys keep the order they
        // were added in.
        return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.seq < b.seq;
    });
    for (const OverlayRef& o : overlays) {
        auto it = reg.overlays.find(o.id);
        if (it == reg.overlays.end() || !it->second.draw) continue;
        auto draw = it->second.draw;  // the overlay may remove itself while drawing
        draw();
    }

    if (!window_->headless()) {
        // A presented frame can't be read back, so keep a copy when a screenshot is wanted.
        if (!screenshotPath_.empty()) render_detail::StoreLastFrame(render_detail::ReadRendererPixels());
        window_->Present();
    }
}

bool RenderSystem::WriteScreenshot(const std::string& filePath) {
    PixelImage image = Graphics::CaptureFrame();
    if (image.empty()) {
        Log::Error("no frame to write to \"{}\"", filePath);
        return false;
    }
    if (!image.SavePNG(filePath)) return false;
    Log::Info("screenshot written to \"{}\" ({} x {})", filePath, image.width, image.height);
    return true;
}

void RenderSystem::Shutdown() {
    // The screenshot comes first, as it needs the window and any stored last frame, both released
    // below. Afterwards ok() is false, so a late Render returns without drawing.
    if (!screenshotPath_.empty() && ok()) WriteScreenshot(screenshotPath_);
    render_detail::ClearLastFrame();
    ReleaseLayers();
    window_.reset();
}

}  // namespace engine
