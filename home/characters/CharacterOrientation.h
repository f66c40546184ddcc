#pragma once
// The eight directions a character can face, in the order of the rows of its sprite sheets.

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace Tansy {

enum class CharacterOrientation {
    Unchanged = 0, South = 1, North = 2, East = 3, West = 4, NorthEast = 5, NorthWest = 6, SouthEast = 7,
    SouthWest = 8,
};
ENGINE_ENUM_NAMES(CharacterOrientation, Unchanged, South, North, East, West, NorthEast, NorthWest, SouthEast,
                  SouthWest)

// The direction a model turned by yawDegrees about the map's vertical faces, to the nearest eighth.
// The model's yaw is 270 + the heading's angle (East is 270, North 360, West 450, South 180).
CharacterOrientation OrientationForYaw(float yawDegrees);

}  // namespace Tansy
