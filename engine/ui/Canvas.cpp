#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiScreen.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
    static auto* list = new std::vector<Canvas*>;
    return *list;
}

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
    detail::LinkUiComponents();
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

std::vector<Canvas*> Canvas::allCanvases() { return Registry(); }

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

int Canvas::SortKey() const {
    const Canvas* c = sortingCanvas();
    return detail::UiSortingLayerIndex(c->sortingLayerName) * 65536 + std::clamp(c->sortingOrder, -32768, 32767);
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return detail::UiScreenToWorld(root->worldCamera.Get(), screen);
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
        if (detail::UiCameraViewOf(worldCamera.Get(), view)) {
            pixelRect_ = view.pixelRect;
            unitsPerPixel = view.unitsPerPixel;
            origin = {view.position.x, view.position.y, view.position.z + planeDistance};
        }
    }
    auto* scaler = GetComponent<CanvasScaler>();
    scale_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(pixelRect_.size()) : 1.f;
    if (scale_ <= 0) scale_ = 1;
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = pixelRect_.size() / scale_;
    Transform* t = transform();
    t->localRotation = 0;
    t->localScale = {scale_ * unitsPerPixel, scale_ * unitsPerPixel, 1};
    Vector3 local = t->parent() ? t->parent()->InverseTransformPoint(origin) : origin;
    t->localPosition.z = local.z;
    rt->SetAnchoredPosition({local.x, local.y});
}

void Canvas::UpdateCanvases() {
    int depth = 0;
    for (Canvas* c : Registry()) c->items_.clear();
    auto canvases = Registry();
    for (Canvas* root : canvases) {
        if (!root->isActiveAndEnabled() || !root->isRootCanvas()) continue;
        root->PlaceRoot();
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(root->gameObject()));

        auto walk = [&](auto& self, Transform* t, WalkState st) -> void {
            GameObject* go = t->gameObject();
            if (!go->activeSelf()) return;
            if (auto* c = go->GetComponent<Canvas>(); c && c->enabled()) {
                if (c != root && c->overrideSorting) st.batch = c;
                st.nearest = c;
            }
            if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
                if (g->ignoreParentGroups) {
                    st.alpha = g->alpha;
                    st.blocks = g->blocksRaycasts;
                } else {
                    st.alpha *= g->alpha;
                    st.blocks = st.blocks && g->blocksRaycasts;
                }
            }
            if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
                auto corners = RectTransform::Of(go)->GetWorldCorners();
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
                auto* g = dynamic_cast<Graphic*>(comp.get());
                if (!g || !g->enabled() || g->IsDestroyPending()) continue;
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
