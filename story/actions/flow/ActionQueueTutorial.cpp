#include "story/actions/flow/ActionQueueTutorial.h"

#include "foundation/queue/QueuedTutorial.h"
#include "foundation/queue/Queuer.h"

namespace Tansy::TaskActions {

void ActionQueueTutorial::DoSpecificAction() {
    QueuerSystem::Queuer::Add(QueuerSystem::QueuedTutorial::CreateInstance(TutName));
    _finished = true;
}

}  // namespace Tansy::TaskActions
