#pragma once
// The power-up state the chain engine reads and writes every tick. The power-ups themselves (their
// schedule, their balls and effects) belong to the shooter side; it provides them through
// WLevelServices::PowerUps(), and these entry points only forward to it.

#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

namespace Tansy::GameLogic {

class PowerUpManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<PowerUpManager> {
public:
    enum class PowerUpType : int32_t { NO = 0, REVERSE = 1, SLOW = 2, STOP = 3, PLUS5 = 4 };

    static inline PowerUpType powerUpActive = PowerUpType::NO;
    static inline bool isInRewindActive = false;

    // Rear-most chains forward and the flow from the power-ups; done by the power-up service.
    static void DeactivatePowerUp();
    static void PlayPowerupFX(PowerUpType type);
    static void CheckPowerUps();
    static void CreatePowerUp(int pathIndex, int ballInPath, const std::string& powerUpKey);

    // The per-level reset point of this state.
    static void ResetState() {
        powerUpActive = PowerUpType::NO;
        isInRewindActive = false;
    }
};

ENGINE_ENUM_NAMES(PowerUpManager::PowerUpType, NO, REVERSE, SLOW, STOP, PLUS5)

}  // namespace Tansy::GameLogic

// The marble engine, in the global namespace, names it without qualification throughout.
using Tansy::GameLogic::PowerUpManager;
