#pragma once
// Pushes the rigid body on this object with a steady force in a random direction, turning to a new
// random direction every ChangeTime seconds (the navigation demo's wandering carving obstacles).

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class PhysicsBody2D;

class MoveBackAndForth : public engine::Component {
public:
    engine::Ref<PhysicsBody2D> rb2d;
    float MoveForce = 1;
    float ChangeTime = 5;
    float timeToChangeForce = 0;
    engine::Vector2 force;

    template <class V>
    void Fields(V& v) {
        v("MoveForce", MoveForce);
        v("ChangeTime", ChangeTime);
    }

    void Start() override;
    void Update() override;
    void ChooseForce();
};
