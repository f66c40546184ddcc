#pragma once
// The booster kinds and the levels that unlock them. The booster manager names the kinds
// BoosterManager::Booster.

#include <map>

#include "engine/core/Enum.h"

namespace Tansy::GameLogic {

enum class Booster { Bomb = 0, ColorMist = 1, ColorBomb = 2, Smasher = 50, Thunderbolt = 51, Superstorm = 52, Chakra = 100 };
ENGINE_ENUM_NAMES(Booster, Bomb, ColorMist, ColorBomb, Smasher, Thunderbolt, Superstorm, Chakra)

// The level from which each booster can be used; the game settings table names it
// WGameSettings::BoosterUnlockLevels, and the foundation's tooltips read it here.
inline const std::map<Booster, int> BoosterUnlockLevels{
    {Booster::Bomb, 17},    {Booster::ColorBomb, 23},   {Booster::ColorMist, 28},
    {Booster::Smasher, 11}, {Booster::Thunderbolt, 32}, {Booster::Superstorm, 36}};

}  // namespace Tansy::GameLogic
