#include "tools/dev_scenes/navigation/MoveBackAndForth.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"

void MoveBackAndForth::Start() {
    rb2d = GetComponent<PhysicsBody2D>();
    ChooseForce();
}

void MoveBackAndForth::ChooseForce() {
    // A point inside the unit circle, made a unit direction (drawn again in the rare case of the centre).
    engine::Vector2 d;
    float length = 0;
    do {
        d = {engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
        length = std::hypot(d.x, d.y);
    } while (length > 1 || length < 1e-4f);
    force = {d.x / length * MoveForce, d.y / length * MoveForce};
    timeToChangeForce = engine::Time::time + ChangeTime;
}

void MoveBackAndForth::Update() {
    if (engine::Time::time >= timeToChangeForce) ChooseForce();
    if (rb2d) rb2d->AddForce(force);
}
