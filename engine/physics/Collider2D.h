#pragma once
// 2D collider shapes on the map plane: boxes, circles and polygons with an offset from their object.
// They answer point and overlap queries (Physics2D) and carry the trigger flag; there is no rigid-body
// simulation. An enabled collider on an active object takes part in the queries.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Collider2D : public Component {
public:
    Vector2 offset;
    bool isTrigger = false;

    template <class V>
    void Fields(V& v) {
        v("offset", offset);
        v("isTrigger", isTrigger);
    }

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // The shape as world-space polygons (a circle as a 24-gon).
    virtual std::vector<Vector2> WorldOutline() const = 0;
    virtual bool OverlapPoint(Vector2 world) const;
    Rect bounds() const;

    // Every enabled collider on an active object, in the order they were enabled.
    static const std::vector<Collider2D*>& All();
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("size", size);
    }
    std::vector<Vector2> WorldOutline() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("radius", radius);
    }
    std::vector<Vector2> WorldOutline() const override;
    bool OverlapPoint(Vector2 world) const override;
    // The centre and radius in world space (the radius scaled by the larger of the object's scales).
    Vector2 WorldCentre() const;
    float WorldRadius() const;
};

class PolygonCollider2D : public Collider2D {
public:
    // The first path; further paths are kept but only the first takes part in queries.
    std::vector<Vector2> points;
    std::vector<std::vector<Vector2>> extraPaths;

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("points", points);
        v("extraPaths", extraPaths);
    }
    int pathCount() const { return points.empty() ? 0 : 1 + static_cast<int>(extraPaths.size()); }
    std::vector<Vector2> WorldOutline() const override;
};

class Physics2D {
public:
    // The colliders containing the point (edges count), in enabling order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // Whether two colliders' shapes touch or overlap.
    static bool Overlaps(const Collider2D& a, const Collider2D& b);
    // The colliders overlapping c (c itself left out).
    static std::vector<Collider2D*> OverlapColliderAll(const Collider2D& c);
};

}  // namespace engine
