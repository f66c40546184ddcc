/*
 * Turns the "hides" flags into the "is active" values the map expects; outside the map it finishes
 * without any change.
 */
#include "story/actions/map/ActionShowHideHUD.h"

#include "story/actions/map/StoryMap.h"


namespace Tansy::TaskActions {

void ActionShowHideHUD::DoSpecificAction() {
    if (auto* home = MapHome("ActionShowHideHUD")) {
        home->SetTopHudIsActive(!HidesTopHUD, true);
        home->SetBottomHudIsActive(!HidesBottomHUD, true);
    }
    _finished = true;
}

}  // namespace Tansy::TaskActions
