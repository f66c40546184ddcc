#pragma once
// The physics test scene's shooter: the secondary mouse button fires a bullet from the shooter's rim
// towards the clicked point, with an impulse; the bullet never collides with the shooter that fired it.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Bullet;
class PhysicsBody2D;

class Shooter : public engine::Component {
public:
    engine::Ref<engine::GameObject> BulletTemplate;
    float ShootWithForce = 1;
    engine::Ref<PhysicsBody2D> shooterRb2d;
    engine::Ref<PhysicsBody2D> shooterCollider;

    template <class V>
    void Fields(V& v) {
        v("BulletTemplate", BulletTemplate);
        v("ShootWithForce", ShootWithForce);
    }

    void Start() override;
    void Update() override;
    // Fires towards a point of the plane z = 0; the new bullet, or nullptr without a template.
    Bullet* FireAt(engine::Vector3 point);
};
