/*
 * Describes one 2D collider to the mesh builder as an area that cannot be walked on. Waking finds
 * the collider's kind and triangulates a polygon once; GenerateBuildSource then reads the
 * transform anew at each call. A counter shared by all features moves on with every enabling or
 * disabling.
 */
#include "home/navigation/NavMeshStaticFeature.h"

#include "engine/core/Log.h"
#include "home/navigation/Triangulator.h"

using engine::NavMeshBuildSource;

void NavMeshStaticFeature::Awake() {
    auto* c = GetComponent<engine::Collider2D>();
    if (!c) {
        engine::Log::Error("Must have a collider2D attached.");
        return;
    }
    collider2D = c;
    // At most one of the three casts succeeds, and GenerateBuildSource picks the shape by the one
    // that is set.
    polygonCollider2D = dynamic_cast<engine::PolygonCollider2D*>(c);
    circleCollider2D = dynamic_cast<engine::CircleCollider2D*>(c);
    boxCollider2D = dynamic_cast<engine::BoxCollider2D*>(c);
    if (!polygonCollider2D && !circleCollider2D && !boxCollider2D) {
        engine::Log::Error("{}: the collider must be a PolygonCollider2D, a BoxCollider2D or a CircleCollider2D.",
                           name());
        return;
    }
    supported_ = true;
    if (auto* poly = polygonCollider2D.Get()) {
        generatedStaticFeatureMesh.vertices = poly->points;
        generatedStaticFeatureMesh.triangles = Triangulator::Triangulate(poly->points);
    }
}

void NavMeshStaticFeature::OnEnable() { ++changeSerial_; }
void NavMeshStaticFeature::OnDisable() { ++changeSerial_; }

NavMeshBuildSource NavMeshStaticFeature::GenerateBuildSource() const {
    NavMeshBuildSource s;
    s.area = NavMeshBuildSource::kNotWalkable;
    const engine::Collider2D* c = collider2D.Get();
    // Without a supported, living collider the source carries just its area, with no shape chosen
    // here.
    if (!supported_ || !c) return s;
    const engine::Transform* t = c->transform();
    // The offset goes through the transform, so the object's rotation and scale apply to it too.
    s.position = t->TransformPoint(engine::Vector3(c->offset.x, c->offset.y, 0));
    s.rotation = t->rotation();
    s.scale = t->lossyScale();
    if (polygonCollider2D) {
        s.shape = NavMeshBuildSource::Shape::Mesh;
        s.vertices = generatedStaticFeatureMesh.vertices;
        s.indices = generatedStaticFeatureMesh.triangles;
    } else if (const auto* box = boxCollider2D.Get()) {
        s.shape = NavMeshBuildSource::Shape::Box;
        s.size = {box->size.x, box->size.y, 0};
    } else if (const auto* circle = circleCollider2D.Get()) {
        s.shape = NavMeshBuildSource::Shape::Sphere;
        // The size is the diameter: a radius of 0.5 gives 1 along each axis.
        s.size = {2 * circle->radius, 2 * circle->radius, 2 * circle->radius};
    }
    return s;
}
