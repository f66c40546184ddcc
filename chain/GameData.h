#pragma once
// The level being played: its level record (also the live state of a few of its fields during play), the
// contents of its path file and whether the cookbook gave it an ingredient. Each level scene replaces
// them; a level that could not be loaded leaves CurrentLevel null.

#include <functional>
#include <memory>
#include <vector>

#include "chain/LevelElements.h"
#include "chain/WLevel.h"
#include "engine/core/Math.h"

namespace Tansy::Data {

class GameData {
public:
    static inline std::shared_ptr<WLevel> CurrentLevel;
    static inline ::LevelElements LevelElements;
    static inline std::vector<engine::Vector3> FlowerCordinates;
    static inline bool isIngredientActive = false;

    static LevelType CurrentLevelType() { return CurrentLevel ? CurrentLevel->levelType : LevelType::NONE; }

    // The player record's next level (completed levels + 1); the player record sets this when it starts.
    // Without one the game plays level 1, as a new player would.
    static inline std::function<int()> nextLevelToPlay;

    // The level the level scene plays: the development setting "dev.level" (the --level flag) when it
    // is set, else the player record's next level.
    static int LevelToPlay();

    // Drops the level in play (scene reset point and tests).
    static void Reset();
};

}  // namespace Tansy::Data
