#pragma once
// A bullet of the physics test scene: it expires after its lifetime, and at its first touch of another
// body it bursts into a short-lived effect and goes.

#include "engine/core/GameObject.h"

class Bullet : public engine::Component {
public:
    float Lifetime = 3;
    engine::Ref<engine::GameObject> ExplosionTemplate;
    float timeToDie = 0;

    template <class V>
    void Fields(V& v) {
        v("Lifetime", Lifetime);
        v("ExplosionTemplate", ExplosionTemplate);
    }

    void Start() override;
    void Update() override;
    // Bursts and goes; the second and later touches of the same frame do nothing.
    void OnCollisionEnter2D();

private:
    bool hit_ = false;
};
