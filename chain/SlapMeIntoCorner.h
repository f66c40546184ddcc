#pragma once
// Snaps its object to a corner of the screen when enabled (the corners the scene's cornerer found).

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"

class SlapMeIntoCorner : public engine::Component {
public:
    enum class corners { topLeft = 0, topRight = 1, bottomRight = 2, bottomLeft = 3 };

    corners slapMeHere = corners::topLeft;
    float zOffset = 0;

    template <class V>
    void Fields(V& v) {
        v("slapMeHere", slapMeHere);
        v("zOffset", zOffset);
    }

    void OnEnable() override;
};

ENGINE_ENUM_NAMES(SlapMeIntoCorner::corners, topLeft, topRight, bottomRight, bottomLeft)
