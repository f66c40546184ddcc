#pragma once
// The walkable ground of a navigation surface: one outline on the map plane (in its object's space),
// cut into triangles for the builder.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"

class NavMeshWalkableArea : public engine::Component, public engine::NavMeshSourceProvider {
public:
    std::vector<engine::Vector2> points;

    template <class V>
    void Fields(V& v) {
        v("points", points);
    }
    bool WantsUpdates() const override { return false; }
    void CollectSources(std::vector<engine::NavMeshBuildSource>& out) const override;
};
