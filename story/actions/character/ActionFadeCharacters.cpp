#include "story/actions/character/ActionFadeCharacters.h"


namespace Tansy::TaskActions {

void ActionFadeCharacters::DoSpecificAction() { FinishUnplayed(); }

}  // namespace Tansy::TaskActions
