#pragma once
// Finishes once a scene has loaded (at once when that scene is already active).

#include "engine/Engine.h"
#include "foundation/scenes/SceneController.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

struct WaitForSceneToLoadData : TaskActionData {
    SceneController::SceneName SceneName = SceneController::SceneName::SceneMap;

    template <class V>
    void Fields(V& v) {
        v("SceneName", SceneName);
    }
};

class ActionWaitForSceneToLoad : public TaskAction {
public:
    WaitForSceneToLoadData Data;

    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("Data", Data);
    }

private:
    engine::Connection loaded_;
};

}  // namespace Tansy::TaskActions
