#pragma once
// What the one-tile and the tiled builds share: the ground's rasterisation and the built obstacles'
// marking, in Recast's terms. Internal to engine/nav.

#include <vector>

#include "engine/nav/NavMesh.h"

class rcContext;
struct rcHeightfield;
struct rcCompactHeightfield;

namespace engine::navdetail {

constexpr float kCellHeight = 0.05f;
constexpr unsigned short kWalkFlag = 1;

// Every walkable source's triangles into the height field; the count rasterised, or -1 on failure.
int RasteriseWalkable(rcContext& ctx, rcHeightfield& hf, const std::vector<NavMeshBuildSource>& sources,
                      int walkableClimb);
// Every other source marked as not walkable. Called before the erosion, so the agent's radius widens
// the obstacles as it narrows the edges.
void MarkObstacles(rcContext& ctx, rcCompactHeightfield& chf, const std::vector<NavMeshBuildSource>& sources);

struct VoxelSizes {
    int walkableHeight, walkableClimb, walkableRadius;
};
VoxelSizes ToVoxels(const NavMeshBuildSettings& settings);

}  // namespace engine::navdetail
