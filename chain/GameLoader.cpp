/*
 * Readies a level scene in two steps. Awake clears the statics of the level before and starts the
 * random numbers, and Start then measures the visible world into the two static half-sizes.
 */
#include "chain/GameLoader.h"

#include <cmath>

#include "chain/GameData.h"
#include "chain/WMain.h"
#include "foundation/scenes/LevelRandom.h"
#include "engine/core/Log.h"
#include "level_flow/WEndLevel.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Tansy::LevelInit {

void GameLoader::Awake() {
    const auto& level = Data::GameData::CurrentLevel;
    // A level that failed to load still resets the statics, under the number that would have been
    // played.
    BeginLevel(level ? level->levelIndex : Data::GameData::LevelToPlay());
}

void GameLoader::BeginLevel(int level) {
    // Nothing of the last level (its counters, flags, pools and ball ids) carries over into this one.
    WMain::ResetLevelStatics();
    WEndLevel::ResetLevelStatics();
    LevelRandom::BeginLevel(level);
}

void GameLoader::MeasureScreen(engine::Vector2 screenPixels, engine::Vector3 topRightWorld) {
    ScreenWorldWidth = std::fabs(topRightWorld.x);
    ScreenWorldHeight = std::fabs(topRightWorld.y);
    // In portrait the half-sizes trade places and grow by the aspect. For 1080 x 1920 pixels and a
    // corner at (2.16, 3.84), r is 1.78 and the result is about 6.83 x 3.84. A square screen is
    // left alone.
    if (screenPixels.x < screenPixels.y) {
        float r = screenPixels.y / screenPixels.x;
        float width = ScreenWorldWidth;
        ScreenWorldWidth = ScreenWorldHeight * r;
        ScreenWorldHeight = width * r;
    }
}

void GameLoader::SetMainCamera() {
    myScreen = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    auto* camera = engine::Camera::main();
    if (!camera) {
        // Without a camera the design frame is what the player sees.
        myWorld = {6.83f, 3.84f, 0};
        engine::Log::Warning("GameLoader: no main camera; measuring the design frame");
    } else {
        myWorld = camera->ScreenToWorldPoint({myScreen.x, myScreen.y, 0});
    }
    MeasureScreen(myScreen, myWorld);
    engine::Log::Info("GameLoader: screen {}x{} px, world half-size {:.4f} x {:.4f}", myScreen.x, myScreen.y,
                      ScreenWorldWidth, ScreenWorldHeight);
}

}  // namespace Tansy::LevelInit
