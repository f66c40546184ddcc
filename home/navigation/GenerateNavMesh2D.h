#pragma once
// Builds the scene's navigation mesh from its surface's walkable ground and every obstacle feature.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshSurface.h"

class GenerateNavMesh2D : public engine::Component {
public:
    // Generator settings shown by the navigation demo; the builds read the surface's own.
    engine::Vector2 PlaneDimensions{100, 100};
    float AgentRadiusToVoxelMultiplier = 0.3f;
    engine::Vector3 boundsDimensions;
    engine::Vector3 boundsCentre;
    int TileSize = 256;
    int AreaNotWalkable = 1;
    engine::Ref<engine::NavMeshSurface> surf;

    std::vector<engine::NavMeshBuildSettings> buildSettings;
    std::vector<engine::Ref<engine::NavMeshSurface>> surfaces;
    std::vector<engine::NavMeshBuildSource> allSources;

    template <class V>
    void Fields(V& v) {
        v("PlaneDimensions", PlaneDimensions);
        v("AgentRadiusToVoxelMultiplier", AgentRadiusToVoxelMultiplier);
        v("boundsDimensions", boundsDimensions);
        v("boundsCentre", boundsCentre);
        v("TileSize", TileSize);
        v("AreaNotWalkable", AreaNotWalkable);
        v("surf", surf);
    }

    bool WantsUpdates() const override { return false; }

    // Rebuilds the surface's mesh from every obstacle feature on the scene's active objects; false when
    // no surface is set or the builder made nothing (the old mesh then stays).
    bool RebuildNavMesh();
    // Builds the surface once per agent type with that type's settings (the demo's); one type here.
    void InitializeNavMesh();
    // The feature serial the last rebuild saw.
    int builtSerial() const { return builtSerial_; }

private:
    int builtSerial_ = -1;
};
