#pragma once
// A headless level on synthetic straight paths: level data, the main loop, the path loader and paths,
// with recording fakes for the level's other pieces.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PathLoader.h"
#include "chain/PowerUpManager.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainOfChains.h"
#include "chain/WGameSettings.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "chain/WRechainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level_flow/WEndLevel.h"
#include "level_flow/WLevelTimer.h"

namespace chaintest {

using Tansy::GameLogic::GameFlowManager;
using Flow = GameFlowManager::GameFlow;

class FakeHud : public ILevelHud {
public:
    float clock = 0;
    int boosterButtonsOn = 0;
    int stoppedInserting = 0;
    std::vector<engine::Vector3> scoreLabels;
    std::vector<std::string> scoreTexts;
    std::vector<WBallType> requirementUpdates;
    float TempTimeInLevel() const override { return clock; }
    void AddTimeInLevel(float s) override { clock += s; }
    void SetBoosterButtonsInteractable(bool on) override { boosterButtonsOn += on ? 1 : 0; }
    void IncreseScore(int, engine::Vector3 p, const std::string& text, engine::Color, const std::string&,
                      int) override {
        scoreLabels.push_back(p);
        scoreTexts.push_back(text);
    }
    void ClearBoosterUnlockedTutorial() override {}
    void OnStoppedInsertingBalls() override { ++stoppedInserting; }
    void UpdateHudRequirements(WBall& ball) override { requirementUpdates.push_back(ball.type); }
};

// The power-up end as the power-up side does it: rear-most chains forward, flow from the power-ups.
class FakePowerUps : public IPowerUps {
public:
    int deactivations = 0;
    void DeactivatePowerUp() override {
        ++deactivations;
        PowerUpManager::powerUpActive = PowerUpManager::PowerUpType::NO;
        for (WLevelPath* p : WMain::LevelPaths())
            if (p->chainOfAllBalls && p->chainOfAllBalls->Count() > 0)
                p->chainOfAllBalls->RearChain()->SetSpeedForward(WMain::ForwardSpeed);
        GameFlowManager::SetGameFlowByPowerUpActive();
    }
    std::vector<PowerUpManager::PowerUpType> signs;  // the power-up signs shown, in order
    void PlayPowerupFX(PowerUpManager::PowerUpType type) override { signs.push_back(type); }
    void CheckPowerUps() override {}
};

class FakeResults : public ILevelResults {
public:
    int nextLevel = 1;
    int completed = 0;
    int rewindPopups = 0;
    int retryPopups = 0;
    std::vector<int> statsCoins;
    std::vector<bool> onboarding;  // true: cookbook, false: tablet
    struct Played {
        int level;
        bool passed;
        int gold;
    };
    std::vector<Played> played;
    int GetNextLevelToPlay() const override { return nextLevel; }
    int CompletedLevelsCount() const override { return completed; }
    void SetPlayerStats(int coins) override {
        statsCoins.push_back(coins);
        ++completed;
        ++nextLevel;
    }
    void HandleCookbook() override {}
    void QueueOnboardingPopup(bool cookbook) override { onboarding.push_back(cookbook); }
    void OpenRewindPopup() override { ++rewindPopups; }
    void OpenRetryPopup() override { ++retryPopups; }
    void LogLevelPlayed(int level, bool passed, int gold, int, int, int) override {
        played.push_back({level, passed, gold});
    }
};

class ChainFixture : public ::testing::Test {
protected:
    std::shared_ptr<WLevel> level = std::make_shared<WLevel>();
    WMain* main = nullptr;
    Tansy::LevelInit::PathLoader* loader = nullptr;
    std::vector<WLevelPath*> paths;
    FakeHud hud;
    FakePowerUps powerUps;
    FakeResults results;
    int levelToPlay = 500;

    void SetUp() override {
        // Every test starts from a fresh level, as a level scene does, whatever the test before it left.
        WMain::ResetLevelStatics();
        WEndLevel::ResetLevelStatics();
        WLevelServices::ClearAll();
        WLevelServices::SetHud(&hud);
        WLevelServices::SetPowerUps(&powerUps);
        WLevelServices::SetResults(&results);
        engine::Random::Seed(7);
        level->levelType = LevelType::DESTROY_ALL;
        level->typeOfballs = {WBallType::red, WBallType::blue, WBallType::green};
        level->randomesFactorForBallsInPath = {1, 2, 3};
        level->numberOfBallOnStartInit = 10;
        level->timeForInsertingBalls = 60;
        level->speedOfBallInPath = 30;
        Tansy::Data::GameData::CurrentLevel = level;
        // A level without predefined first balls unless a test asks for one.
        Tansy::Data::GameData::nextLevelToPlay = [this] { return levelToPlay; };
    }

    void TearDown() override {
        WLevelServices::ClearAll();
        WBallPool::Initialize();
        engine::World::Clear();
        Tansy::Data::GameData::Reset();
        Tansy::Data::GameData::nextLevelToPlay = nullptr;
        WMain::ResetLevelStatics();
        WEndLevel::ResetLevelStatics();
    }

    // Builds the level scene with straight paths of the given step counts; nothing is started yet.
    void Build(std::vector<int> stepCounts) {
        auto* mainObject = engine::GameObject::Create("Main");
        main = mainObject->AddComponent<WMain>();
        main->ballPrefab.clear();
        auto* loaderObject = engine::GameObject::Create("PathLoader");
        loader = loaderObject->AddComponent<Tansy::LevelInit::PathLoader>();
        int index = 0;
        for (int n : stepCounts) {
            auto* go = engine::GameObject::Create("LevelPath" + std::to_string(++index));
            auto* path = go->AddComponent<WLevelPath>();
            path->pathCordinatesArray.resize(static_cast<size_t>(n));
            for (int k = 0; k < n; ++k)
                path->pathCordinatesArray[static_cast<size_t>(k)] = {-6.0f + 0.001f * static_cast<float>(k + 1),
                                                                     0.5f * static_cast<float>(index), 0.0f};
            path->rand.seed(static_cast<unsigned>(100 + index));
            loader->LevelPaths.emplace_back(path);
            paths.push_back(path);
        }
    }

    // The level's start step, then the paths-loaded event (pools filled, opening roll-in).
    void Start() {
        main->StartLevel();
        Tansy::LevelInit::PathLoader::OnPathLoaded.Invoke();
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) main->Tick();
    }

    // Puts n balls of the given kinds in one new chain at the front of the path, rear ball at step rear.
    std::shared_ptr<WChain> AddChain(WLevelPath& path, int rear, std::vector<WBallType> kinds) {
        auto& coc = path.chainOfAllBalls;
        auto chain = coc->NewChain();
        coc->AddLast(chain);
        int k = 0;
        for (WBallType t : kinds) {
            WBall* ball = WBallPool::InstancePath().Remove();
            ball->type = t;
            ball->ballState = WBall::BallState::INPATH;
            ball->positionInPath = rear + 640 * k++;
            ball->transform()->SetPosition({0, 0, 0});
            chain->AddLast(engine::Ref<WBall>(ball));
        }
        return chain;
    }

    static std::vector<int> Steps(const WChain& chain) {
        std::vector<int> out;
        for (auto& b : chain.ToArray()) out.push_back(b->positionInPath);
        return out;
    }
};

}  // namespace chaintest
