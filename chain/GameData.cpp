/*
 * Chooses the level number from the setting, the hook or 1, and clears a level's loaded data while
 * keeping the hook.
 */
#include "chain/GameData.h"

#include "engine/core/Settings.h"

namespace Tansy::Data {

int GameData::LevelToPlay() {
    int dev = engine::Settings::GetInt("dev.level", 0);
    if (dev > 0) return dev;
    if (nextLevelToPlay) return nextLevelToPlay();
    return 1;
}

void GameData::Reset() {
    CurrentLevel.reset();
    LevelElements = {};
    FlowerCordinates.clear();
    isIngredientActive = false;
}

}  // namespace Tansy::Data
