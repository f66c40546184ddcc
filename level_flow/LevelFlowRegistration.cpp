#include "level_flow/LevelFlowRegistration.h"

#include "engine/Engine.h"
#include "level_flow/WLevelTimer.h"

namespace Tansy {

void RegisterLevelFlowComponents() {
    using engine::ComponentRegistry;

    ComponentRegistry::Register<WLevelTimer>("WLevelTimer");
}

}  // namespace Tansy
