#pragma once
// Dresses the level scene's background with the picture of the level's backgroundIndex, as the scenery
// table lists them. It runs just after the level is loaded and before anything samples the background
// (the end hole takes its colour from it). An index the table does not have is logged and the scene's
// own picture stays.

#include <string>

#include "chain/GameDataLoader.h"
#include "engine/core/GameObject.h"

class LevelBackground : public engine::Component {
public:
    // The scenery table with the "backgrounds" list of {"index", "sprite"}.
    std::string sceneryTable = "Sprites/Scenery/Scenery";

    template <class V>
    void Fields(V& v) {
        v("sceneryTable", sceneryTable);
    }

    int ExecutionOrder() const override { return Tansy::Data::GameDataLoader::kExecutionOrder + 1; }
    bool WantsUpdates() const override { return false; }
    void Awake() override;

    // The sprite path of a background index in the table, or empty when the table has none.
    static std::string SpriteFor(const std::string& table, int backgroundIndex);
};
