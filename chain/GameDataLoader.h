#pragma once
// Loads the level to play and its path file into GameData when the level scene is created, before any
// other component of the scene wakes. A level that cannot be played (no level file, no path file, or
// either unreadable) is logged and the scene hands over to the map.

#include <string>

#include "chain/CookbookLevelService.h"
#include "engine/core/GameObject.h"

namespace Tansy::Data {

class GameDataLoader : public engine::Component {
public:
    // Runs ahead of every other component of the level scene, which read GameData from their Awake on.
    static constexpr int kExecutionOrder = -10000;

    // Development settings on the scene object: play a fixed level, and give it a fixed ingredient.
    bool debugLVL = false;
    int debugLvlToLoad = 1;
    bool includeIngreedients = false;
    Tansy::Cookbook::IngredientType ingreedientType = Tansy::Cookbook::IngredientType::None;

    // The designers' level folder (ending in the file prefix, e.g. ".../level") while a level is played
    // from the level editor; empty otherwise. The level editor sets it.
    static inline std::string levelEditorFolder;

    // Where the game goes when a level cannot be played.
    static constexpr const char* fallbackScene = "SceneMap";

    template <class V>
    void Fields(V& v) {
        v("debugLVL", debugLVL);
        v("debugLvlToLoad", debugLvlToLoad);
        v("includeIngreedients", includeIngreedients);
        v("ingreedientType", ingreedientType);
    }

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void Start() override;

    void SetCurrentLevel();
    void SetLevelElements();
    void SetFlowerCoords();
    void SetIngredientElements();

private:
    void LeaveForMap(const std::string& why);
};

}  // namespace Tansy::Data
