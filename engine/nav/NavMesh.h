#pragma once
// Navigation on a flat 2D map: a walkable mesh built at run time with Recast, path queries with Detour.
//
// The map's plane (x, y) is Recast's ground plane (x, 0, y). A build takes sources: walkable ones (area
// 0) are the ground the mesh may cover; non-walkable ones (area 1) are obstacles cut out of it, widened
// by the agent's radius so an agent's centre keeps that far from them. Sources are triangle meshes,
// boxes or spheres (a sphere is a disc on the map), each with a transform on the map plane.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

struct NavMeshBuildSource {
    enum class Shape { Mesh, Box, Sphere };
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;

    Shape shape = Shape::Box;
    // Translation, then rotation (degrees about the map's z), then scale.
    Vector3 position;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
    Vector3 size;  // Box: width and height on the map; Sphere: the diameter in x
    int area = kNotWalkable;
    // Mesh: vertices in the source's own space and three indices per triangle.
    std::vector<Vector2> vertices;
    std::vector<int> indices;

    Vector2 ToWorld(Vector2 local) const;
    // The source's outline on the map: a mesh's triangles, a box's four corners or a disc's polygon.
    std::vector<std::vector<Vector2>> WorldPolygons() const;
};

struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.2f;
    float agentHeight = 1.0f;
    float agentSlope = 45.f;
    float agentClimb = 0.1f;
    float minRegionArea = 0.02f;  // square units: smaller islands are dropped
    float voxelSize = 0.04f;      // the cell size on the map
    float maxEdgeError = 0.03f;   // how far a simplified edge may stray from the voxel border
};

// One built mesh. Immutable once built; the navigation system holds the active one.
class NavMeshData {
public:
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Builds over bounds (min, max on the map); null with the reason in error when nothing walkable
    // results or the input is unusable.
    static std::shared_ptr<NavMeshData> Build(const std::vector<NavMeshBuildSource>& sources,
                                              const NavMeshBuildSettings& settings, Rect bounds,
                                              std::string* error = nullptr);

    dtNavMesh* detour() const { return mesh_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int polygonCount() const { return polygons_; }
    std::string name;

private:
    NavMeshData() = default;
    dtNavMesh* mesh_ = nullptr;
    NavMeshBuildSettings settings_;
    int polygons_ = 0;
};

// The navigation system: the active mesh and queries over it (main thread only).
class NavMesh {
public:
    // Makes data the active mesh (null removes it); agents move on to the new mesh where they stand.
    static void SetActive(std::shared_ptr<NavMeshData> data);
    static const std::shared_ptr<NavMeshData>& Active();
    // Bumps whenever the active mesh changes.
    static int Version();

    // The corner points of the shortest path from start to end, both ends included. False when either
    // point is off the mesh (farther than maxSnap from it) or the end cannot be reached; a partial path
    // is not returned.
    static bool CalculatePath(Vector2 start, Vector2 end, std::vector<Vector2>& corners, float maxSnap = 0.5f);
    // The nearest point of the mesh within maxDistance.
    static bool SamplePosition(Vector2 point, float maxDistance, Vector2& hit);
    // Whether the point lies on the mesh (within a hair).
    static bool IsWalkable(Vector2 point);

    static dtNavMeshQuery* Query();
    static void Reset();
};

}  // namespace engine
