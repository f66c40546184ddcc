/*
 * Turns each reward into a change of the player record, either gold or a booster count, and saves
 * that record.
 */
#include "foundation/rewards/RewardManager.h"

#include "foundation/player/PlayerStatsData.h"

namespace Tansy {

using GameLogic::Booster;

void RewardManager::GivePlayerReward(const Reward& reward) {
    auto& player = PlayerStatsData::Instance();
    switch (reward.type) {
        case ConsumableType::gold: player.AddGold(reward.amount, "DailyReward"); break;
        case ConsumableType::Bomb: player.UpdateBoosterAmount(Booster::Bomb, reward.amount); break;
        case ConsumableType::ColorMist: player.UpdateBoosterAmount(Booster::ColorMist, reward.amount); break;
        case ConsumableType::ColorBomb: player.UpdateBoosterAmount(Booster::ColorBomb, reward.amount); break;
        case ConsumableType::Smasher: player.UpdateBoosterAmount(Booster::Smasher, reward.amount); break;
        case ConsumableType::Thunderbolt: player.UpdateBoosterAmount(Booster::Thunderbolt, reward.amount); break;
        case ConsumableType::Superstorm: player.UpdateBoosterAmount(Booster::Superstorm, reward.amount); break;
        default: break;  // star, life and unlimitedLives grant nothing here
    }
    // Runs after every kind, including those that grant nothing, and asks for the online copy as
    // well.
    player.Save(true);
}

// Rewards are granted in list order with one save each, so three rewards save three times and an
// empty list saves nothing. Rewards already granted stay saved if a later one is not reached.
void RewardManager::GivePlayerRewards(const std::vector<Reward>& listOfRewards) {
    for (auto& reward : listOfRewards) GivePlayerReward(reward);
}

}  // namespace Tansy
