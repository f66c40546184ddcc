/*
 * Asks the map's cast for one fade of all its characters, then polls the cast until it reports
 * them visible or invisible.
 */
#include "story/actions/character/ActionFadeCharacters.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "home/HomeApi.h"


namespace Tansy::TaskActions {

void ActionFadeCharacters::DoSpecificAction() {
    if (auto* cast = Home::StoryCast::Get()) cast->FadeInOutAll(fadeIn, duration);
}

void ActionFadeCharacters::UpdateAction() {
    if (_finished) return;
    auto* cast = Home::StoryCast::Get();
    // Without a cast nothing could report an end, so the action finishes.
    _finished = !cast || (fadeIn ? cast->AreAllVisible() : cast->AreAllInvisible());
}

void ActionFadeCharacters::Skip() {
    if (auto* cast = Home::StoryCast::Get()) {
        // Running fades are stopped before the zero-length one is requested.
        for (CharacterType type : cast->ActiveCharacters())
            if (auto* c = cast->GetStoryCharacter(type)) c->StopFade();
        cast->FadeInOutAll(fadeIn, 0);
    }
    _finished = true;
}

}  // namespace Tansy::TaskActions
