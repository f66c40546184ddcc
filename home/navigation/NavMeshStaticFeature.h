#pragma once
// Marks its object's 2D collider (polygon, box or circle) as an obstacle of the navigation mesh. The
// collider serves only the build: the rebuild switches it on, reads it and switches it off again.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider2D.h"

class NavMeshStaticFeature : public engine::Component {
public:
    int AreaNotWalkable = engine::NavMeshBuildSource::kNotWalkable;

    engine::Ref<engine::Collider2D> collider2D;
    engine::Ref<engine::PolygonCollider2D> polygonCollider2D;
    engine::Ref<engine::CircleCollider2D> circleCollider2D;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    // The triangulated polygon (first path only), made once when the feature wakes.
    struct Mesh {
        std::vector<engine::Vector2> vertices;
        std::vector<int> triangles;
    } generatedStaticFeatureMesh;

    template <class V>
    void Fields(V& v) {
        v("AreaNotWalkable", AreaNotWalkable);
    }

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether wake found a collider the build understands.
    bool HasSupportedCollider() const { return supported_; }
    engine::NavMeshBuildSource GenerateBuildSource() const;

    // Bumps whenever a feature appears, goes or is switched, so a standing mesh knows it is stale.
    static int ChangeSerial() { return changeSerial_; }

private:
    bool supported_ = false;
    static inline int changeSerial_ = 0;
};
