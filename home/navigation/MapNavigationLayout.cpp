/*
 * Turns the layout table into game objects: each outline becomes a polygon obstacle and each depth
 * line a trigger area. Build makes the scenery once and then sends every furniture slot through
 * SetFurnitureVersion, which later swaps use as well. The objects hang under a "Scenery" and a
 * "Furniture" root, and two maps remember the object and the version standing for each furniture
 * type.
 */
#include "home/navigation/MapNavigationLayout.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "foundation/records/FurnitureSave.h"
#include "home/characters/DepthArea.h"
#include "home/navigation/NavMeshStaticFeature.h"

namespace Tansy::Home {

namespace {

// How far in front of its depth line a picture can hide part of a character: the character's height,
// and half its width to either side.
constexpr float kDepthReach = 1.3f;
constexpr float kDepthSide = 0.35f;
constexpr int kDepthLayer = 9;

}  // namespace

void MapNavigationLayout::Awake() {
    if (buildOnAwake) Build(HomeMapTable::Shipped());
}

engine::GameObject* MapNavigationLayout::CreatePiece(const MapPiece& piece, engine::Transform* parent) {
    std::string name = piece.name;
    // A nameless piece takes the last part of its sprite path, so "Home/Bench" gives "Bench". A
    // path without a slash is kept whole, because npos + 1 wraps to 0.
    if (name.empty()) name = piece.sprite.substr(piece.sprite.find_last_of('/') + 1);
    engine::GameObject* go = engine::GameObject::Create(name.empty() ? "Piece" : name, parent);
    go->transform()->SetPosition({piece.position.x, piece.position.y, 0});
    for (size_t i = 0; i < piece.outlines.size(); ++i) {
        // Fewer than three corners enclose no area. The skipped index is not reused, so an
        // obstacle's number still matches its outline in the table.
        if (piece.outlines[i].size() < 3) continue;
        engine::GameObject* o = engine::GameObject::Create("Obstacle" + std::to_string(i), go->transform());
        o->transform()->localPosition = {0, 0, 0};
        auto* collider = o->AddComponent<engine::PolygonCollider2D>();
        collider->points = piece.outlines[i];
        o->AddComponent<NavMeshStaticFeature>();
    }
    if (piece.layer == "sorted" && piece.depthLine.size() == 2) {
        const engine::Vector2 a = piece.depthLine[0], b = piece.depthLine[1];
        // Ordered by x, because the area below is widened outwards from each end; swapped ends
        // would narrow it instead.
        const engine::Vector2 left = a.x <= b.x ? a : b, right = a.x <= b.x ? b : a;
        engine::GameObject* d = engine::GameObject::Create("Depth", go->transform());
        d->layer = kDepthLayer;
        // The mean height of both ends in map space: a piece at y 2 with ends at 0.2 and 0.4 gives
        // 2.3.
        const float lineY = piece.position.y + (left.y + right.y) / 2;
        d->transform()->SetPosition({piece.position.x, piece.position.y, MapDepthForLine(lineY)});
        auto* collider = d->AddComponent<engine::PolygonCollider2D>();
        collider->isTrigger = true;
        // A line from (-1, 0) to (1, 0) gives an area from x -1.35 to 1.35 and from y -1.3 up to
        // 0.
        collider->points = {{left.x - kDepthSide, left.y - kDepthReach},
                            {right.x + kDepthSide, right.y - kDepthReach},
                            {right.x + kDepthSide, right.y},
                            {left.x - kDepthSide, left.y}};
        d->AddComponent<DepthArea>();
    }
    return go;
}

void MapNavigationLayout::Build(const HomeMapTable& table) {
    // Only the address is kept, so the table must outlive this component. It is set first because
    // SetFurnitureVersion reads it.
    table_ = &table;
    if (auto* area = walkableArea.Get()) area->points = table.walkable;
    engine::GameObject* scenery = engine::GameObject::Create("Scenery", transform());
    for (const MapPiece& piece : table.scenery) CreatePiece(piece, scenery->transform());
    furnitureRoot_ = engine::GameObject::Create("Furniture", transform());
    const auto& saved = FurnitureSave::Instance().furnitureVersionDict;
    for (const MapFurnitureSlot& slot : table.furniture) {
        const auto type = static_cast<FurnitureType>(slot.type);
        int version = 0;
        saved.TryGetValue(type, version);
        // A saved version that the table lacks falls back to version 0.
        if (!SetFurnitureVersion(type, version)) SetFurnitureVersion(type, 0);
    }
}

bool MapNavigationLayout::SetFurnitureVersion(FurnitureType type, int version) {
    const MapFurnitureSlot* slot = table_ ? table_->Slot(static_cast<int>(type)) : nullptr;
    const MapFurnitureVersion* entry = slot ? slot->Version(version) : nullptr;
    // Checked before the old object is touched, so a refused version leaves the standing shapes in
    // place.
    if (!entry || !furnitureRoot_) {
        engine::Log::Warning("MapNavigationLayout: no shapes for {} version {}", engine::EnumToString(type), version);
        return false;
    }
    if (auto it = slots_.find(type); it != slots_.end()) {
        if (auto* old = it->second.Get()) {
            // Off at once, so a rebuild later this frame no longer sees the old footprint.
            old->SetActive(false);
            engine::Destroy(old);
        }
    }
    engine::GameObject* go = engine::GameObject::Create(slot->name, furnitureRoot_->transform());
    for (const MapPiece& piece : entry->pieces) CreatePiece(piece, go->transform());
    slots_[type] = go;
    versions_[type] = version;
    return true;
}

int MapNavigationLayout::FurnitureVersion(FurnitureType type) const {
    auto it = versions_.find(type);
    // -1 marks a type that was never laid out, which 0 could not, being a real version.
    return it == versions_.end() ? -1 : it->second;
}

}  // namespace Tansy::Home
