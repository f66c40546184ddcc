#pragma once
// The boosters' kinds, which the game settings table keys its booster rows by. The booster manager
// itself comes with the shooter.

#include <cstdint>

#include "engine/core/Enum.h"

class BoosterManager {
public:
    enum class Booster : int32_t {
        Bomb = 0,
        ColorMist = 1,
        ColorBomb = 2,
        Smasher = 50,
        Thunderbolt = 51,
        Superstorm = 52,
        Chakra = 100,
    };
};

ENGINE_ENUM_NAMES(BoosterManager::Booster, Bomb, ColorMist, ColorBomb, Smasher, Thunderbolt, Superstorm, Chakra)
