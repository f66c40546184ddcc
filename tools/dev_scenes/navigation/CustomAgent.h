#pragma once
// An agent of the navigation demo that is a rigid body pushed along the corners of a path it asks the
// navigation mesh for, refreshed every half second while it has somewhere to go.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class PhysicsBody2D;

class CustomAgent : public engine::Component {
public:
    int AgentTypeID = 0;
    float AgentTypeRadius = 0.5f;
    engine::Vector2 destination;
    // The agent's own position followed by the corners still ahead.
    std::vector<engine::Vector2> PathPoints;
    float DistanceToClearPoint = 1;
    engine::Ref<PhysicsBody2D> rb2d;
    float MoveForce = 1;
    float RepathDelaySeconds = 0.5f;
    float repathTime = 0;

    template <class V>
    void Fields(V& v) {
        v("AgentTypeID", AgentTypeID);
        v("AgentTypeRadius", AgentTypeRadius);
        v("DistanceToClearPoint", DistanceToClearPoint);
        v("MoveForce", MoveForce);
        v("RepathDelaySeconds", RepathDelaySeconds);
    }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetDestination(engine::Vector2 to);
    void CalculatePath();
};
