#pragma once
// Hands out the pointer implementation of this platform for the whole run: touch on phones, the mouse on
// desktops.

#include <memory>

#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"
#include "home/input/InputController.h"

namespace Tansy {

class SingletonInputController
    : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<SingletonInputController> {
public:
    std::shared_ptr<InputController> customInput;

    template <class V>
    void Fields(V&) {}

    void Awake() override;

    void DebugSwitchInputToMobile();
    void DebugSwitchInputToPC();

    // The pointer in use, or null when the platform has none (or no controller stands).
    static InputController* Current();
};

}  // namespace Tansy
