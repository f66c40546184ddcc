#include "story/actions/character/PlayCharacterAnimation.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void PlayCharacterAnimation::DoSpecificAction() { FinishUnplayed(); }

std::string PlayCharacterAnimation::Validate(const StoryCatalog& catalog) const {
    return catalog.CheckCharacter(character);
}

}  // namespace Tansy::TaskActions
