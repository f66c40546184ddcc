#pragma once
// A click of the primary mouse button on the plane sends the agent on this object there: the engine's
// path-following agent when the object has one, otherwise the pushed one.

#include "engine/core/GameObject.h"

class CustomAgent;
namespace engine {
class NavMeshAgent;
}

class ClickToMoveXYPlane : public engine::Component {
public:
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<CustomAgent> customAgent;
    void Start() override;
    void Update() override;
};
