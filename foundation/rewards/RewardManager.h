#pragma once
// Grants rewards to the player record.

#include <vector>

#include "foundation/rewards/Reward.h"

namespace Tansy {

class RewardManager {
public:
    static void GivePlayerReward(const Reward& reward);
    static void GivePlayerRewards(const std::vector<Reward>& listOfRewards);
};

}  // namespace Tansy
