#include "shooter/BoosterManager.h"

#include "foundation/player/PlayerStatsData.h"
#include "level_flow/WEndLevel.h"

namespace Tansy::GameLogic {

int BoosterManager::UpdateBoosterAmount(Booster booster, int amount) {
    if (amount < 0) ++WEndLevel::boostersUsedInLevel;
    const int stock = PlayerStatsData::Instance().UpdateBoosterAmount(booster, amount);
    OnBoosterAmountChanged.Invoke(booster, stock);
    return stock;
}

}  // namespace Tansy::GameLogic
