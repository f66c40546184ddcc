/*
 * Opens a picture popup over the others, swaps the map music for the choice music, and then polls
 * the shared ShouldFinish flag. Once that is set, one routine waits for delay seconds and finishes
 * the action; a picture that can't open finishes it at once.
 */
#include "story/actions/popup/ActionShowVisual.h"

#include "engine/core/Log.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/popups/PopupController.h"
#include "story/StoryCatalog.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy::TaskActions {

using Audio::AudioManager;
using Audio::AudioType;

void ActionShowVisual::DoSpecificAction() {
    isTaskRunning = true;
    auto* popups = Popups::PopupController::Instance();
    if (!popups || !popups->ShowPopupOver(Popups::PopupType::PopupVisual, {visualType}, {}, {}, isInstant)) {
        engine::Log::Error("Story: the picture {} cannot open", engine::EnumToString(visualType));
        _finished = true;
        return;
    }
    if (auto* audio = AudioManager::Instance()) {
        audio->Stop(AudioType::MapMusic, 1, 0);
        audio->Play(AudioType::ChoiceMusic, 0, 1);
    }
}

void ActionShowVisual::UpdateAction() {
    if (_finished || hasStaredCo || !ShouldFinish) return;
    hasStaredCo = true;
    auto* tasks = TaskSystemController::Instance();
    if (!tasks) {
        _finished = true;
        return;
    }
    // The wait runs on the task system, which outlives the map; the action may be gone when it ends.
    std::weak_ptr<bool> alive = AliveToken();
    const float seconds = delay;
    // The lambda captures nothing: a coroutine's parameters are copied into its frame, while
    // captures would die with the temporary lambda. The token is tested before self is touched.
    tasks->StartRoutine([](ActionShowVisual* self, std::weak_ptr<bool> alive, float seconds) -> engine::Routine {
        co_await engine::Wait::Seconds(seconds);
        if (!alive.expired()) self->_finished = true;
    }(this, alive, seconds));
}

// A skipped step must still leave its picture on screen, so one not yet started is opened
// instantly first.
void ActionShowVisual::Skip() {
    if (!isTaskRunning) {
        isInstant = true;
        DoSpecificAction();
    }
    _finished = true;
}

std::string ActionShowVisual::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckVisual(visualType);
}

}  // namespace Tansy::TaskActions
