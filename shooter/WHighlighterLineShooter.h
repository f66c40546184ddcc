#pragma once
// The aim line: a straight line in the loaded ball's colour from the shooter towards the pointer,
// ending at the first ball on the paths that the line meets. It sits on the shooter.

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

class WBall;

// Draws the aim line's two points as a band of the given width (world units).
class WAimLineRenderer : public engine::Component, public engine::WorldDrawable {
public:
    std::string sortingLayerName = "Balls";
    int sortingOrder = 50;
    std::array<engine::Vector3, 2> points{};
    engine::Color startColor = engine::Color::white();
    engine::Color endColor = engine::Color::white();
    float width = 0.04f;

    template <class V>
    void Fields(V& v) {
        v("sortingLayerName", sortingLayerName);
        v("sortingOrder", sortingOrder);
        v("width", width);
    }
    bool WantsUpdates() const override { return false; }
    void OnEnable() override { engine::RenderSystem::AddWorldDrawable(this); }
    void OnDisable() override { engine::RenderSystem::RemoveWorldDrawable(this); }
    engine::WorldSortKey SortKey() const override;
    void DrawWorld(const engine::Camera& camera) override;
};

class WHighlighterLineShooter : public engine::Component {
public:
    static constexpr float noHitLength = 500.0f;
    engine::Ref<engine::GameObject> line;
    engine::Ref<WAimLineRenderer> lineRenderer;

    template <class V>
    void Fields(V& v) {
        v("line", line);
    }

    void Start() override;
    void Update() override;
    void CheckAndSet();
    void SetOrderOver();
    void SetOrderUnder();
    void SetLineRenderer(engine::Vector3 end);
    // The length of the line from origin along the unit direction: the distance to the nearest ball
    // whose centre lies less than one ball radius from the ray, or noHitLength.
    static float AimLength(engine::Vector2 origin, engine::Vector2 direction);
    static float DistanceToLine(engine::Vector2 origin, engine::Vector2 direction, engine::Vector2 point);
    // Where the pointer is, in world units; false without a pointer or a camera.
    static bool PointerWorld(engine::Vector2& world);
};
