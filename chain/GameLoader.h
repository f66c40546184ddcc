#pragma once
// Prepares the level scene before play: resets the level's static state (the chain engine's and the
// level flow's reset points), starts the level's random numbers and measures the visible world, which decides when a shot ball has left
// the screen.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tansy::LevelInit {

class GameLoader : public engine::Component {
public:
    // Half the visible width and height in world units.
    static inline float ScreenWorldWidth = 0;
    static inline float ScreenWorldHeight = 0;

    engine::Vector2 myScreen;  // screen size in pixels
    engine::Vector3 myWorld;   // world point of the screen's top-right corner

    // Ahead of the main loop's own wake-up, which reads the state reset here.
    int ExecutionOrder() const override { return -100; }
    void Awake() override;
    // What the level scene does for a level as it wakes, before any of the level's objects does: nothing
    // of the last level carries over, and the level's random numbers start from this level's seed (the
    // run's seed, the level, the attempt).
    static void BeginLevel(int level);
    void Start() override { SetMainCamera(); }

    void SetMainCamera();
    // Does nothing: the camera's size is fixed by the design frame.
    void SetCameraSize() {}

    // The statics from the screen size and the world point of its top-right corner; a portrait screen
    // swaps the two through the screen's aspect.
    static void MeasureScreen(engine::Vector2 screenPixels, engine::Vector3 topRightWorld);
};

}  // namespace Tansy::LevelInit
