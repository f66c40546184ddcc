/*
 * Converts a mouse press into a world point through the main camera and passes it as the
 * destination to the agent found in Start.
 */
#include "tools/dev_scenes/navigation/ClickToMoveXYPlane.h"

#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tools/dev_scenes/navigation/CustomAgent.h"

void ClickToMoveXYPlane::Start() {
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    customAgent = GetComponent<CustomAgent>();
}

void ClickToMoveXYPlane::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || (!customAgent && !navMeshAgent)) return;
    // A press on the interface is left to the interface, so using a button does not also send the
    // agent somewhere.
    if (auto* events = engine::EventSystem::current(); events && events->IsPointerOverGameObject()) return;
    auto* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector2 mouse = engine::Input::mousePosition();
    engine::Vector3 point = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    // The converted z is dropped, which keeps the destination on the plane z = 0.
    if (navMeshAgent)
        navMeshAgent->SetDestination({point.x, point.y, 0});
    else
        customAgent->SetDestination({point.x, point.y});
}
