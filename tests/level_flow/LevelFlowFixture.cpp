/*
 * Resets the level's static state around each test, so that no pause owner, ticked booster or
 * end-of-level count passes from one test to the next.
 */
#include "tests/level_flow/LevelFlowFixture.h"

#include "chain/GameData.h"
#include "chain/WChainEffects.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "foundation/scenes/LevelPause.h"
#include "level_flow/WEndLevel.h"

namespace tansy::test {

void LevelFlowFixture::SetUp() {
    ServicesFixture::SetUp();
    WEndLevel::ResetLevelStatics();
    Tansy::LevelPause::Reset();
    WGameSettings::ResetActivatedBoosters();
    BuildPersistentObjects();
}

void LevelFlowFixture::TearDown() {
    // A test may set this key and leave it set, so it goes back to 0 here.
    engine::Settings::Set("dev.level", 0);
    ServicesFixture::TearDown();
    WLevelServices::ClearAll();
    WChainEffects::ClearAll();
    WEndLevel::ResetLevelStatics();
    Tansy::LevelPause::Reset();
    WGameSettings::ResetActivatedBoosters();
    Tansy::Data::GameData::Reset();
    Tansy::Data::GameData::nextLevelToPlay = nullptr;
}

// Writes straight into the one shared record; stars and booster stock keep what they had.
Tansy::PlayerStatsData& LevelFlowFixture::Player(int completed, int gold, int lives) {
    auto& player = Tansy::PlayerStatsData::Instance();
    player.completedLevelsCount = completed;
    player.gold = gold;
    player.lives = lives;
    return player;
}

}  // namespace tansy::test
