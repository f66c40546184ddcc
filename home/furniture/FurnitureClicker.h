#pragma once
// The click collider of a furniture piece: a polygon in its object's space on the object layer
// "FurnitureClicker". The long press probes these; the front-most piece under the finger wins.

#include <vector>

#include "engine/Engine.h"

class MapFurniture;

class FurnitureClicker : public engine::Component {
public:
    static constexpr int kLayer = 8;  // the object layer "FurnitureClicker"

    engine::Ref<MapFurniture> parent;
    std::vector<engine::Vector2> points;  // the collider's outline, in the object's space

    template <class V>
    void Fields(V& v) {
        v("parent", parent);
        v("points", points);
    }

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool OverlapPoint(engine::Vector2 world) const;
    // The front-most enabled clicker on the layer whose collider holds the world point, or null.
    static FurnitureClicker* Raycast(engine::Vector2 world);

private:
    static std::vector<engine::Ref<FurnitureClicker>>& All();
};
