/*
 * Start sets the expiry time and hooks the body's collision callback; from then on the clock in
 * Update or the first touch destroys the object.
 */
#include "tools/dev_scenes/physics/Bullet.h"

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"

void Bullet::Start() {
    timeToDie = engine::Time::time + Lifetime;
    // The body keeps the callback, so it captures a Ref that can be tested rather than the bare
    // pointer.
    engine::Ref<Bullet> self(this);
    if (auto* body = GetComponent<PhysicsBody2D>())
        body->onCollisionEnter = [self](PhysicsBody2D&) {
            if (self) self->OnCollisionEnter2D();
        };
}

void Bullet::Update() {
    if (engine::Time::time > timeToDie) engine::Destroy(gameObject());
}

void Bullet::OnCollisionEnter2D() {
    if (hit_) return;
    hit_ = true;
    if (ExplosionTemplate) {
        auto* effect = engine::Instantiate(ExplosionTemplate.Get());
        effect->SetActive(true);
        effect->transform()->SetPosition(transform()->position());
        engine::Destroy(effect, 0.5f);
    }
    engine::Destroy(gameObject());
}

