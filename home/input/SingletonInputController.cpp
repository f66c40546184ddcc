/*
 * Creates the platform's pointer controller at start-up and lets debug calls replace it.
 */
#include "home/input/SingletonInputController.h"

#include "home/input/MobileInputController.h"
#include "home/input/PcInputController.h"

namespace Tansy {

void SingletonInputController::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    // A duplicate that is not the instance gets no controller.
    if (!IsInstance()) return;
#if defined(__ANDROID__)
    customInput = std::make_shared<MobileInputController>();
#else
    customInput = std::make_shared<PcInputController>();
#endif
}

void SingletonInputController::DebugSwitchInputToMobile() { customInput = std::make_shared<MobileInputController>(); }
void SingletonInputController::DebugSwitchInputToPC() { customInput = std::make_shared<PcInputController>(); }

// Ownership stays with customInput, so fetch the pointer again rather than keep it across a debug
// switch.
InputController* SingletonInputController::Current() {
    auto* self = Instance();
    return self ? self->customInput.get() : nullptr;
}

}  // namespace Tansy
