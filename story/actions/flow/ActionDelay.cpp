/*
 * Takes the frame time off duration and finishes at zero or below.
 */
#include "story/actions/flow/ActionDelay.h"

#include "engine/core/Time.h"

namespace Tansy::TaskActions {

void ActionDelay::UpdateAction() {
    duration -= engine::Time::deltaTime;
    if (duration <= 0) _finished = true;
}

}  // namespace Tansy::TaskActions
