#pragma once
// The map scene as shipped, loaded headless with a fresh save, the home world's statics reset, and input
// scripted through the mouse (the desktop's pointer) or touches.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {

class HomeFixture : public FoundationFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads "SceneMap" and runs its first frame (every wake and start).
    void LoadMap();
    // Runs whole frames until seconds of game time have passed.
    void Wait(double seconds);

    // The mouse: press, move and release at screen pixels (origin bottom-left).
    void MouseDown(engine::Vector2 at);
    void MouseMove(engine::Vector2 at);
    void MouseUp(engine::Vector2 at);
    // A world point's screen pixel under the map camera.
    engine::Vector2 ScreenOf(engine::Vector2 world) const;
};

}  // namespace tansy::test
