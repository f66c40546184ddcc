// The map's pointer on a touch screen and with a mouse.

#include <gtest/gtest.h>

#include "home/input/MobileInputController.h"
#include "home/input/PcInputController.h"
#include "home/input/SingletonInputController.h"
#include "tests/home/HomeFixture.h"

using engine::Input;
using engine::TouchPhase;

namespace {

// Feeds scripted touches and mouse events to the input controllers and reads back the pointer, the
// count and the zoom. The first two tests create a controller directly, so each kind is tested
// whatever the platform would choose; the last one uses the map's own.
class MapInputTest : public tansy::test::HomeFixture {};

TEST_F(MapInputTest, TouchesGiveThePointerTheCountAndThePinch) {
    Tansy::MobileInputController touch;
    Step();
    EXPECT_EQ(touch.GetPosition(), (engine::Vector3{0, 0, 0})) << "no touch";
    EXPECT_FALSE(touch.InputActive());

    Input::InjectTouch(0, {300, 200}, TouchPhase::Began);
    Step();
    EXPECT_TRUE(touch.OnInputDown());
    EXPECT_EQ(touch.GetInputCount(), 1);
    EXPECT_EQ(touch.GetAxis(), 0.f);
    EXPECT_EQ(touch.GetZoomPoint(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(touch.GetPosition(), (engine::Vector3{300, 200, 0}));

    // This frame with both fingers down gives the pinch a distance to compare the next one with.
    Input::InjectTouch(1, {400, 200}, TouchPhase::Began);
    Step();
    // The gap grows from 400 - 300 = 100 px to 450 - 250 = 200 px, while the midpoint stays at
    // (250 + 450) / 2 = 350.
    Input::InjectTouch(0, {250, 200}, TouchPhase::Moved);
    Input::InjectTouch(1, {450, 200}, TouchPhase::Moved);
    Step();
    EXPECT_FLOAT_EQ(touch.GetAxis(), 1.f) << "each 50 px apart: 100 x 0.01";
    EXPECT_EQ(touch.GetZoomPoint(), (engine::Vector3{350, 200, 0}));

    Input::InjectTouch(2, {600, 300}, TouchPhase::Began);
    Step();
    EXPECT_EQ(touch.GetInputCount(), 3);
    EXPECT_EQ(touch.GetAxis(), 0.f) << "three fingers are no pinch";
    for (int f : {0, 1, 2}) Input::InjectTouch(f, {0, 0}, TouchPhase::Ended);
    Step();
    // The frame of the lift reports the release and is already inactive.
    EXPECT_TRUE(touch.OnInputUp());
    EXPECT_FALSE(touch.InputActive());
}

TEST_F(MapInputTest, TheMouseIsOnePointerAndTheWheelZooms) {
    Tansy::PcInputController mouse;
    EXPECT_FLOAT_EQ(mouse.ZoomIntensity(), 0.8f);
    Input::InjectMouse({120, 80}, 0, true);
    Input::InjectScroll({0, 2});
    Step();
    EXPECT_TRUE(mouse.OnInputDown());
    EXPECT_EQ(mouse.GetInputCount(), 1);
    EXPECT_EQ(mouse.GetPosition(), (engine::Vector3{120, 80, 0}));
    // Two wheel notches give 0.2, a tenth each; the zoom intensity of 0.8 is not multiplied in.
    EXPECT_FLOAT_EQ(mouse.GetAxis(), 0.2f);
    Input::InjectMouse({120, 80}, 0, false);
    Step();
    EXPECT_TRUE(mouse.OnInputUp());
    EXPECT_EQ(mouse.GetInputCount(), 0);
}

TEST_F(MapInputTest, TheFirstControllerOfTheRunStaysAcrossScenes) {
    LoadMap();
    auto* first = Tansy::SingletonInputController::Instance();
    ASSERT_NE(first, nullptr);
    Tansy::InputController* chosen = Tansy::SingletonInputController::Current();
    ASSERT_NE(chosen, nullptr);
    engine::SceneManager::LoadSceneNow("SceneMap");
    // The second load brings a controller of its own. The frames give it time to go, and the count
    // of one below shows that it did.
    StepFrames(2);
    EXPECT_EQ(Tansy::SingletonInputController::Instance(), first);
    EXPECT_EQ(Tansy::SingletonInputController::Current(), chosen);
    EXPECT_EQ(engine::FindObjectsOfType<Tansy::SingletonInputController>().size(), 1u);
}

}  // namespace
