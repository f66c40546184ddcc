/*
 * Adds the ground outline to the builder's sources as one walkable mesh, triangulated afresh at
 * each call; a disabled area or one with fewer than three points adds nothing.
 */
#include "home/navigation/NavMeshWalkableArea.h"

#include "home/navigation/Triangulator.h"

void NavMeshWalkableArea::CollectSources(std::vector<engine::NavMeshBuildSource>& out) const {
    if (!isActiveAndEnabled() || points.size() < 3) return;
    engine::NavMeshBuildSource s;
    s.shape = engine::NavMeshBuildSource::Shape::Mesh;
    s.area = engine::NavMeshBuildSource::kWalkable;
    s.position = transform()->position();
    s.rotation = transform()->rotation();
    s.scale = transform()->lossyScale();
    s.vertices = points;
    s.indices = Triangulator::Triangulate(points);
    out.push_back(std::move(s));
}
