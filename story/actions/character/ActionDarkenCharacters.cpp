/*
 * Starts a shade change on the chosen active characters, then finishes once those still present
 * report the wanted state.
 */
#include "story/actions/character/ActionDarkenCharacters.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include <algorithm>

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionDarkenCharacters::DoSpecificAction() {
    shadeControllers.clear();
    auto* cast = Home::StoryCast::Get();
    // Without a cast the list stays empty, so the next UpdateAction finishes the action.
    if (!cast) return;
    const auto active = cast->ActiveCharacters();
    for (CharacterType type : active) {
        // Listed characters that are not active are passed over, so they cannot hold up the step.
        if (!everyone && std::find(characters.begin(), characters.end(), type) == characters.end()) continue;
        if (auto* c = cast->GetStoryCharacter(type)) shadeControllers.emplace_back(c);
    }
    for (auto& c : shadeControllers)
        if (c) c->DarkenCharacter(inOut, duration);
}

void ActionDarkenCharacters::UpdateAction() {
    if (_finished) return;
    for (auto& c : shadeControllers)
        if (c && c->Dark() != inOut) return;
    _finished = true;
}

std::string ActionDarkenCharacters::Validate(const StoryCatalog& catalog) const {
    for (auto c : characters)
        if (auto why = catalog.CheckCharacter(c); !why.empty()) return why;
    return "";
}

}  // namespace Tansy::TaskActions
