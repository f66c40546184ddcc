/*
 * Takes the 270 degree offset off the yaw, wraps the heading into one turn and looks up the
 * nearest eighth.
 */
#include "home/characters/CharacterOrientation.h"

#include <cmath>

namespace Tansy {

CharacterOrientation OrientationForYaw(float yawDegrees) {
    float heading = std::fmod(yawDegrees - 270.f, 360.f);
    if (heading < 0) heading += 360.f;
    // Eighths counter-clockwise from East.
    static constexpr CharacterOrientation kBySector[8] = {
        CharacterOrientation::East,      CharacterOrientation::NorthEast, CharacterOrientation::North,
        CharacterOrientation::NorthWest, CharacterOrientation::West,      CharacterOrientation::SouthWest,
        CharacterOrientation::South,     CharacterOrientation::SouthEast};
    // Half a sector centres each eighth on its direction: heading 350 gives 372.5 / 45, floored to
    // 8, wrapped to 0, East.
    const int sector = static_cast<int>(std::floor((heading + 22.5f) / 45.f)) % 8;
    return kBySector[sector];
}

}  // namespace Tansy
