#pragma once
// Finishes once a scene's load animation has ended (at once when that scene is already active).

#include "engine/Engine.h"
#include "foundation/scenes/SceneController.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionWaitForSceneLoadAnim : public TaskAction {
public:
    SceneController::SceneName sceneName = SceneController::SceneName::SceneMap;

    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("sceneName", sceneName);
    }

private:
    engine::Connection loaded_;
};

}  // namespace Tansy::TaskActions
