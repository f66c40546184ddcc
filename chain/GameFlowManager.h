#pragma once
// The global direction of a level's chains: standing, forward, backward or slow.

#include <cstdint>

#include "engine/core/Enum.h"

namespace Tansy::GameLogic {

class GameFlowManager {
public:
    enum class GameFlow : int32_t { STANDING = 0, FORWARD = 1, BACKWARD = 2, SLOW = 3 };

    static inline GameFlow gameFlow = GameFlow::STANDING;

    static GameFlow GF() { return gameFlow; }
    // Setting FORWARD also ends the active power-up.
    static void GF(GameFlow flow);
    static void SetGameFlowByPowerUpActive();
};

ENGINE_ENUM_NAMES(GameFlowManager::GameFlow, STANDING, FORWARD, BACKWARD, SLOW)

}  // namespace Tansy::GameLogic
