/*
 * On a press of mouse button 1, with no UI object selected, turns the mouse position into a point
 * on z = 0 and fires a copy of the template towards it. The copy is placed at the rim, then told
 * to ignore the shooter, and only then pushed: its body is made where the transform stands at
 * first use, and the ignored pair has to exist before the next step.
 */
#include "tools/dev_scenes/physics/Shooter.h"

#include <cmath>

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tools/dev_scenes/physics/Bullet.h"
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"

void Shooter::Start() {
    shooterRb2d = GetComponent<PhysicsBody2D>();
    shooterCollider = shooterRb2d;
}

void Shooter::Update() {
    if (!engine::Input::GetMouseButtonDown(1)) return;
    auto* events = engine::EventSystem::current();
    if (events && events->currentSelectedGameObject()) return;
    auto* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector2 mouse = engine::Input::mousePosition();
    engine::Vector3 point = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    point.z = 0;
    FireAt(point);
}

Bullet* Shooter::FireAt(engine::Vector3 point) {
    if (!BulletTemplate) return nullptr;
    engine::Vector3 from = transform()->position();
    engine::Vector3 d{point.x - from.x, point.y - from.y, point.z - from.z};
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A click exactly on the shooter has length 0; the zero direction avoids the division and
    // leaves the bullet at the centre with no impulse.
    engine::Vector2 dir = length > 0 ? engine::Vector2{d.x / length, d.y / length} : engine::Vector2{0, 0};
    float rim = transform()->localScale.x * 0.5f;
    auto* go = engine::Instantiate(BulletTemplate.Get());
    go->SetActive(true);
    go->transform()->SetPosition({from.x + dir.x * rim, from.y + dir.y * rim, 0});
    auto* body = go->GetComponent<PhysicsBody2D>();
    if (auto* world = PhysicsTestWorld::Current(); world && body) world->IgnoreCollision(body, shooterCollider.Get());
    if (body) body->AddImpulse({dir.x * ShootWithForce, dir.y * ShootWithForce});
    return go->GetComponent<Bullet>();
}

