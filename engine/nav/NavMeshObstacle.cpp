/*
 * Cuts a component's footprint into the active mesh and keeps the cut in step with the object.
 * Carve records the mesh and shape it tried, Update compares them with the present ones, and
 * Refresh undoes the old cut before making the next. An id_ of 0 means nothing is cut.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

NavMeshObstacleShape NavMeshObstacle::WorldShape() const {
    NavMeshObstacleShape s;
    s.kind = shape == NavMeshObstacleKind::Disc ? NavMeshObstacleShape::Kind::Disc : NavMeshObstacleShape::Kind::Box;
    const Vector3 c = transform()->TransformPoint({center.x, center.y, 0});
    s.centre = {c.x, c.y};
    const Vector3 scale = transform()->lossyScale();
    if (s.kind == NavMeshObstacleShape::Kind::Disc) {
        // A disc stays round under uneven scale by taking the larger factor: size.x 2 at scale (1,
        // -3) gives diameter 6.
        const float d = size.x * std::max(std::fabs(scale.x), std::fabs(scale.y));
        s.size = {d, d};
    } else {
        s.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    }
    s.rotation = transform()->rotation();
    return s;
}

bool NavMeshObstacle::carved() const {
    auto mesh = mesh_.lock();
    return id_ != 0 && mesh && mesh == NavMesh::Active();
}

void NavMeshObstacle::Carve() {
    const auto& active = NavMesh::Active();
    // Recorded before the attempt, so a refused cut is not tried again each frame, only after a
    // move or a mesh change.
    carvedShape_ = WorldShape();
    mesh_ = active;
    if (!carving || !active || !active->tiled()) return;
    std::string error;
    id_ = active->AddObstacle(carvedShape_, &error);
    if (!id_ && !warned_) {
        Log::Warning("NavMeshObstacle {}: not cut into the mesh ({})", name(), error);
        warned_ = true;
    }
}

void NavMeshObstacle::Uncarve() {
    if (auto mesh = mesh_.lock(); mesh && id_) mesh->RemoveObstacle(id_);
    mesh_.reset();
    id_ = 0;
}

void NavMeshObstacle::Refresh() {
    Uncarve();
    Carve();
}

void NavMeshObstacle::OnEnable() { Carve(); }

void NavMeshObstacle::OnDisable() { Uncarve(); }

bool NavMeshObstacle::Moved() const {
    const NavMeshObstacleShape now = WorldShape();
    // Measured from the last attempt, not the last frame, so slow drift adds up until it passes
    // the threshold.
    const float dx = now.centre.x - carvedShape_.centre.x, dy = now.centre.y - carvedShape_.centre.y;
    return dx * dx + dy * dy > moveThreshold * moveThreshold || now.rotation != carvedShape_.rotation ||
           now.size.x != carvedShape_.size.x || now.size.y != carvedShape_.size.y;
}

void NavMeshObstacle::Update() {
    if (!carving) {
        if (id_ || !mesh_.expired()) Uncarve();
        return;
    }
    // Already tried on this mesh where the object stands now.
    if (mesh_.lock() == NavMesh::Active() && !Moved()) return;
    Refresh();
}

}  // namespace engine
