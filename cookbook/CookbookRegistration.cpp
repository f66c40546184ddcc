/*
 * Registers CookbookController in the engine's component registry under its own class name.
 */
#include "cookbook/CookbookRegistration.h"

#include "cookbook/CookbookController.h"
#include "engine/Engine.h"

namespace Tansy {

void RegisterCookbookComponents() {
    using engine::ComponentRegistry;

    ComponentRegistry::Register<CookbookController>("CookbookController");
}

}  // namespace Tansy
