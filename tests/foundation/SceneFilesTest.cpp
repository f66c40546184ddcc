// Shipped scene files: each builds without unknown components, fields or broken references, and the
// start-up scene holds the persistent managers every later scene relies on.

#include <gtest/gtest.h>

#include "foundation/audio/AudioManager.h"
#include "foundation/popups/PopupController.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/SceneLoadGame.h"
#include "tests/support/EngineFixture.h"

namespace {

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
    for (auto& [scene, name] : engine::EnumEntries<Tansy::SceneController::SceneName>()) {
        std::string path = "Scenes/" + std::string(name);
        if (scene == Tansy::SceneController::SceneName::SceneGame && !engine::Resources::Exists(path))
            continue;  // the level scene comes with the level flow
        SCOPED_TRACE(path);
        auto json = engine::Resources::LoadJson(path);
        ASSERT_TRUE(json.has_value());
        auto problems = engine::Templates::CheckJson(*json, path, true);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

TEST_F(SceneFilesTest, StartUpSceneHoldsThePersistentManagers) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneLoadGame"));
    EXPECT_NE(Tansy::SceneController::Instance(), nullptr);
    EXPECT_NE(Tansy::Popups::PopupController::Instance(), nullptr);
    EXPECT_NE(Tansy::Audio::AudioManager::Instance(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Tansy::Scenes::SceneLoadGame>(), nullptr);
    EXPECT_GE(Tansy::Audio::AudioManager::Instance()->sounds.size(), 13u);
}

}  // namespace
