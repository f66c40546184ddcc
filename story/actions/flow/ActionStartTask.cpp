/*
 * Hands the start of a task to the shared queue and finishes without waiting for it to run.
 * Derived actions reuse QueueStart or the whole step.
 */
#include "story/actions/flow/ActionStartTask.h"

#include "foundation/queue/QueuedTask.h"
#include "foundation/queue/Queuer.h"
#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionStartTask::QueueStart() { QueuerSystem::Queuer::Add(QueuerSystem::QueuedTask::CreateInstance(id)); }

void ActionStartTask::DoSpecificAction() {
    QueueStart();
    _finished = true;
}

std::string ActionStartTask::Validate(const StoryCatalog& catalog) const {
    return catalog.HasTask(id) ? "" : "starts task " + std::to_string(id) + ", which its day lacks";
}

}  // namespace Tansy::TaskActions
