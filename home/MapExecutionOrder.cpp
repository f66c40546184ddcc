/*
 * Runs the map's start steps from a single Start; the camera and the task system come through
 * links that may be empty, and an empty one is logged and skipped.
 */
#include "home/MapExecutionOrder.h"

#include "home/MapLinks.h"
#include "home/characters/CharactersManager.h"

namespace Tansy {

void MapExecutionOrder::Start() {
    CharactersManager::Instance()->Begin();
    if (IMapCamera* camera = MapCameraLink::Get())
        camera->SetCameraPosOnSceneLoad();
    else
        engine::Log::Warning("MapExecutionOrder: no map camera to place");
    if (IMapTaskSystem* tasks = MapTaskLink::Get())
        tasks->Begin();
    else
        engine::Log::Info("MapExecutionOrder: no task system; the map starts without the story");
}

}  // namespace Tansy
