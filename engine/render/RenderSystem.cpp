#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRender.h"
#include "engine/render/Window.h"

namespace engine {

namespace render_detail {
int RenderComponentsAnchor();
}

namespace {

struct Registry {
    std::unordered_map<WorldDrawable*, uint64_t> world;  // drawable -> order added
    uint64_t nextSeq = 1;
    struct Overlay {
        int sortKey;
        uint64_t seq;
        std::function<void()> draw;
    };
    std::map<int, Overlay> overlays;
    int nextOverlayId = 1;
    std::vector<std::string> sortingLayers;
    bool layersLoaded = false;
    RenderSystem* current = nullptr;
};

Registry& R() {
    static Registry r;
    return r;
}

struct DrawItem {
    WorldDrawable* drawable;
    WorldSortKey key;
    uint64_t seq;
    int layer;
};

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;  // farther first
    return a.seq < b.seq;
}

}  // namespace

WorldDrawable::~WorldDrawable() { R().world.erase(this); }

OverlayHandle& OverlayHandle::operator=(OverlayHandle&& o) noexcept {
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
    if (auto it = R().overlays.find(id_); it != R().overlays.end()) it->second.sortKey = sortKey;
}

void RenderSystem::AddWorldDrawable(WorldDrawable* drawable) {
    if (drawable) R().world.try_emplace(drawable, R().nextSeq++);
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
    if (r.sortingLayers.empty()) r.sortingLayers.push_back("Default");
    r.layersLoaded = true;
}

int RenderSystem::SortingLayerIndex(const std::string& name) {
    Registry& r = R();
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
    (void)render_detail::RenderComponentsAnchor();
}

RenderSystem::~RenderSystem() {
    window_.reset();
    if (R().current == this) R().current = nullptr;
}

std::shared_ptr<RenderSystem> RenderSystem::CreateFromSettings() {
    RenderConfig c;
    c.headless = Settings::GetBool("app.headless", false);
    c.screenshotPath = Settings::GetString("app.screenshot", "");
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
    render_detail::BeginFrame(window_->pixelWidth(), window_->pixelHeight());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    Registry& reg = R();
    std::vector<DrawItem> items;
    items.reserve(reg.world.size());
    for (auto& [d, seq] : reg.world)
        if (d->IsVisible()) items.push_back({d, d->SortKey(), seq, d->CullingLayer()});
    std::sort(items.begin(), items.end(), DrawsBefore);

    for (Camera* cam : Camera::allCameras()) {
        Rect pr = cam->pixelRect();
        if (pr.width <= 0 || pr.height <= 0) continue;
        Graphics::PushClipRect(pr);
        if (cam->clearFlags == CameraClearFlags::SolidColor) Graphics::FillRect(pr, cam->backgroundColor, BlendMode::Opaque);
        Graphics::PushTransform(cam->WorldToScreenMatrix());
        for (const DrawItem& item : items) {
            if (item.layer >= 0 && item.layer < 32 && !(cam->cullingMask & (1 << item.layer))) continue;
            // A drawable may disable others while drawing (rare); skip the ones that went away.
            if (!reg.world.count(item.drawable)) continue;
            item.drawable->DrawWorld(*cam);
        }
        Graphics::PopTransform();
        Graphics::PopClipRect();
    }

    struct OverlayRef {
        int id;
        int sortKey;
        uint64_t seq;
    };
    std::vector<OverlayRef> overlays;
    overlays.reserve(reg.overlays.size());
    for (auto& [id, o] : reg.overlays) overlays.push_back({id, o.sortKey, o.seq});
    std::sort(overlays.begin(), overlays.end(), [](const OverlayRef& a, const OverlayRef& b) {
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
    if (!screenshotPath_.empty() && ok()) WriteScreenshot(screenshotPath_);
    render_detail::ClearLastFrame();
    window_.reset();
}

}  // namespace engine
