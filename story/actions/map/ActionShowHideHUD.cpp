#include "story/actions/map/ActionShowHideHUD.h"


namespace Tansy::TaskActions {

void ActionShowHideHUD::DoSpecificAction() { FinishUnplayed(); }

}  // namespace Tansy::TaskActions
