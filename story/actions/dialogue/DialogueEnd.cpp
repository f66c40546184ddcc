#include "story/actions/dialogue/DialogueEnd.h"


namespace Tansy::TaskActions {

void DialogueEnd::DoSpecificAction() { FinishUnplayed(); }

}  // namespace Tansy::TaskActions
