// Shipped scene files: each builds without unknown components, fields or broken references, and the
// start-up scene holds the persistent managers every later scene relies on.

#include <gtest/gtest.h>

#include "foundation/audio/AudioManager.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/SceneLoadGame.h"
#include "tests/support/EngineFixture.h"

namespace {

// Works on the real resources, with no temporary directory set up. Loading the start-up scene
// fills three static instances, so TearDown clears the world and then resets each of them.
class SceneFilesTest : public tansy::test::EngineFixture {
protected:
    void TearDown() override {
        engine::World::Clear();
        Tansy::SceneController::ResetInstance();
        Tansy::Popups::PopupController::ResetInstance();
        Tansy::Audio::AudioManager::ResetInstance();
        EngineFixture::TearDown();
    }
};

TEST_F(SceneFilesTest, EverySceneFileBuildsCleanly) {
    // The enum entry's name doubles as the file name, so a new SceneName value needs a matching
    // file under Scenes or this test fails.
    for (auto& [scene, name] : engine::EnumEntries<Tansy::SceneController::SceneName>()) {
        std::string path = "Scenes/" + std::string(name);
        SCOPED_TRACE(path);
        auto json = engine::Resources::LoadJson(path);
        ASSERT_NE(json, nullptr);
        auto problems = engine::Templates::CheckJson(*json, path, true);
        // The streamed message is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

// The scene controller's camera set-up, the input zones and the UI need these in every scene.
TEST_F(SceneFilesTest, EverySceneHasACameraUiEventsAndAnInputControllerOnItsHud) {
    for (auto& [scene, name] : engine::EnumEntries<Tansy::SceneController::SceneName>()) {
        SCOPED_TRACE(name);
        auto json = engine::Resources::LoadJson("Scenes/" + std::string(name));
        ASSERT_NE(json, nullptr);
        bool camera = false, events = false, zones = false;
        // Only top-level objects are looked at; a camera or event system nested in a child does
        // not count.
        for (auto& object : (*json)["objects"]) {
            for (auto& comp : object.value("components", engine::Json::array())) {
                std::string type = comp.value("type", "");
                // The tag must sit on the same object as the Camera component.
                camera |= type == "Camera" && object.value("tag", "") == "MainCamera";
                events |= type == "EventSystem";
                if (type == "HUDInputController") {
                    auto hud = comp.value("fields", engine::Json::object()).value("sceneHUD", engine::Json::object());
                    // An object named "HUD" passes when its controller's sceneHUD has the ref
                    // "HUD". The result is assigned, not accumulated, so the last controller read
                    // decides.
                    zones = hud.value("ref", "") == object.value("name", "");
                }
            }
        }
        EXPECT_TRUE(camera) << "no main camera";
        EXPECT_TRUE(events) << "no event system";
        EXPECT_TRUE(zones) << "no input controller whose HUD is its own top-level object";
    }
}

TEST_F(SceneFilesTest, StartUpSceneHoldsThePersistentManagers) {
    // The managers are checked straight after the load, with no frame run in between.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneLoadGame"));
    EXPECT_NE(Tansy::SceneController::Instance(), nullptr);
    EXPECT_NE(Tansy::Popups::PopupController::Instance(), nullptr);
    EXPECT_NE(Tansy::Audio::AudioManager::Instance(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Tansy::Scenes::SceneLoadGame>(), nullptr);
    // A lower bound: sounds may be added freely, but dropping below 13 fails.
    EXPECT_GE(Tansy::Audio::AudioManager::Instance()->sounds.size(), 13u);
}

}  // namespace
