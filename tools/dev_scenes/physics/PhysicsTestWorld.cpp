/*
 * Steps a Box2D world on the fixed tick and copies the dynamic bodies' positions back to their
 * objects. Each b2Body carries its PhysicsBody2D in its user data, which is how contacts and the
 * sync loop get from Box2D back to components. Contacts found during a step are queued and
 * reported after it, because Box2D locks its world while stepping. Bodies are made on demand by
 * body(), and ignored pairs are kept by body pointer, so a pair must be dropped when either of its
 * bodies goes.
 */
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"

#include <box2d/box2d.h>

#include "engine/core/Time.h"

namespace {

PhysicsBody2D* Owner(const b2Body* body) {
    return reinterpret_cast<PhysicsBody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

}  // namespace

struct PhysicsTestWorld::Callbacks : b2ContactFilter, b2ContactListener {
    PhysicsTestWorld* world = nullptr;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Ignored pairs are refused first; the rest still go through Box2D's own category, mask
        // and group test.
        return !world->Ignores(a->GetBody(), b->GetBody()) && b2ContactFilter::ShouldCollide(a, b);
    }
    void BeginContact(b2Contact* contact) override {
        world->QueueContact(Owner(contact->GetFixtureA()->GetBody()), Owner(contact->GetFixtureB()->GetBody()));
    }
};

PhysicsTestWorld::PhysicsTestWorld() = default;
PhysicsTestWorld::~PhysicsTestWorld() = default;

PhysicsTestWorld* PhysicsTestWorld::Current() {
    if (!current_) current_ = engine::FindObjectOfType<PhysicsTestWorld>();
    return current_.Get();
}

void PhysicsTestWorld::Awake() {
    world_ = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
    callbacks_ = std::make_unique<Callbacks>();
    callbacks_->world = this;
    world_->SetContactFilter(callbacks_.get());
    world_->SetContactListener(callbacks_.get());
    current_ = this;
}

void PhysicsTestWorld::OnDestroy() {
    // Bodies go with the world; their components must not touch it afterwards.
    for (b2Body* b = world_ ? world_->GetBodyList() : nullptr; b; b = b->GetNext())
        if (auto* owner = Owner(b)) owner->ForgetBody();
    world_.reset();
    ignored_.clear();
    if (current_.Get() == this) current_.Reset();
}

void PhysicsTestWorld::IgnoreCollision(const PhysicsBody2D* a, const PhysicsBody2D* b) {
    if (!a || !b) return;
    // The pair is stored by body, so this makes any body that does not exist yet. minmax orders
    // the two pointers, and Ignores does the same, so the pair is found whichever way round Box2D
    // passes it.
    auto* ba = const_cast<PhysicsBody2D*>(a)->body();
    auto* bb = const_cast<PhysicsBody2D*>(b)->body();
    ignored_.insert(std::minmax<const b2Body*>(ba, bb));
}

bool PhysicsTestWorld::Ignores(const b2Body* a, const b2Body* b) const {
    return ignored_.count(std::minmax(a, b)) != 0;
}

void PhysicsTestWorld::Forget(const b2Body* body) {
    // A later body may be given the same address, and a pair left behind would then silence its
    // collisions.
    std::erase_if(ignored_, [body](const auto& pair) { return pair.first == body || pair.second == body; });
}

void PhysicsTestWorld::QueueContact(PhysicsBody2D* a, PhysicsBody2D* b) { contacts_.emplace_back(a, b); }

void PhysicsTestWorld::FixedUpdate() { Step(engine::Time::fixedDeltaTime); }

void PhysicsTestWorld::Step(float seconds) {
    if (!world_) return;
    world_->Step(seconds, 8, 3);
    // Positions are written before the callbacks run, so a callback reads where this step left the
    // bodies.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (auto* owner = Owner(b)) owner->SyncTransform();
    // The queue is moved out first, so the callbacks cannot change the list being walked. Both
    // refs are tested again before the second call, because the first one may have destroyed a
    // body.
    auto touches = std::move(contacts_);
    contacts_.clear();
    for (auto& [a, b] : touches) {
        if (a && b && a->onCollisionEnter) a->onCollisionEnter(*b);
        if (a && b && b->onCollisionEnter) b->onCollisionEnter(*a);
    }
}

b2Body* PhysicsBody2D::body() {
    if (body_) return body_;
    auto* world = PhysicsTestWorld::Current();
    // Without a ready world nothing is stored, so a later call tries again.
    if (!world || !world->world()) return nullptr;
    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    engine::Vector3 p = transform()->position();
    def.position.Set(p.x, p.y);
    def.linearDamping = linearDamping;
    def.angle = transform()->rotation() * engine::Mathf::Deg2Rad;
    def.fixedRotation = fixedRotation;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world->world()->CreateBody(&def);
    const engine::Vector3 scale = transform()->lossyScale();
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    fixture.density = density;
    if (radius > 0) {
        // A circle cannot be stretched, so it takes the larger axis scale: radius 0.5 at scale (2,
        // 3) gives 1.5.
        circle.m_radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
        fixture.shape = &circle;
    } else {
        // SetAsBox takes half extents: size (1, 1) at scale (4, 2) gives 2 by 1.
        box.SetAsBox(size.x * 0.5f * std::abs(scale.x), size.y * 0.5f * std::abs(scale.y));
        fixture.shape = &box;
    }
    body_->CreateFixture(&fixture);
    return body_;
}

void PhysicsBody2D::ResetBody() {
    // Dropping the old body also forgets its ignored pairs; they must be set again for the new
    // one.
    OnDisable();
    if (isActiveAndEnabled()) body();
}

void PhysicsBody2D::AddImpulse(engine::Vector2 impulse) {
    if (auto* b = body()) b->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void PhysicsBody2D::AddForce(engine::Vector2 force) {
    if (auto* b = body()) b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

engine::Vector2 PhysicsBody2D::velocity() {
    auto* b = body();
    return b ? engine::Vector2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : engine::Vector2{};
}

void PhysicsBody2D::SyncTransform() {
    if (!body_ || !dynamic) return;
    engine::Vector3 p = transform()->position();
    // Only x and y come from the body; z stays the object's own.
    transform()->SetPosition({body_->GetPosition().x, body_->GetPosition().y, p.z});
}

void PhysicsBody2D::OnDisable() {
    if (!body_) return;
    if (auto* world = PhysicsTestWorld::Current(); world && world->world()) {
        world->Forget(body_);
        world->world()->DestroyBody(body_);
    }
    body_ = nullptr;
}

void PhysicsBody2D::OnDestroy() { OnDisable(); }
