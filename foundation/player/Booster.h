#pragma once
// The booster kinds. The booster manager names them BoosterManager::Booster.

#include "engine/core/Enum.h"

namespace Tansy::GameLogic {

enum class Booster { Bomb = 0, ColorMist = 1, ColorBomb = 2, Smasher = 50, Thunderbolt = 51, Superstorm = 52, Chakra = 100 };
ENGINE_ENUM_NAMES(Booster, Bomb, ColorMist, ColorBomb, Smasher, Thunderbolt, Superstorm, Chakra)

}  // namespace Tansy::GameLogic
