#pragma once
// The start-up scene's persistent objects over the services fixture, a player record set up per test and
// the level's end state cleared, for the level flow's popups and rounds.

#include <vector>

#include "foundation/player/PlayerStatsData.h"
#include "tests/services/ServicesFixture.h"

namespace tansy::test {

class LevelFlowFixture : public ServicesFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // A player who has completed `completed` levels, with these coins and lives.
    static Tansy::PlayerStatsData& Player(int completed, int gold, int lives = 5);
};

}  // namespace tansy::test
