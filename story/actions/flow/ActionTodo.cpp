/*
 * Logs the message and finishes in the same call, so the story never waits.
 */
#include "story/actions/flow/ActionTodo.h"

#include "engine/core/Log.h"

namespace Tansy::TaskActions {

void ActionTodo::DoSpecificAction() {
    engine::Log::Info("Story to-do: {}", message);
    _finished = true;
}

}  // namespace Tansy::TaskActions
