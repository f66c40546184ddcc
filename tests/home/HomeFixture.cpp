/*
 * Builds the world that the home tests run in and takes it down again. SetUp starts the
 * foundation, adds the input system, clears the home singletons and static flags and creates the
 * popup controller; a test then loads the map itself through LoadMap. Injected mouse events are
 * picked up by the frames that follow, so a test injects first and steps afterwards. The statics
 * outlive a single test, which is why they are reset both before and after it.
 */
#include "tests/home/HomeFixture.h"

#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "foundation/popups/PopupController.h"
#include "home/areas/Area.h"
#include "home/areas/AreaManager.h"
#include "home/camera/CameraController.h"
#include "home/characters/CharactersManager.h"
#include "home/furniture/FurnitureDataHandler.h"
#include "home/furniture/FurnitureManager.h"
#include "home/hud/MapHUD.h"
#include "home/input/MobileInputController.h"
#include "home/input/PcInputController.h"
#include "home/input/SingletonInputController.h"
#include "home/time/TimeOfDayManager.h"

namespace tansy::test {

namespace {
// A new home singleton or static flag has to be added here, or its value would carry over into the
// next test in the same process.
void ResetHome() {
    Tansy::FurnitureDataHandler::Reset();
    Tansy::MobileInputController::allowedUserInput = true;
    Tansy::PcInputController::allowedUserInput = true;
    Tansy::MapHUD::currentLevel = 1;
    Tansy::SingletonInputController::ResetInstance();
    Tansy::CameraController::ResetInstance();
    Tansy::FurnitureManager::ResetInstance();
    Tansy::AreaManagement::AreaManager::ResetInstance();
    Tansy::MapHUD::ResetInstance();
    TimeOfDayManager::ResetInstance();
    Tansy::CharactersManager::ResetInstance();
    engine::NavMesh::Reset();
    Tansy::Popups::PopupController::ResetInstance();
    engine::Input::Reset();
}
}  // namespace

void HomeFixture::SetUp() {
    FoundationFixture::SetUp();
    engine::Engine::AddSystem(std::make_shared<engine::InputSystem>());
    ResetHome();
    // The popup controller as the start-up scene makes it, for the whole run.
    auto popups = engine::ParseJson(R"({"name": "PopupController", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": 50}},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [1366, 768], "matchWidthOrHeight": 0.5}},
        {"type": "GraphicRaycaster"},
        {"type": "PopupController", "fields": {"popupRoot": {"ref": "PopupController/PopupRoot"}}}],
        "children": [{"name": "PopupRoot", "components": [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}]}]})");
    ASSERT_TRUE(popups);
    ASSERT_NE(engine::Templates::InstantiateJson(*popups, "HomeFixture", nullptr, nullptr, false), nullptr);
}

void HomeFixture::TearDown() {
    // The reset comes last, so that anything the foundation's teardown still sets or touches is
    // cleared as well.
    FoundationFixture::TearDown();
    ResetHome();
}

void HomeFixture::LoadMap() {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneMap"));
    Step();
}

void HomeFixture::Wait(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product such as 41.999 gives 42 and not 41.
    // Wait(0.4) runs 24 frames.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    StepFrames(frames);
}

void HomeFixture::MouseDown(engine::Vector2 at) { engine::Input::InjectMouse(at, 0, true); }
void HomeFixture::MouseMove(engine::Vector2 at) { engine::Input::InjectMouseMove(at); }
void HomeFixture::MouseUp(engine::Vector2 at) { engine::Input::InjectMouse(at, 0, false); }

// Needs a main camera, so the map has to be loaded first. The result holds for the camera's
// present position only and has to be computed again after the camera moves.
engine::Vector2 HomeFixture::ScreenOf(engine::Vector2 world) const {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

}  // namespace tansy::test
