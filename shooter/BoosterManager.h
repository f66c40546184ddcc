#pragma once
// The level's booster manager. Its kinds are the foundation's booster kinds, which the player record
// and the game settings table also key their booster rows by. Its static side, the stock change with its
// event, serves the pre-level popup, the booster bar and the purchase popups in any scene; activation and
// the effects come with the boosters themselves.

#include <cstdint>

#include "engine/core/Event.h"
#include "foundation/player/Booster.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

namespace Tansy::GameLogic {

class BoosterManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<BoosterManager> {
public:
    using Booster = GameLogic::Booster;
    enum class BoosterType : int32_t { PreLevel = 0, InGame = 1 };

    // (booster, its new stock), raised after every stock change.
    using BoosterAmountChangeHandler = engine::Event<Booster, int>;
    static inline BoosterAmountChangeHandler OnBoosterAmountChanged;

    static BoosterType GetBoosterType(Booster booster) {
        return static_cast<int>(booster) >= 50 ? BoosterType::InGame : BoosterType::PreLevel;
    }

    // Adds amount (negative to take) to the player's stock, counts a used booster in the level for every
    // negative change, saves the record with its online copy and raises OnBoosterAmountChanged. Returns
    // the new stock.
    static int UpdateBoosterAmount(Booster booster, int amount);
};

ENGINE_ENUM_NAMES(BoosterManager::BoosterType, PreLevel, InGame)

}  // namespace Tansy::GameLogic
