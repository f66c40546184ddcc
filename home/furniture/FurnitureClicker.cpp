/*
 * Finds the furniture piece under a world point. Enabled clickers keep themselves in one shared
 * list, and Raycast walks it, tests each outline and compares sort keys to pick the front-most
 * hit.
 */
#include "home/furniture/FurnitureClicker.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "home/furniture/MapFurniture.h"

std::vector<engine::Ref<FurnitureClicker>>& FurnitureClicker::All() {
    static std::vector<engine::Ref<FurnitureClicker>> all;
    return all;
}

void FurnitureClicker::Awake() {
    gameObject()->layer = kLayer;
    if (!parent) parent = GetComponentInParent<MapFurniture>();
}

void FurnitureClicker::OnEnable() { All().emplace_back(this); }

void FurnitureClicker::OnDisable() {
    auto& all = All();
    // Entries whose object is already gone are swept out along with this one.
    all.erase(std::remove_if(all.begin(), all.end(), [this](auto& r) { return !r || r.Get() == this; }), all.end());
}

bool FurnitureClicker::OverlapPoint(engine::Vector2 world) const {
    if (points.size() < 3) return false;
    const engine::Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0});
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto a = points[i], b = points[j];
        // Even-odd rule: each edge crossed to the right of the point flips the result. For a
        // square from 0 to 2, point (1,1) crosses one edge and is inside, while (3,1) crosses
        // none. A level edge fails the first test, so the division never sees equal y values.
        if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

FurnitureClicker* FurnitureClicker::Raycast(engine::Vector2 world) {
    FurnitureClicker* best = nullptr;
    engine::WorldSortKey bestKey{};
    for (auto& ref : All()) {
        FurnitureClicker* c = ref.Get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject()->layer != kLayer || !c->OverlapPoint(world)) continue;
        // The piece drawn last is the one the player sees under the finger.
        engine::WorldSortKey key{};
        if (auto* r = c->GetComponent<engine::SpriteRenderer>()) key = r->SortKey();
        // Layer decides first, then order, then the smaller depth; on a full tie the clicker
        // earlier in the list stays.
        const bool front = !best || key.layer > bestKey.layer ||
                           (key.layer == bestKey.layer &&
                            (key.order > bestKey.order || (key.order == bestKey.order && key.depth < bestKey.depth)));
        if (front) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}
