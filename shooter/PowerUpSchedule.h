#pragma once
// The power-ups of a level: its file schedules each kind ("reverse", "slow", "stop", "plus5") with
// [earliest, latest, duration] seconds; when a kind falls due a random plain ball of a random path
// carries that power for its duration, and a match that pops it sets the power off (the chain engine
// runs the effects). It also ends an active power-up, and shows the power's sign when one starts.

#include <map>
#include <string>
#include <vector>

#include "chain/WLevelServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "foundation/debug/ExtensionMethods.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

class WBall;

namespace Tansy::GameLogic {

class PowerUpSchedule : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<PowerUpSchedule>, public IPowerUps {
public:
    // A due time that never comes in play.
    static constexpr float never = 12000;

    // When each key next falls due, on the main loop's level clock.
    std::map<std::string, float> powerUpTimes;
    std::vector<std::string> tempPowerupsDict;
    // Shown briefly over the level when a power starts.
    std::string powerUpBanner = "Prefabs/Boosters/PowerUpBanner";

    template <class V>
    void Fields(V& v) {
        v("powerUpBanner", powerUpBanner);
    }
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void StartPowerUpChecking();
    // IPowerUps
    void CheckPowerUps() override;
    void DeactivatePowerUp() override;
    void PlayPowerupFX(PowerUpManager::PowerUpType type) override;
    void CreatePowerUp(int pathIndex, int ballInPath, const std::string& powerUpKey) override;

    // A random plain ball of one random path; false when none was made.
    bool CreatePowerUp(const std::string& powerUpKey);
    bool CreatePowerUp(WBall* ball, const std::string& powerUpKey);

private:
    float Draw(const std::vector<float>& window);
    // Development: the power named by the setting "dev.powerUp" goes off "dev.powerUpDelay" seconds
    // after the roll-in, as if its ball had popped.
    engine::Routine DevelopmentPowerUp(std::string key, float delay);
    engine::Connection ballsEntered_;
    WRandom random_;
};

}  // namespace Tansy::GameLogic
