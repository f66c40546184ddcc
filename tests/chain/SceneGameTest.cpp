#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PathLoader.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level_flow/WEndLevel.h"
#include "shooter/WShooter.h"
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
        int rims = 0;
        for (int i = 0; i < bridge->gameObject()->transform()->childCount(); ++i)
            rims += bridge->gameObject()->transform()->GetChild(i)->gameObject()->name == "PathHoleRim";
        EXPECT_EQ(rims, 2);  // a rim at each end
    }
}

// At a crossing the under-pass goes into a tunnel: its marbles are drawn behind the tunnel's roof, and the
// over-pass's track (the deck, with its shadow on the roof) runs on across it under the over-pass's own
// marbles, from one end of the deck to the other.
TEST_F(SceneGame, AMarbleUnderABridgeIsHiddenAndTheOverPassRunsOnAcrossIt) {
    Play(3);
    WLevelPath* path = PathLoader::Instance()->LevelPaths[0].Get();
    ASSERT_FALSE(path->pathCrossesChunks.empty());
    ASSERT_EQ(path->pathCrossesDecks.size(), 2 * path->pathCrossesChunks.size());
    auto* holder = engine::GameObject::Create("Probe", WMain::Instance()->BallsRoot->transform());
    auto* probe = holder->AddComponent<WBall>();
    probe->ballState = WBall::BallState::INPATH;
    auto depthAt = [&](int step) {
        probe->positionInPath = step;
        probe->SetPositionOfBall(*path);
        return probe->transform()->position().z;
    };
    const size_t n = path->pathCrossesChunks.size();
    for (size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        const int later = path->pathCrossesBackward[n - 1 - k];
        const int earlier = Tansy::LevelInit::PathGeometry::EarlierPass(path->pathCordinatesArray, path->pathCrosses, later);
        auto* roof = path->pathCrossesChunks[k].Get();
        auto* deck = path->pathCrossesDecks[2 * k].Get();
        auto* shadow = path->pathCrossesDecks[2 * k + 1].Get();
        ASSERT_TRUE(deck && shadow);
        EXPECT_EQ(deck->transform()->parent(), roof->transform());
        const float roofZ = roof->transform()->position().z, deckZ = deck->transform()->position().z,
                    shadowZ = shadow->transform()->position().z;
        // Larger is farther: the under-pass marble, the roof, the deck's shadow, the deck, the over-pass.
        EXPECT_GT(depthAt(later), roofZ);
        EXPECT_GT(roofZ, shadowZ);
        EXPECT_GT(shadowZ, deckZ);
        // The deck lies on the over-pass at the crossing and covers the roof's width there.
        const auto world = deck->WorldPositions();
        ASSERT_GE(world.size(), 7u);
        const auto& at = path->pathCordinatesArray[static_cast<size_t>(earlier)];
        float nearest = 1e9f;
        for (auto& p : world) nearest = std::min(nearest, std::hypot(p.x - at[0], p.y - at[1]));
        EXPECT_LT(nearest, 0.06f);
        for (auto& p : {world.front(), world.back()}) {
            int step = 0;
            float best = 1e9f;
            for (int s = std::max(0, earlier - 3000); s < std::min(path->StepCount(), earlier + 3000); ++s) {
                const auto& q = path->pathCordinatesArray[static_cast<size_t>(s)];
                const float d = std::hypot(p.x - q[0], p.y - q[1]);
                if (d < best) best = d, step = s;
            }
            EXPECT_GT(deckZ, depthAt(step)) << "the over-pass's marble at the deck's end is drawn over it";
            EXPECT_GT(std::hypot(p.x - at[0], p.y - at[1]), roof->widthMultiplier * 0.5f);
        }
    }
    engine::Destroy(holder);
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

// What one level leaves in the statics (continues bought, coins and boosters spent, a pause, a running
// power-up, the end state) is gone when the next level's scene loads, without any test helper.
TEST_F(SceneGame, EveryLevelStartsFromFreshStatics) {
    Play(1);
    WEndLevel::rewindCount = 2;
    WEndLevel::coinsSpentInLevel = 2100;
    WEndLevel::boostersUsedInLevel = 3;
    WEndLevel::currentRewindCost = 1200;
    WEndLevel::endGame = true;
    WEndLevel::endGameCause = WEndLevel::EndGameCause::LOOSE;
    WMain::isGamePaused = true;
    WMain::PopupTimeIsUpShown = true;
    PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::SLOW;
    PowerUpManager::isInRewindActive = true;
    WChainOfChains::isBallCollided = true;
    const int idsUsed = WBall::idCounter;
    ASSERT_GT(idsUsed, 0);

    Play(2);
    EXPECT_EQ(WEndLevel::rewindCount, 0);
    EXPECT_EQ(WEndLevel::coinsSpentInLevel, 0);
    EXPECT_EQ(WEndLevel::boostersUsedInLevel, 0);
    EXPECT_EQ(WEndLevel::currentRewindCost, 0);
    EXPECT_FALSE(WEndLevel::endGame);
    EXPECT_EQ(WEndLevel::endGameCause, WEndLevel::EndGameCause::NONE);
    EXPECT_FALSE(WMain::isGamePaused);
    EXPECT_FALSE(WMain::PopupTimeIsUpShown);
    EXPECT_EQ(PowerUpManager::powerUpActive, PowerUpManager::PowerUpType::NO);
    EXPECT_FALSE(PowerUpManager::isInRewindActive);
    EXPECT_FALSE(WChainOfChains::isBallCollided);
    EXPECT_EQ(Tansy::GameLogic::GameFlowManager::gameFlow, Tansy::GameLogic::GameFlowManager::GameFlow::FORWARD);
    // The ball ids start again from 0 in the new scene: its pools hold fewer ids than the old level used.
    EXPECT_LE(WBall::idCounter, idsUsed);
}

// One seed, two plays of a level: the same colours enter every path and the shooter loads the same
// colours. Another seed gives another run.
TEST_F(SceneGame, ASeededLevelReplaysTheSameColours) {
    auto record = [&](uint64_t seed) {
        engine::Random::Seed(seed);
        std::vector<int> colours;
        auto entered = WLevelPath::OnBallAdded.Connect([&](WBall* b) { colours.push_back(ToInt(b->type)); });
        Play(1);
        StepFrames(120);
        if (auto* shooter = WShooter::Instance()) {
            if (shooter->currentBallToShoot) colours.push_back(1000 + ToInt(shooter->currentBallToShoot->type));
            if (shooter->nextBallToShoot) colours.push_back(2000 + ToInt(shooter->nextBallToShoot->type));
        }
        return colours;
    };
    const auto first = record(7);
    ASSERT_GT(first.size(), 10u);
    EXPECT_EQ(record(7), first);
    EXPECT_NE(record(8), first);
}

TEST_F(SceneGame, MissingLevelLeavesForTheMapWithoutPaths) {
    engine::SceneManager::RegisterBuilder("SceneMap", [](engine::Scene&) {});
    tansy::test::LogCapture log;
    EXPECT_EQ(Play(999), 0);
    EXPECT_FALSE(GameData::CurrentLevel);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneMap");
}

}  // namespace
