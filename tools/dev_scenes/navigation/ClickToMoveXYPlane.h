#pragma once
// A click of the primary mouse button on the plane sends the agent on this object there.

#include "engine/core/GameObject.h"

class CustomAgent;

class ClickToMoveXYPlane : public engine::Component {
public:
    engine::Ref<CustomAgent> customAgent;
    void Start() override;
    void Update() override;
};
