/*
 * Collects the obstacle features' shapes and passes them to the navigation surface, enabling their
 * colliders only for the length of a rebuild.
 */
#include "home/navigation/GenerateNavMesh2D.h"

#include "engine/core/Log.h"
#include "home/navigation/NavMeshStaticFeature.h"

bool GenerateNavMesh2D::RebuildNavMesh() {
    auto* surface = surf.Get();
    if (!surface) {
        engine::Log::Error("GenerateNavMesh2D {}: no navigation surface to build", name());
        return false;
    }
    const auto features = engine::FindObjectsOfType<NavMeshStaticFeature>();
    // An earlier rebuild left these colliders disabled, so they are enabled before any source is
    // generated.
    for (auto* f : features)
        if (auto* c = f->collider2D.Get()) c->SetEnabled(true);
    allSources.clear();
    for (auto* f : features)
        if (f->HasSupportedCollider()) allSources.push_back(f->GenerateBuildSource());
    const bool built = surface->BuildNavMesh(allSources);
    // The obstacle shapes take no part in physics or input once the mesh is made.
    for (auto* f : features)
        if (auto* c = f->collider2D.Get()) c->SetEnabled(false);
    // Records the feature change counter, so a caller can compare it with the current one to spot
    // later changes.
    builtSerial_ = NavMeshStaticFeature::ChangeSerial();
    return built;
}

void GenerateNavMesh2D::InitializeNavMesh() {
    auto* surface = surf.Get();
    if (!surface) return;
    buildSettings = {surface->GetBuildSettings()};
    surfaces.assign(buildSettings.size(), {});
    for (size_t i = 0; i < buildSettings.size(); ++i) {
        surface->agentTypeID = buildSettings[i].agentTypeID;
        // Old data is dropped first, and the build then gets an empty source list, so obstacle
        // features are not included here.
        surface->RemoveData();
        surface->BuildNavMesh({}, &buildSettings[i]);
        surfaces[i] = surface;
    }
}
