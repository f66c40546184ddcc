/*
 * Finishes at once or leaves a listener that ends the action later.
 */
#include "story/actions/flow/ActionWaitForSceneLoadAnim.h"

namespace Tansy::TaskActions {

void ActionWaitForSceneLoadAnim::DoSpecificAction() {
    if (SceneController::GetActiveScene() == sceneName) {
        _finished = true;
        return;
    }
    loaded_ = SceneController::OnSceneLoadAnimationCompleted.Connect([this](SceneController::SceneName scene) {
        // Other scenes' reports leave the listener connected until the wanted scene comes.
        if (scene != sceneName) return;
        _finished = true;
        loaded_.Disconnect();
    });
}

}  // namespace Tansy::TaskActions
