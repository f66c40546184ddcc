#pragma once
// The story's pictures; a member's name is its picture's resource name under "Visuals/".

#include <cstdint>

#include "engine/core/Enum.h"

namespace Tansy {

enum class VisualType : int32_t {
    Intro = 0,
    ZadoStuck = 1,
    ZadoSleep = 2,
    XavierIntroduction = 3,
    HoleInAWall = 4,
    HowlingSheepie = 5,
    SarahBreakingAndEntering = 6,
    MeetingTheNeighbour = 7,
    PaintingTheFence = 8,
};
ENGINE_ENUM_NAMES(VisualType, Intro, ZadoStuck, ZadoSleep, XavierIntroduction, HoleInAWall, HowlingSheepie,
                  SarahBreakingAndEntering, MeetingTheNeighbour, PaintingTheFence)

}  // namespace Tansy
