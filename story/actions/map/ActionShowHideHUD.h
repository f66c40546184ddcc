#pragma once
// Shows or hides the map HUD's bars. Read from the story files here; played by the story presentation.

#include "story/actions/TaskAction.h"

namespace Tansy::TaskActions {

class ActionShowHideHUD : public TaskAction {
public:
    bool HidesTopHUD = false;
    bool HidesBottomHUD = false;

    void DoSpecificAction() override;

    template <class V>
    void Fields(V& v) {
        TaskAction::Fields(v);
        v("HidesTopHUD", HidesTopHUD);
        v("HidesBottomHUD", HidesBottomHUD);
    }
};

}  // namespace Tansy::TaskActions
