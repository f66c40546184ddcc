// One fixed tick of a level of three paths with 120 balls each (three chains of 40 per path), with the
// feed stopped so that every tick does the same work.
#include <benchmark/benchmark.h>

#include <memory>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PathLoader.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainOfChains.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level_flow/WEndLevel.h"

namespace {

class ClockHud : public ILevelHud {
public:
    float TempTimeInLevel() const override { return 1000; }  // past the insertion time: the feed stands
    void AddTimeInLevel(float) override {}
    void SetBoosterButtonsInteractable(bool) override {}
    void IncreseScore(int, engine::Vector3, const std::string&, engine::Color, const std::string&, int) override {}
    void ClearBoosterUnlockedTutorial() override {}
    void OnStoppedInsertingBalls() override {}
};

void BM_ChainTick(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    WMain::ResetLevelStatics();
    ClockHud hud;
    WLevelServices::SetHud(&hud);
    auto level = std::make_shared<WLevel>();
    level->levelType = LevelType::DESTROY_ALL;
    level->typeOfballs = {WBallType::red, WBallType::blue, WBallType::green, WBallType::yellow};
    level->randomesFactorForBallsInPath = {1, 2, 3};
    level->timeForInsertingBalls = 60;
    level->speedOfBallInPath = 30;
    Tansy::Data::GameData::CurrentLevel = level;

    auto* main = engine::GameObject::Create("Main")->AddComponent<WMain>();
    main->ballPrefab.clear();
    auto* loader = engine::GameObject::Create("PathLoader")->AddComponent<Tansy::LevelInit::PathLoader>();
    constexpr int steps = 120000;
    std::vector<std::vector<WBall*>> rears;
    for (int p = 0; p < 3; ++p) {
        auto* path = engine::GameObject::Create("LevelPath")->AddComponent<WLevelPath>();
        path->pathCordinatesArray.resize(steps);
        for (int k = 0; k < steps; ++k)
            path->pathCordinatesArray[static_cast<size_t>(k)] = {0.001f * static_cast<float>(k % 6000) - 3.0f,
                                                                 static_cast<float>(k / 6000) * 0.2f - 2.0f, 0};
        loader->LevelPaths.emplace_back(path);
        rears.emplace_back();
        for (int c = 0; c < 3; ++c) {
            auto chain = path->chainOfAllBalls->NewChain();
            path->chainOfAllBalls->AddLast(chain);
            for (int b = 0; b < 40; ++b) {
                WBall* ball = WBallPool::InstancePath().Remove();
                ball->type = level->typeOfballs[static_cast<size_t>((b / 3) % 4)];
                ball->ballState = WBall::BallState::INPATH;
                ball->transform()->SetPosition({0, 0, 0});
                chain->AddLast(engine::Ref<WBall>(ball));
            }
            rears.back().push_back(chain->FirstBall());
        }
    }
    main->StartLevel();
    main->IsStartSlowDownOn = false;
    WChain::ballsEntered = true;
    Tansy::GameLogic::GameFlowManager::GF(Tansy::GameLogic::GameFlowManager::GameFlow::FORWARD);

    auto place = [&] {
        for (auto& pathRears : rears)
            for (size_t c = 0; c < pathRears.size(); ++c)
                pathRears[c]->positionInPath = 1000 + static_cast<int>(c) * 40000;
    };
    place();
    int ticks = 0;
    for (auto _ : state) {
        main->Tick();
        if (++ticks == 300) {  // keep the chains away from the hole
            ticks = 0;
            place();
        }
    }
    state.SetItemsProcessed(state.iterations() * 360);
    WLevelServices::ClearAll();
    WBallPool::Initialize();
    engine::World::Clear();
    Tansy::Data::GameData::CurrentLevel.reset();
    WMain::ResetLevelStatics();
}

}  // namespace

BENCHMARK(BM_ChainTick)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
