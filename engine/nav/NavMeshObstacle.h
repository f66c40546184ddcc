#pragma once
// A carving obstacle: while it is enabled, its box or disc is cut out of the active navigation mesh
// (a tiled one; a one-tile mesh cannot be cut and ignores it; one that covers more tiles than the cache
// rebuilds for one obstacle is refused with a warning). It follows its object: when the object
// has moved by more than moveThreshold, turned or been rescaled, the old cut is filled in and a new one
// made, and when the active mesh changes it cuts the new one. Agents plan again around the cut.

#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace engine {

enum class NavMeshObstacleKind { Box, Disc };
ENGINE_ENUM_NAMES(NavMeshObstacleKind, Box, Disc)

class NavMeshObstacle : public Component {
public:
    NavMeshObstacleKind shape = NavMeshObstacleKind::Box;
    Vector2 size{1, 1};  // in the object's own units: the box's sides, or the disc's diameter in x
    Vector2 center;
    bool carving = true;
    float moveThreshold = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("shape", shape);
        v("size", size);
        v("center", center);
        v("carving", carving);
        v("moveThreshold", moveThreshold);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Before the agents, so a frame's paths see where the obstacle stands.
    int ExecutionOrder() const override { return -600; }

    // The footprint on the map where the object stands now.
    NavMeshObstacleShape WorldShape() const;
    // Whether it is cut out of the active mesh.
    bool carved() const;
    // Cuts again at once where the object stands (after a teleport, say).
    void Refresh();

private:
    void Carve();
    void Uncarve();
    bool Moved() const;

    std::weak_ptr<NavMeshData> mesh_;
    NavMeshData::ObstacleId id_ = 0;
    NavMeshObstacleShape carvedShape_;
    bool warned_ = false;
};

}  // namespace engine
