#pragma once
// Draws the path of the agent on this object as a line, while it has one.

#include "engine/core/GameObject.h"

namespace engine {
class LineRenderer;
class NavMeshAgent;
}
class CustomAgent;

class AgentPathVisualiser : public engine::Component {
public:
    engine::Ref<CustomAgent> customAgent;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::LineRenderer> visualisationLine;

    template <class V>
    void Fields(V& v) {
        v("visualisationLine", visualisationLine);
    }
    void Start() override;
    void LateUpdate() override;
};
