#pragma once
// Shows or hides the map HUD's bars, even while a task plays.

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
