/*
 * Copies the agent's current path into the line renderer after the frame's updates and enables the
 * line only when there are at least two points. The engine agent's corners come first, and the
 * pushed agent's points stand in when those are too few.
 */
#include "tools/dev_scenes/navigation/AgentPathVisualiser.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "tools/dev_scenes/navigation/CustomAgent.h"

void AgentPathVisualiser::Start() {
    customAgent = GetComponent<CustomAgent>();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
}

void AgentPathVisualiser::LateUpdate() {
    auto* line = visualisationLine.Get();
    if (!line) return;
    std::vector<engine::Vector2> corners;
    if (navMeshAgent) corners = navMeshAgent->PathCorners();
    if (corners.size() < 2 && customAgent) corners = customAgent->PathPoints;
    const bool drawn = corners.size() >= 2;
    if (drawn) {
        std::vector<engine::Vector3> points;
        for (auto& p : corners) points.push_back({p.x, p.y, 0});
        line->positions = std::move(points);
    }
    line->SetEnabled(drawn);
}
