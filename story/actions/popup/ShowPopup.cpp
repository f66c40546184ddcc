#include "story/actions/popup/ShowPopup.h"


namespace Tansy::TaskActions {

void ShowPopup::DoSpecificAction() { FinishUnplayed(); }

}  // namespace Tansy::TaskActions
