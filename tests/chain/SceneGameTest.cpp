#include <gtest/gtest.h>

#include "chain/GameData.h"
#include "chain/PathLoader.h"
#include "chain/WLevelPath.h"
#include "chain/WTextureResources.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Tansy::Data::GameData;
using Tansy::LevelInit::PathLoader;
using tansy::test::EngineFixture;

class SceneGame : public EngineFixture {
protected:
    void TearDown() override {
        engine::Settings::Set("dev.level", 0);
        GameData::Reset();
        EngineFixture::TearDown();
    }
    // Plays a level's scene for a few frames; returns how often the paths-loaded event fired.
    int Play(int level) {
        engine::Settings::Set("dev.level", level);
        int loaded = 0;
        auto connection = PathLoader::OnPathLoaded.Connect([&] { ++loaded; });
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("SceneGame"));
        StepFrames(5);
        return loaded;
    }
};

TEST_F(SceneGame, SceneAndPathTemplateInstantiateCleanly) {
    EXPECT_TRUE(engine::Templates::Check("Game/Prefabs/LevelPath").empty());
    auto scene = engine::Resources::LoadJson("Scenes/SceneGame");
    ASSERT_TRUE(scene);
    auto problems = engine::Templates::CheckJson(*scene, "Scenes/SceneGame", true);
    for (auto& p : problems) ADD_FAILURE() << p;
}

TEST_F(SceneGame, BuildsAndDrawsEveryPathOfTheLevel) {
    EXPECT_EQ(Play(1), 1);
    ASSERT_TRUE(GameData::CurrentLevel);
    auto* loader = PathLoader::Instance();
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->LevelPaths.size(), GameData::LevelElements.paths.size());
    WLevelPath* path = loader->LevelPaths[0].Get();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->gameObject()->name, "LevelPath1");
    EXPECT_GT(path->StepCount(), 5000);
    ASSERT_TRUE(path->pathPatternLine);
    EXPECT_GT(path->pathPatternLine->positionCount(), 10);
    ASSERT_TRUE(path->pathStartMask);
    EXPECT_EQ(path->pathStartMask->gameObject()->name, "pathStart");
    EXPECT_TRUE(path->pathStartMask->gameObject()->activeInHierarchy());
    EXPECT_NE(path->pathStartMask->gameObject()->transform()->Find("PathHoleRim"), nullptr);
    EXPECT_TRUE(path->pathCrossesChunks.empty());
}

TEST_F(SceneGame, CrossingLevelGetsABridgePerCrossing) {
    Play(3);
    auto* loader = PathLoader::Instance();
    ASSERT_NE(loader, nullptr);
    ASSERT_FALSE(loader->LevelPaths.empty());
    WLevelPath* path = loader->LevelPaths[0].Get();
    ASSERT_FALSE(path->pathCrossesBackward.empty());
    EXPECT_EQ(path->pathCrossesChunks.size(), path->pathCrossesBackward.size());
    EXPECT_EQ(path->remappedCrossValues.size(), path->pathCrossesBackward.size());
    EXPECT_TRUE(std::is_sorted(path->pathCrossesBackward.rbegin(), path->pathCrossesBackward.rend()));
    EXPECT_TRUE(std::is_sorted(path->remappedCrossValues.begin(), path->remappedCrossValues.end()));
    for (auto& bridge : path->pathCrossesChunks) {
        ASSERT_TRUE(bridge);
        EXPECT_EQ(bridge->positionCount(), 44);
        EXPECT_EQ(bridge->gameObject()->transform()->childCount(), 2);  // a rim at each end
    }
}

TEST_F(SceneGame, TwoPathLevelBuildsBoth) {
    Play(4);
    auto* loader = PathLoader::Instance();
    ASSERT_EQ(loader->LevelPaths.size(), 2u);
    EXPECT_EQ(loader->LevelPaths[1]->gameObject()->name, "LevelPath2");
}

// A pop: the ball's look blows up and fades where it was, one particle of its colour follows a frame
// later, and the blow is gone once its time is up.
TEST_F(SceneGame, APopShowsTheBallsLookThenOneParticleOfItsColour) {
    Play(1);
    EXPECT_TRUE(engine::Templates::Check("Prefabs/Game/BallBlow").empty());
    auto* registry = WTextureResources::Instance();
    ASSERT_NE(registry, nullptr);
    auto* emitter = registry->mainBallBlowEmitterSystem.Get();
    ASSERT_NE(emitter, nullptr);
    const int before = emitter->particleCount();
    constexpr int kRed = 1;

    registry->InstantiateExplosion({1.5f, -0.5f, 0}, kRed);
    auto* blow = engine::GameObject::Find("BallBlow(Clone)");
    ASSERT_NE(blow, nullptr);
    EXPECT_NEAR(blow->transform()->position().x, 1.5f, 1e-5f);
    auto* mesh = blow->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->material().GetInt("_BallID"), WTextureResources::GetTextureIDByType(kRed));
    EXPECT_TRUE(engine::Material::BallLook(WTextureResources::GetTextureIDByType(kRed)));

    Step();
    ASSERT_EQ(emitter->particleCount(), before + 1);
    std::vector<engine::Particle> particles;
    emitter->GetParticles(particles);
    EXPECT_EQ(particles.back().startColor, WTextureResources::GetColorByBallType(kRed));
    StepFrames(80);  // longer than the longest blow (1.2 s)
    EXPECT_EQ(engine::GameObject::Find("BallBlow(Clone)"), nullptr);
}

TEST_F(SceneGame, MissingLevelLeavesForTheMapWithoutPaths) {
    engine::SceneManager::RegisterBuilder("SceneMap", [](engine::Scene&) {});
    tansy::test::LogCapture log;
    EXPECT_EQ(Play(999), 0);
    EXPECT_FALSE(GameData::CurrentLevel);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneMap");
}

}  // namespace
