#pragma once
// Changes the scene (or opens the pre-level popup that will) and finishes when the new scene's load
// animation has ended.

#include "engine/Engine.h"
#include "foundation/scenes/SceneController.h"
#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionLoadScene : public TaskAction {
public:
    SceneController::SceneName sceneName = SceneController::SceneName::SceneMap;
    bool SendToLvl1ForFirstStar = false;
    bool showPlayPopup = false;

    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("sceneName", sceneName);
        v("SendToLvl1ForFirstStar", SendToLvl1ForFirstStar);
        v("showPlayPopup", showPlayPopup);
    }

private:
    engine::Connection loaded_;
};

}  // namespace Tansy::TaskActions
