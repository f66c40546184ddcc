/*
 * Keeps the registry of enabled raycasters and finds the graphics of one canvas under a screen
 * point. Raycast appends hits in the order of the canvas items and neither clears nor sorts the
 * list, which several raycasters may fill in turn.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
std::vector<BaseRaycaster*>& Registry() {
    static auto* list = new std::vector<BaseRaycaster*>;
    return *list;
}
}  // namespace

void BaseRaycaster::OnEnable() {
    // The check keeps a raycaster from being listed twice, which would double its hits.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}
void BaseRaycaster::OnDisable() { std::erase(Registry(), this); }
std::vector<BaseRaycaster*> BaseRaycaster::all() { return Registry(); }

Canvas* GraphicRaycaster::canvas() const {
    auto* c = GetComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    // The items may be held by another canvas that draws several together, so the loop keeps only
    // those owned by this one.
    Canvas* batch = const_cast<Canvas*>(own->sortingCanvas());
    int sortKey = own->sortKey();
    Vector3 world = own->ScreenToWorldPoint(screenPoint);
    for (const auto& item : batch->items()) {
        if (item.owner != own || !item.blocksRaycasts) continue;
        Graphic* g = item.graphic;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        // The clip is compared with the screen point itself, before any conversion to local space.
        if (item.clipped && !item.clip.Contains(screenPoint)) continue;
        Vector3 local = g->transform()->InverseTransformPoint(world);
        if (!g->RaycastLocal({local.x, local.y})) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.sortKey = sortKey;
        r.depth = g->depth();
        r.screenPosition = screenPoint;
        results.push_back(r);
    }
}

}  // namespace engine
