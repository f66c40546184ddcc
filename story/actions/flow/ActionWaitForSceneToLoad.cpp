/*
 * Finishes at once or subscribes to scene loads until the wanted scene is reported.
 */
#include "story/actions/flow/ActionWaitForSceneToLoad.h"

namespace Tansy::TaskActions {

void ActionWaitForSceneToLoad::DoSpecificAction() {
    if (SceneController::GetActiveScene() == Data.SceneName) {
        _finished = true;
        return;
    }
    loaded_ = SceneController::OnSceneLoaded.Connect([this](SceneController::SceneName scene) {
        // A load of another scene is ignored and the wait goes on.
        if (scene != Data.SceneName) return;
        _finished = true;
        loaded_.Disconnect();
    });
}

}  // namespace Tansy::TaskActions
