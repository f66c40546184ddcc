#pragma once
// The physics test scene's 2D world on the XY plane: Box2D bodies stepped on the fixed tick, with the
// collisions a body was told to ignore filtered out and first touches reported after each step, when
// bodies may be destroyed. Only this developer scene uses rigid-body physics; the game's own colliders
// are the engine's shapes without bodies.

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class b2Body;
class b2World;
class PhysicsBody2D;

class PhysicsTestWorld : public engine::Component {
public:
    engine::Vector2 gravity{0, 0};

    template <class V>
    void Fields(V& v) {
        v("gravity", gravity);
    }

    // The world of the open scene, or nullptr.
    static PhysicsTestWorld* Current();

    PhysicsTestWorld();
    ~PhysicsTestWorld() override;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    bool WantsUpdates() const override { return true; }

    b2World* world() const { return world_.get(); }
    void IgnoreCollision(const PhysicsBody2D* a, const PhysicsBody2D* b);
    bool Ignores(const b2Body* a, const b2Body* b) const;
    void Forget(const b2Body* body);
    void Step(float seconds);
    // Called by the contact listener during a step.
    void QueueContact(PhysicsBody2D* a, PhysicsBody2D* b);

private:
    struct Callbacks;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Callbacks> callbacks_;
    std::set<std::pair<const b2Body*, const b2Body*>> ignored_;
    std::vector<std::pair<engine::Ref<PhysicsBody2D>, engine::Ref<PhysicsBody2D>>> contacts_;
    static inline engine::Ref<PhysicsTestWorld> current_;
};

// A rigid body with one circle (radius above 0) or box (size) shape, made in the current world on first
// use and following its object's transform.
class PhysicsBody2D : public engine::Component {
public:
    bool dynamic = true;
    float radius = 0;
    engine::Vector2 size{1, 1};
    float density = 1;
    float linearDamping = 0;
    // Keeps the body from turning (its object's turn is the one it was made with).
    bool fixedRotation = false;
    // Runs once per touch begun, with the other body.
    std::function<void(PhysicsBody2D& other)> onCollisionEnter;

    template <class V>
    void Fields(V& v) {
        v("dynamic", dynamic);
        v("radius", radius);
        v("size", size);
        v("density", density);
        v("linearDamping", linearDamping);
        v("fixedRotation", fixedRotation);
    }

    bool WantsUpdates() const override { return false; }
    void Start() override { body(); }
    void OnDestroy() override;
    void OnDisable() override;

    b2Body* body();
    // Makes the body again where its object stands, at its scale, at rest (a teleport).
    void ResetBody();
    void AddImpulse(engine::Vector2 impulse);
    void AddForce(engine::Vector2 force);
    engine::Vector2 velocity();
    // The body's place, written to the transform after each step.
    void SyncTransform();
    // The world went away with its bodies.
    void ForgetBody() { body_ = nullptr; }

private:
    b2Body* body_ = nullptr;
};
