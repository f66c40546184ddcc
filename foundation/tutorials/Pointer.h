#pragma once
// The tutorial's arrow: it stands a little way off its target and points at it, nudging towards it.

#include "engine/Engine.h"

namespace engine {
class RectTransform;
}

namespace Tansy::Tutorials {

class Pointer : public engine::Component {
public:
    engine::Ref<engine::RectTransform> thisRect;
    // The arrow's picture, which nudges along the pointing axis.
    engine::Ref<engine::Transform> arrow;
    float nudgeDistance = 12;  // design pixels
    float nudgeSpeed = 5;      // radians per second

    template <class V>
    void Fields(V& v) {
        v("thisRect", thisRect);
        v("arrow", arrow);
        v("nudgeDistance", nudgeDistance);
        v("nudgeSpeed", nudgeSpeed);
    }

    void Update() override;
    // Places the pointer offset world units from objPos along direction, pointing back at objPos.
    void PointAt(engine::Vector2 objPos, engine::Vector2 direction, float offset);
    // Points at an object and keeps pointing at it while it moves (a popup still animating in).
    void Follow(engine::GameObject* target, engine::Vector2 direction, float offset);

private:
    float phase_ = 0;
    engine::Ref<engine::GameObject> target_;
    engine::Vector2 direction_{0, 1};
    float offset_ = 0;
    bool fixed_ = false;
    engine::Vector2 fixedAt_{0, 0};
};

}  // namespace Tansy::Tutorials
