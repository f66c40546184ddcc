/*
 * Applies a list of hide and fade settings to characters already on the map, all within one call.
 * Entries are handled in list order, so a later entry for the same character is applied after an
 * earlier one.
 */
#include "story/actions/character/ActionToggleHideCharacters.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include <algorithm>

#include "home/HomeApi.h"

#include "story/StoryCatalog.h"

namespace Tansy::TaskActions {

void ActionToggleHideCharacters::DoSpecificAction() {
    auto* cast = Home::StoryCast::Get();
    if (cast) {
        const auto active = cast->ActiveCharacters();
        for (const auto& entry : charactersToToggle) {
            // Keeps an absent character from reaching the calls below; its entry is logged and
            // passed over, and the rest of the list still applies.
            if (std::find(active.begin(), active.end(), entry.characterType) == active.end()) {
                engine::Log::Error("Story: {} is hidden or shown while not on the map",
                                   engine::EnumToString(entry.characterType));
                continue;
            }
            cast->ToggleCharacterHide(entry.characterType, entry.isHidden);
            // The second step decides what the player sees.
            if (auto* c = cast->GetStoryCharacter(entry.characterType)) c->FadeCharacter(entry.isTransparent, 0);
        }
    }
    // Set without a cast as well, so the story moves on.
    _finished = true;
}

std::string ActionToggleHideCharacters::Validate(const StoryCatalog& catalog) const {
    // Stops at the first entry with a problem; an empty list passes.
    for (auto& c : charactersToToggle)
        if (auto why = catalog.CheckCharacter(c.characterType); !why.empty()) return why;
    return "";
}

}  // namespace Tansy::TaskActions
