#include "story/actions/map/MoveCamera.h"


namespace Tansy::TaskActions {

void MoveCamera::DoSpecificAction() { FinishUnplayed(); }

}  // namespace Tansy::TaskActions
