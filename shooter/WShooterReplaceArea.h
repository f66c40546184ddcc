#pragma once
// One shooter spot of the level: tapping it moves the shooter there. The spot where the shooter
// stands is inactive.

#include "engine/core/GameObject.h"

class WShooterReplaceArea : public engine::Component {
public:
    // How near to its centre a tap counts, world units.
    static constexpr float tapRadius = 0.45f;
    bool isActive = false;

    template <class V>
    void Fields(V& v) {
        v("isActive", isActive);
    }

    void Update() override;
    void MouseUp();
    // Whether a world point lies on the spot.
    bool Contains(engine::Vector2 world) const;
};
