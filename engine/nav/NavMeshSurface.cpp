/*
 * Gathers build sources, turns them into a mesh and publishes it as the active one. BuildNavMesh
 * replaces data_ only after a successful build; OnEnable and OnDisable then switch that kept mesh
 * in and out without building again.
 */
#include "engine/nav/NavMeshSurface.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

Rect BoundsOf(const std::vector<NavMeshBuildSource>& sources) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& s : sources)
        for (const auto& poly : s.WorldPolygons())
            for (Vector2 p : poly) {
                // The first point seeds all four edges, so the origin is not drawn into the
                // bounds. Points (2, 1) and (5, 3) give {2, 1, 3, 2}; no points give an empty
                // rectangle.
                if (!any) x0 = x1 = p.x, y0 = y1 = p.y, any = true;
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void NavMeshSurface::OnEnable() {
    if (data_) NavMesh::SetActive(data_);
}

void NavMeshSurface::OnDisable() {
    // Another surface may have made its own mesh active since, and that one must stay.
    if (data_ && NavMesh::Active() == data_) NavMesh::SetActive(nullptr);
}

NavMeshBuildSettings NavMeshSurface::GetBuildSettings() const {
    // Settings the surface has no field for, such as agentClimb and maxEdgeError, keep their
    // defaults.
    NavMeshBuildSettings s;
    s.agentTypeID = agentTypeID;
    s.agentTypeName = agentTypeName;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.voxelSize = voxelSize;
    s.minRegionArea = minRegionArea;
    return s;
}

bool NavMeshSurface::BuildNavMesh(const std::vector<NavMeshBuildSource>& extraSources,
                                  const NavMeshBuildSettings* settings) {
    std::vector<NavMeshBuildSource> sources;
    std::vector<NavMeshSourceProvider*> providers;
    if (collectObjects == NavMeshCollectObjects::Children) {
        for (Component* c : GetComponentsInChildren<Component>())
            if (auto* p = dynamic_cast<NavMeshSourceProvider*>(c)) providers.push_back(p);
    } else {
        for (Component* c : FindObjectsOfType<Component>())
            if (auto* p = dynamic_cast<NavMeshSourceProvider*>(c)) providers.push_back(p);
    }
    for (auto* p : providers) p->CollectSources(sources);
    sources.insert(sources.end(), extraSources.begin(), extraSources.end());

    Rect bounds;
    if (collectObjects == NavMeshCollectObjects::Volume) {
        const Vector3 c = transform()->TransformPoint(center);
        const float w = std::fabs(size.x), h = std::fabs(size.y);
        bounds = {c.x - w / 2, c.y - h / 2, w, h};
    } else {
        bounds = BoundsOf(sources);
    }
    const NavMeshBuildSettings used = settings ? *settings : GetBuildSettings();
    std::string error;
    auto built = tileSize > 0 ? NavMeshData::BuildTiled(sources, used, bounds, tileSize, &error)
                              : NavMeshData::Build(sources, used, bounds, &error);
    // Stored even when the build failed, so lastSources shows what the latest attempt was given.
    lastSources_ = std::move(sources);
    if (!built) {
        Log::Warning("NavMeshSurface {}: no mesh was built ({}); the old one stays", name(), error);
        return false;
    }
    built->name = name();
    // Must be read before data_ is replaced. A disabled surface whose old mesh was still active
    // clears the active mesh instead of publishing the new one.
    const bool wasActive = data_ && NavMesh::Active() == data_;
    data_ = std::move(built);
    if (isActiveAndEnabled() || wasActive) NavMesh::SetActive(isActiveAndEnabled() ? data_ : nullptr);
    return true;
}

void NavMeshSurface::RemoveData() {
    if (data_ && NavMesh::Active() == data_) NavMesh::SetActive(nullptr);
    data_.reset();
}

}  // namespace engine
