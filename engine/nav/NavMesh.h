#pragma once
// Navigation on a flat 2D map: a walkable mesh built at run time with Recast, path queries with Detour.
//
// The map's plane (x, y) is Recast's ground plane (x, 0, y). A build takes sources: walkable ones (area
// 0) are the ground the mesh may cover; non-walkable ones (area 1) are obstacles cut out of it, widened
// by the agent's radius so an agent's centre keeps that far from them. Sources are triangle meshes,
// boxes or spheres (a sphere is a disc on the map), each with a transform on the map plane.
//
// A mesh is built either as one tile (the map's) or in square tiles kept in a tile cache; a tiled mesh
// also takes carving obstacles at run time, which cut holes into the tiles they touch without a
// rebuild of the whole mesh.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;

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
    std::string agentTypeName = "Default";
    float agentRadius = 0.2f;
    float agentHeight = 1.0f;
    float agentSlope = 45.f;
    float agentClimb = 0.1f;
    float minRegionArea = 0.02f;  // square units: smaller islands are dropped
    float voxelSize = 0.04f;      // the cell size on the map
    float maxEdgeError = 0.03f;   // how far a simplified edge may stray from the voxel border
};

// A carving obstacle's footprint on the map: a box (size = width and height, rotated by rotation
// degrees about z) or a disc (size.x = its diameter).
struct NavMeshObstacleShape {
    enum class Kind { Box, Disc };
    Kind kind = Kind::Box;
    Vector2 centre;
    Vector2 size{1, 1};
    float rotation = 0;
};

// One built mesh; the navigation system holds the active one. A one-tile mesh never changes once built;
// a tiled mesh changes where carving obstacles are added, moved or removed.
class NavMeshData {
public:
    using ObstacleId = unsigned int;  // 0 is no obstacle
    static constexpr int kMaxObstacles = 256;
    // A tile's side is stored in a byte by the tile cache.
    static constexpr int kMaxTileSize = 255;
    static constexpr int kMinTileSize = 8;

    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // Builds over bounds (min, max on the map); null with the reason in error when nothing walkable
    // results or the input is unusable.
    static std::shared_ptr<NavMeshData> Build(const std::vector<NavMeshBuildSource>& sources,
                                              const NavMeshBuildSettings& settings, Rect bounds,
                                              std::string* error = nullptr);
    // The same in square tiles of tileSize voxels a side (clamped to kMinTileSize..kMaxTileSize), kept
    // in a tile cache so carving obstacles can cut it while it runs.
    static std::shared_ptr<NavMeshData> BuildTiled(const std::vector<NavMeshBuildSource>& sources,
                                                   const NavMeshBuildSettings& settings, Rect bounds, int tileSize,
                                                   std::string* error = nullptr);

    dtNavMesh* detour() const { return mesh_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int polygonCount() const;
    std::string name;

    bool tiled() const { return cache_ != nullptr; }
    // Voxels a tile side (0 for a one-tile mesh) and the tiles across and down.
    int tileSize() const { return tileSize_; }
    int tilesX() const { return tilesX_; }
    int tilesY() const { return tilesY_; }

    // Carving obstacles (tiled meshes only). The footprint is widened by the agent radius, as the built
    // obstacles are, so an agent's centre keeps that far from it. A change reaches the mesh when the
    // tiles it touches are rebuilt by UpdateObstacles; the navigation system does that before any query
    // or crowd step. 0, with the reason in error, when the mesh is not tiled, holds kMaxObstacles
    // already, or the obstacle would cover more tiles than the cache rebuilds for one obstacle (eight).
    ObstacleId AddObstacle(const NavMeshObstacleShape& shape, std::string* error = nullptr);
    // False for an id this mesh does not hold.
    bool RemoveObstacle(ObstacleId id);
    // Rebuilds every tile that obstacle changes touched; answers whether anything changed.
    bool UpdateObstacles();
    bool obstaclesPending() const;
    int obstacleCount() const;

    struct TileCache;
    struct TileCacheDeleter {
        void operator()(TileCache* cache) const;
    };

private:
    NavMeshData() = default;
    dtNavMesh* mesh_ = nullptr;
    NavMeshBuildSettings settings_;
    int polygons_ = 0;
    std::unique_ptr<TileCache, TileCacheDeleter> cache_;
    int tileSize_ = 0, tilesX_ = 1, tilesY_ = 1;
};

// The navigation system: the active mesh and queries over it (main thread only).
class NavMesh {
public:
    // Makes data the active mesh (null removes it); agents move on to the new mesh where they stand.
    static void SetActive(std::shared_ptr<NavMeshData> data);
    static const std::shared_ptr<NavMeshData>& Active();
    // Bumps whenever the active mesh changes, or carving obstacles change its tiles.
    static int Version();
    // The walkable polygons of the active mesh, each as its corners on the map (to draw it).
    static std::vector<std::vector<Vector2>> PolygonOutlines();

    // The corner points of the shortest path from start to end, both ends included. False when either
    // point is off the mesh (farther than maxSnap from it) or the end cannot be reached; a partial path
    // is not returned.
    static bool CalculatePath(Vector2 start, Vector2 end, std::vector<Vector2>& corners, float maxSnap = 0.5f);
    // The nearest point of the mesh within maxDistance.
    static bool SamplePosition(Vector2 point, float maxDistance, Vector2& hit);
    // Whether the point lies on the mesh (within a hair).
    static bool IsWalkable(Vector2 point);
    // Brings the active mesh up to date with its carving obstacles (the queries above and the crowd
    // call it first); answers whether the mesh changed.
    static bool UpdateObstacles();

    static dtNavMeshQuery* Query();
    static void Reset();
};

}  // namespace engine
