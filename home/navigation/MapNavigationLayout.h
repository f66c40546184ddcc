#pragma once
// Lays out the map's navigation from its layout table when the map wakes: the walkable ground, the
// scenery's obstacles, and the obstacles and depth areas of every furniture slot at its saved version.
// Switching a slot's version swaps its shapes; the mesh controller then rebuilds the mesh.

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/records/FurnitureType.h"
#include "home/navigation/HomeMapTable.h"
#include "home/navigation/NavMeshWalkableArea.h"

namespace Tansy::Home {

class MapNavigationLayout : public engine::Component {
public:
    engine::Ref<NavMeshWalkableArea> walkableArea;
    // Lays out the shipped table when the map wakes (tests lay out their own).
    bool buildOnAwake = true;

    template <class V>
    void Fields(V& v) {
        v("walkableArea", walkableArea);
        v("buildOnAwake", buildOnAwake);
    }

    void Awake() override;
    bool WantsUpdates() const override { return false; }

    // Lays the table out (Awake uses the shipped one and the saved versions).
    void Build(const HomeMapTable& table);
    // Swaps the slot's obstacles and depth areas for those of the version; false for an unknown slot or
    // version (nothing changes then).
    bool SetFurnitureVersion(FurnitureType type, int version);
    int FurnitureVersion(FurnitureType type) const;

    // The object standing for one piece: its obstacles and, for sorted pieces, its depth area.
    static engine::GameObject* CreatePiece(const MapPiece& piece, engine::Transform* parent);

private:
    const HomeMapTable* table_ = nullptr;
    engine::Ref<engine::GameObject> furnitureRoot_;
    std::map<FurnitureType, engine::Ref<engine::GameObject>> slots_;
    std::map<FurnitureType, int> versions_;
};

}  // namespace Tansy::Home
