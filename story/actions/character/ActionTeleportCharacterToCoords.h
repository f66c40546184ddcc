#pragma once
// Moves a character to a point at once, fading out and in.

#include "engine/core/MathJson.h"
#include "story/actions/character/ActionTeleportCharacter.h"

namespace Tansy::TaskActions {

class ActionTeleportCharacterToCoords : public ActionTeleportCharacter {
public:
    engine::Vector2 position;

    engine::Vector2 GetDesination() const override { return position; }


    template <class V>
    void Fields(V& v) {
        ActionTeleportCharacter::Fields(v);
        v("position", position);
    }
};

}  // namespace Tansy::TaskActions
