/*
 * Looks up characters and furniture through the map's current providers and turns a missing
 * provider into null or false.
 */
#include "story/actions/character/StoryCharacters.h"

#include "engine/core/Log.h"

namespace Tansy::TaskActions {

Home::IStoryCharacter* CharacterOnMap(CharacterType character) {
    auto* cast = Home::StoryCast::Get();
    if (!cast) {
        // Static, so the warning comes once per program run and not for every action.
        static bool logged = false;
        if (!logged) engine::Log::Warning("Story: a character action runs outside the map; its characters are passed over");
        logged = true;
        return nullptr;
    }
    return cast->GetStoryCharacter(character);
}

bool FurnitureAccessPoint(FurnitureType furniture, engine::Vector2& point) {
    auto* map = Home::StoryFurniture::Get();
    // An absent map and an absent piece give the same answer.
    return map && map->FurnitureAccessPoint(furniture, point);
}

bool FurniturePosition(FurnitureType furniture, engine::Vector2& position) {
    auto* map = Home::StoryFurniture::Get();
    return map && map->FurniturePosition(furniture, position);
}

}  // namespace Tansy::TaskActions
