#include "tools/dev_scenes/navigation/AgentPathVisualiser.h"

#include "engine/render/LineRenderer.h"
#include "tools/dev_scenes/navigation/CustomAgent.h"

void AgentPathVisualiser::Start() { customAgent = GetComponent<CustomAgent>(); }

void AgentPathVisualiser::LateUpdate() {
    auto* line = visualisationLine.Get();
    if (!line) return;
    bool drawn = customAgent && customAgent->PathPoints.size() >= 2;
    if (drawn) {
        std::vector<engine::Vector3> points;
        for (auto& p : customAgent->PathPoints) points.push_back({p.x, p.y, 0});
        line->positions = std::move(points);
    }
    line->SetEnabled(drawn);
}
