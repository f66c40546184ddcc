/*
 * Compares the serial the mesh was built at with the features' change serial, so several changes
 * in one frame cost one rebuild.
 */
#include "home/navigation/MapNavMeshController.h"

#include "home/navigation/NavMeshStaticFeature.h"

void MapNavMeshController::Start() {
    generator = GetComponent<GenerateNavMesh2D>();
    if (auto* g = generator.Get()) g->RebuildNavMesh();
}

void MapNavMeshController::LateUpdate() {
    auto* g = generator.Get();
    if (g && g->builtSerial() != NavMeshStaticFeature::ChangeSerial()) g->RebuildNavMesh();
}
