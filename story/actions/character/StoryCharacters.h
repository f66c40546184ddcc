#pragma once
// What the character actions share: the map's cast and furniture as the story sees them.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "home/HomeApi.h"

namespace Tansy::TaskActions {

// A character an action holds across frames: reads as null once the character's object has gone.
class CharacterHandle {
public:
    CharacterHandle() = default;
    CharacterHandle(Home::IStoryCharacter* character)  // NOLINT: made from the cast's answers
        : character_(character), node_(character ? character->Node() : nullptr) {}
    Home::IStoryCharacter* Get() const { return node_ ? character_ : nullptr; }
    Home::IStoryCharacter* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Home::IStoryCharacter* character_ = nullptr;
    engine::Ref<engine::GameObject> node_;
};

// The character on the map (built when it is not there yet), or null outside the map (logged once).
Home::IStoryCharacter* CharacterOnMap(CharacterType character);
// The point in front of a furniture where a character stands; false when the map lacks it.
bool FurnitureAccessPoint(FurnitureType furniture, engine::Vector2& point);
bool FurniturePosition(FurnitureType furniture, engine::Vector2& position);

}  // namespace Tansy::TaskActions
