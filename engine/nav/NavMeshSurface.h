#pragma once
// The scene's navigation surface: builds a mesh from the walkable ground it collects and any extra
// sources a caller hands it, and makes it the active mesh while the surface is active and enabled.
//
// Its own sources come from the NavMeshSourceProvider components it collects: those under its object
// (Children), in the whole scene (All), or in the whole scene but inside its box (Volume; the box also
// bounds the build). With Children or All the bounds are the sources' own.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"

namespace engine {

// A component that offers build sources to a surface (a walkable ground, an obstacle).
class NavMeshSourceProvider {
public:
    virtual ~NavMeshSourceProvider() = default;
    virtual void CollectSources(std::vector<NavMeshBuildSource>& out) const = 0;
};

enum class NavMeshCollectObjects { All, Volume, Children };
ENGINE_ENUM_NAMES(NavMeshCollectObjects, All, Volume, Children)

class NavMeshSurface : public Component {
public:
    NavMeshCollectObjects collectObjects = NavMeshCollectObjects::Children;
    Vector3 size{10, 10, 0};
    Vector3 center;
    int agentTypeID = 0;
    std::string agentTypeName = "Default";
    float agentRadius = 0.2f;
    float agentHeight = 1.f;
    float voxelSize = 0.04f;
    float minRegionArea = 0.02f;
    // Voxels a tile side for a tiled mesh, which carving obstacles can cut; 0 builds one tile.
    int tileSize = 0;

    template <class V>
    void Fields(V& v) {
        v("collectObjects", collectObjects);
        v("size", size);
        v("center", center);
        v("agentTypeID", agentTypeID);
        v("agentTypeName", agentTypeName);
        v("agentRadius", agentRadius);
        v("agentHeight", agentHeight);
        v("voxelSize", voxelSize);
        v("minRegionArea", minRegionArea);
        v("tileSize", tileSize);
    }

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // The surface's own build settings.
    NavMeshBuildSettings GetBuildSettings() const;
    // Builds from the collected sources plus extra ones, with settings when given (else the surface's).
    // Keeps the old mesh and answers false when nothing walkable results.
    bool BuildNavMesh(const std::vector<NavMeshBuildSource>& extraSources = {},
                      const NavMeshBuildSettings* settings = nullptr);
    void RemoveData();
    const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }
    const std::vector<NavMeshBuildSource>& lastSources() const { return lastSources_; }

private:
    std::shared_ptr<NavMeshData> data_;
    std::vector<NavMeshBuildSource> lastSources_;
};

}  // namespace engine
