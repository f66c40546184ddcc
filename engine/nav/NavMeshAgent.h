#pragma once
// A path-following agent on the active navigation mesh (DetourCrowd). The crowd steps once per frame,
// before the first agent's Update reads it; the agent then moves its object on the map plane, keeping
// the object's z. Switching the agent off takes it out of the crowd; switching it on puts it back where
// its object stands (the usual way to teleport one). When the active mesh changes, every agent moves
// on to the new one and asks for its destination again.

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"

class dtCrowd;

namespace engine {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8.f;
    float radius = 0.2f;
    float height = 1.f;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("acceleration", acceleration);
        v("radius", radius);
        v("height", height);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Before the game's scripts, so they read this frame's position and velocity.
    int ExecutionOrder() const override { return -500; }

    // Starts a path to the point (snapped onto the mesh); false when the agent is off the mesh or the
    // point is nowhere near it.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Where the agent is headed: the asked-for point snapped onto the mesh.
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasTarget_; }
    // Still waiting for the crowd to plan the path asked for.
    bool pathPending() const;
    // Along the path still to walk; 0 without a destination, infinity while unknown.
    float remainingDistance() const;
    Vector3 velocity() const;
    bool isOnNavMesh() const { return index_ >= 0; }
    // The agent's position followed by the corners it steers by (the next few of its path).
    std::vector<Vector2> PathCorners() const;

    // The whole crowd: called by the navigation mesh when the active mesh changes, and by tests.
    static void OnActiveMeshChanged();
    static dtCrowd* Crowd();
    static void StepCrowd(float deltaTime);

private:
    void Join();
    void Leave();
    void RequestTarget();

    int index_ = -1;
    bool hasTarget_ = false;
    Vector3 destination_;
    Vector2 snappedTarget_;
};

}  // namespace engine
