/*
 * Flattens each canvas tree into draw lists and plays them back. UpdateCanvases takes every active
 * root in turn: it places the root, rebuilds its layout, then walks the hierarchy, filling items_
 * of the root and of nested canvases that override sorting. DrawBatch later replays those lists,
 * so alpha, clip and order are those of the last walk. Enabled canvases share one registry, and
 * Register moves each between the overlays and the world drawables when renderMode changes. Point
 * conversions use the scale_ and pixelRect_ that PlaceRoot last stored on the root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCast.h"
#include "engine/ui/UiScreen.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {
// The list is allocated once and never freed, so a canvas disabled during program exit can still
// reach it.
std::vector<Canvas*>& Registry() {
    static auto* list = new std::vector<Canvas*>;
    return *list;
}

// What a subtree inherits from its ancestors. The walk passes it by value, so a change made at one
// object reaches its descendants but not its siblings.
struct WalkState {
    Canvas* batch = nullptr;
    Canvas* nearest = nullptr;
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

Vector2 Canvas::ScreenSize() { return detail::UiScreenSize(); }

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    Register();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    overlay_.Remove();
    if (registered_ && inWorld_) RenderSystem::RemoveWorldDrawable(this);
    registered_ = false;
}

// Screen-space canvases draw as overlays after the world; world-space ones among the world's drawables.
void Canvas::Register() {
    bool world = renderMode == RenderMode::WorldSpace;
    // Runs every frame, so an unchanged mode only refreshes the overlay's key; world drawables
    // report theirs through SortKey().
    if (registered_ && world == inWorld_) {
        if (!world) overlay_.SetSortKey(sortKey());
        return;
    }
    overlay_.Remove();
    if (registered_ && inWorld_) RenderSystem::RemoveWorldDrawable(this);
    inWorld_ = world;
    registered_ = true;
    if (world) RenderSystem::AddWorldDrawable(this);
    else {
        EnsureDrawPass();
        // Nested canvases that draw in place register too, so the callback checks at draw time
        // whether this canvas has a batch of its own.
        overlay_ = RenderSystem::AddOverlay(sortKey(), [this] {
            if (isActiveAndEnabled() && drawsOwnBatch()) DrawBatch(false);
        });
    }
}

WorldSortKey Canvas::SortKey() const {
    const Canvas* c = sortingCanvas();
    return {detail::UiSortingLayerIndex(c->sortingLayerName), c->sortingOrder, transform()->position().z};
}

void Canvas::DrawWorld(const Camera&) {
    // Only a root collects again here; a nested canvas draws what its root's last walk left in
    // items_.
    if (isRootCanvas()) UpdateRoot(this);
    DrawBatch(true);
}

// One overlay that sorts before every other brings all canvases up to date as each frame's overlays
// begin, after the game's updates.
void Canvas::EnsureDrawPass() {
    static OverlayHandle* pass = nullptr;
    // One handle serves all canvases; the pass is added again only if its overlay is no longer
    // active.
    if (pass && pass->active()) return;
    if (!pass) pass = new OverlayHandle;
    *pass = RenderSystem::AddOverlay(std::numeric_limits<int>::min(), [] { UpdateCanvases(); });
}

void Canvas::DrawBatch(bool world) const {
    UiDrawContext ctx;
    ctx.root = rootCanvas();
    ctx.world = world;
    for (const Item& item : items_) {
        Graphic* g = item.graphic;
        // Checked again because a graphic may have been disabled since the walk collected it.
        if (!g->isActiveAndEnabled() || item.alpha <= 0) continue;
        ctx.alpha = item.alpha;
        // Clip rectangles are in screen pixels, so they are applied only to screen-space batches.
        bool clip = item.clipped && !world;
        if (clip) Graphics::PushClipRect(item.clip);
        g->Draw(ctx);
        if (clip) Graphics::PopClipRect();
    }
}

std::vector<Canvas*> Canvas::allCanvases() { return Registry(); }

// Disabled canvases above don't count, so disabling a parent canvas turns the nearest enabled ones
// below it into roots.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

// Climbs from a canvas that draws in place to its nearest enabled ancestor, and repeats until one
// draws its own batch.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->drawsOwnBatch()) {
        const Canvas* up = nullptr;
        for (Transform* t = c->transform()->parent(); t && !up; t = t->parent())
            if (auto* p = t->gameObject()->GetComponent<Canvas>(); p && p->enabled()) up = p;
        if (!up) break;
        c = up;
    }
    return c;
}

// The clamp keeps an order from spilling into the next layer: layer 1 ends at 65536 + 32767 =
// 98303 and layer 2 starts at 131072 - 32768 = 98304.
int Canvas::sortKey() const {
    const Canvas* c = sortingCanvas();
    return detail::UiSortingLayerIndex(c->sortingLayerName) * 65536 + std::clamp(c->sortingOrder, -32768, 32767);
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return detail::UiScreenToWorld(root->worldCamera.Get(), screen);
    // The root's pivot is its centre, so local coordinates count from there: with a 1920x1080 area
    // and scale 2, pixel (1160, 540) becomes local (100, 0).
    Vector2 local = (screen - root->pixelRect_.center()) / root->scale_;
    return root->transform()->TransformPoint(Vector3{local.x, local.y, 0});
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return detail::UiWorldToScreen(root->worldCamera.Get(), world);
    Vector3 local = root->transform()->InverseTransformPoint(world);
    return root->pixelRect_.center() + Vector2{local.x, local.y} * root->scale_;
}

void Canvas::PlaceRoot() {
    RectTransform* rt = RectTransform::Of(gameObject());
    // A world-space root keeps its own transform; only the cached values are reset.
    if (renderMode == RenderMode::WorldSpace) {
        scale_ = 1;
        pixelRect_ = {};
        return;
    }
    Vector2 screen = ScreenSize();
    pixelRect_ = {0, 0, screen.x, screen.y};
    float unitsPerPixel = 1;
    Vector3 origin{pixelRect_.center().x, pixelRect_.center().y, 0};
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        detail::UiCameraView view;
        // Without a usable camera view the canvas stays placed as an overlay, over the whole
        // screen at one unit per pixel.
        if (detail::UiCameraViewOf(worldCamera.Get(), view)) {
            pixelRect_ = view.pixelRect;
            unitsPerPixel = view.unitsPerPixel;
            origin = {view.position.x, view.position.y, view.position.z + planeDistance};
        }
    }
    auto* scaler = GetComponent<CanvasScaler>();
    scale_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(pixelRect_.size()) : 1.f;
    // The scale is a divisor here and in ScreenToWorldPoint, so it must stay above zero.
    if (scale_ <= 0) scale_ = 1;
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    // The size is in canvas units: 1920x1080 pixels at scale 1.5 give 1280x720.
    rt->sizeDelta = pixelRect_.size() / scale_;
    Transform* t = transform();
    t->localRotation = 0;
    t->localScale = {scale_ * unitsPerPixel, scale_ * unitsPerPixel, 1};
    // The origin is in world space, while the transform stores a position relative to its parent.
    Vector3 local = t->parent() ? t->parent()->InverseTransformPoint(origin) : origin;
    t->localPosition.z = local.z;
    rt->SetAnchoredPosition({local.x, local.y});
}

void Canvas::UpdateCanvases() {
    // Iterates over a copy, so canvases joining or leaving the registry meanwhile don't invalidate
    // the loop.
    auto canvases = Registry();
    for (Canvas* c : canvases) c->Register();
    for (Canvas* root : canvases)
        if (root->isActiveAndEnabled() && root->isRootCanvas()) UpdateRoot(root);
}

void Canvas::UpdateRoot(Canvas* root) {
    // Depths only order graphics within one sorting key, so each root may count from its own start.
    int depth = 0;
    root->items_.clear();
    {
        root->PlaceRoot();
        // Layout needs the root size set just above, and the walk needs the finished rectangles
        // for its mask corners.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(root->gameObject()));

        auto walk = [&](auto& self, Transform* t, WalkState st) -> void {
            GameObject* go = t->gameObject();
            if (!go->activeSelf()) return;
            if (auto* c = detail::UiGetComponent<Canvas>(go); c && c->enabled()) {
                if (c != root && c->overrideSorting) {
                    st.batch = c;
                    // A nested batch is emptied when the walk reaches it, before any of its
                    // graphics are added.
                    c->items_.clear();
                }
                st.nearest = c;
            }
            if (auto* g = detail::UiGetComponent<CanvasGroup>(go); g && g->enabled()) {
                // Replaces the inherited values instead of combining them: alpha 0.5 under a 0.5
                // group gives 0.25, but 0.5 when parents are ignored.
                if (g->ignoreParentGroups) {
                    st.alpha = g->alpha;
                    st.blocks = g->blocksRaycasts;
                } else {
                    st.alpha *= g->alpha;
                    st.blocks = st.blocks && g->blocksRaycasts;
                }
            }
            if (auto* m = detail::UiGetComponent<RectMask2D>(go); m && m->enabled()) {
                auto corners = RectTransform::Of(go)->GetWorldCorners();
                // The clip is the box around the four projected corners, so a rotated mask clips
                // to its upright bounds.
                Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
                for (auto& w : corners) {
                    Vector2 s = root->WorldToScreenPoint(w);
                    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
                }
                Rect r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
                st.clip = st.clipped ? Intersect(st.clip, r) : r;
                st.clipped = true;
            }
            for (auto& comp : go->Components()) {
                auto* g = detail::UiCast<Graphic>(comp.get());
                if (!g || !g->enabled() || g->IsDestroyPending()) continue;
                // An object's graphics are numbered before its children's, so children draw over
                // their parent.
                g->depth_ = depth++;
                st.batch->items_.push_back({g, st.nearest, st.alpha, st.blocks, st.clipped, st.clip});
            }
            for (Transform* child : t->children()) self(self, child, st);
        };
        WalkState st;
        st.batch = root;
        st.nearest = root;
        walk(walk, root->transform(), st);
    }
}

}  // namespace engine
