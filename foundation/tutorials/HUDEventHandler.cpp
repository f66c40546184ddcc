/*
 * Relays the bottom bar's animation event to OnBottomHUD listeners, reading an integer parameter
 * of 0 as hidden and others as shown.
 */
#include "foundation/tutorials/HUDEventHandler.h"

#include "engine/anim/AnimationEvents.h"

namespace Tansy {


void HUDEventHandler::Awake() {
    engine::AnimationEvents::Register(this, "InvokeOnBottomShown", [this](const engine::AnimationEvent& e) {
        InvokeOnBottomShown(e.intParameter != 0);
    });
}

void HUDEventHandler::InvokeOnBottomShown(bool hasShown) { OnBottomHUD(hasShown); }

}  // namespace Tansy
