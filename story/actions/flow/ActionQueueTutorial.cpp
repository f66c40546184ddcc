#include "story/actions/flow/ActionQueueTutorial.h"

#include "engine/core/Log.h"
#include "foundation/queue/QueuedTutorial.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/TutorialSave.h"

namespace Tansy::TaskActions {

void ActionQueueTutorial::DoSpecificAction() {
    // As with a shown tutorial, one the player has watched is not queued again (a replayed intro would
    // otherwise queue the tablet's first tutorial a second time).
    if (Tutorials::TutorialSave::Instance().GetIfTutorialWatched(TutName))
        engine::Log::Info("Story: tutorial {} was watched before; not queued again",
                          engine::EnumToString(TutName));
    else
        QueuerSystem::Queuer::Add(QueuerSystem::QueuedTutorial::CreateInstance(TutName));
    _finished = true;
}

}  // namespace Tansy::TaskActions
