/*
 * Pushes a physics body along a navigation path by force. Update refreshes the path on a timer,
 * while FixedUpdate discards corners already reached and pushes towards the next one. Both share
 * PathPoints, where fewer than two points means there is nowhere to go.
 */
#include "tools/dev_scenes/navigation/CustomAgent.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "tools/dev_scenes/physics/PhysicsTestWorld.h"

namespace {

engine::Vector2 Here(const engine::Component& c) {
    auto p = c.transform()->position();
    return {p.x, p.y};
}

}  // namespace

void CustomAgent::Start() {
    rb2d = GetComponent<PhysicsBody2D>();
    repathTime = engine::Time::time + RepathDelaySeconds;
}

void CustomAgent::SetDestination(engine::Vector2 to) {
    destination = to;
    CalculatePath();
}

void CustomAgent::CalculatePath() {
    std::vector<engine::Vector2> corners;
    PathPoints.clear();
    // When no path is found the list stays empty, which ends both the pushing and the timed
    // refresh until SetDestination is called again.
    if (engine::NavMesh::CalculatePath(Here(*this), destination, corners, AgentTypeRadius * 2)) PathPoints = corners;
}

void CustomAgent::Update() {
    if (PathPoints.size() >= 2 && engine::Time::time >= repathTime) {
        CalculatePath();
        repathTime = engine::Time::time + RepathDelaySeconds;
    }
}

void CustomAgent::FixedUpdate() {
    if (PathPoints.empty()) return;
    const engine::Vector2 here = Here(*this);
    PathPoints[0] = here;
    for (size_t i = 1; i < PathPoints.size();) {
        // Index 1 is the next corner each time, because erasing shifts the rest down; i never
        // needs to advance.
        engine::Vector2 d{PathPoints[1].x - here.x, PathPoints[1].y - here.y};
        if (std::hypot(d.x, d.y) >= DistanceToClearPoint) break;
        PathPoints.erase(PathPoints.begin() + 1);
    }
    if (PathPoints.size() < 2 || !rb2d) return;
    engine::Vector2 d{PathPoints[1].x - here.x, PathPoints[1].y - here.y};
    float length = std::hypot(d.x, d.y);
    // The offset is made a unit direction, so the push is MoveForce at any distance: (3, 4) has
    // length 5 and gives (0.6, 0.8) times MoveForce.
    if (length > 0) rb2d->AddForce({d.x / length * MoveForce, d.y / length * MoveForce});
}
