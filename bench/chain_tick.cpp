// Fixed ticks of levels whose feed has stopped, so every tick does the same work: the chains move and the
// shot, collision, match and end rules run over them (WChainRules is present, nothing touches).
// BM_ChainTick: three paths of 120 balls (three chains of 40 each). BM_ChainTickWithBoosters: the same
// with the level's boosters, power-ups, combos, strike bonus and effects in place, a power-up scheduled
// and its schedule checked every tick. BM_ChainTickScaling: one path of 100 to 1,600 balls, in chains of
// 40, for the cost per ball as the chains outgrow the caches.
#include <benchmark/benchmark.h>

#include <memory>

#include "chain/GameData.h"
#include "chain/GameFlowManager.h"
#include "chain/PathLoader.h"
#include "chain/WBall.h"
#include "chain/WBallPool.h"
#include "chain/WChainOfChains.h"
#include "chain/WChainRules.h"
#include "chain/WLevelPath.h"
#include "chain/WLevelServices.h"
#include "chain/WMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level_flow/WEndLevel.h"
#include "shooter/BoosterManager.h"
#include "shooter/ComboManager.h"
#include "shooter/PowerUpSchedule.h"
#include "shooter/StrikeBonusManager.h"
#include "shooter/WLevelEffects.h"

namespace {

// Stands in for the level's HUD: the calls do nothing, and the clock is fixed at 1000, well past
// the 60 that Level sets as timeForInsertingBalls.
class ClockHud : public ILevelHud {
public:
    float TempTimeInLevel() const override { return 1000; }  // past the insertion time: the feed stands
    void AddTimeInLevel(float) override {}
    void SetBoosterButtonsInteractable(bool) override {}
    void IncreseScore(int, engine::Vector3, const std::string&, engine::Color, const std::string&, int) override {}
    void ClearBoosterUnlockedTutorial() override {}
    void OnStoppedInsertingBalls() override {}
};

constexpr int kBallsPerChain = 40;
constexpr int kChainPitch = 40000;  // steps from one chain's rear ball to the next one's

// Builds a running level in code, with no scene or level file, and steps it by hand. It works
// through global state (the HUD service, the current level, the ball pool and the level statics),
// so just one may exist at a time; the destructor puts that state back for the next benchmark.
class Level {
public:
    Level(int paths, int balls, bool boosters = false) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // Clears what an earlier level left in the statics before anything here is built on them.
        WMain::ResetLevelStatics();
        WLevelServices::SetHud(&hud_);
        auto level = std::make_shared<WLevel>();
        level->levelType = LevelType::DESTROY_ALL;
        level->typeOfballs = {WBallType::red, WBallType::blue, WBallType::green, WBallType::yellow};
        level->randomesFactorForBallsInPath = {1, 2, 3};
        level->timeForInsertingBalls = 60;
        level->speedOfBallInPath = 30;
        if (boosters) level->powerUpArray = {{"slow", {1, 2, 6}}, {"reverse", {1, 2, 6}}};
        Tansy::Data::GameData::CurrentLevel = level;

        auto* mainObject = engine::GameObject::Create("Main");
        main_ = mainObject->AddComponent<WMain>();
        main_->ballPrefab.clear();
        mainObject->AddComponent<WChainRules>();
        if (boosters) {
            mainObject->AddComponent<WLevelEffects>();
            auto* b = engine::GameObject::Create("Boosters");
            b->AddComponent<Tansy::GameLogic::BoosterManager>();
            b->AddComponent<Tansy::GameLogic::ComboManager>();
            b->AddComponent<Tansy::GameLogic::StrikeBonusManager>();
            schedule_ = b->AddComponent<Tansy::GameLogic::PowerUpSchedule>();
        }
        auto* loader = engine::GameObject::Create("PathLoader")->AddComponent<Tansy::LevelInit::PathLoader>();
        // Rounds up, so a remainder gets a shorter chain: 100 balls give (100 + 39) / 40 = 3
        // chains of 40, 40 and 20.
        const int chains = (balls + kBallsPerChain - 1) / kBallsPerChain;
        // The extra 20000 steps leave room ahead. Three chains get 140000 steps, while the last
        // rear ball is placed at 81000.
        const int steps = chains * kChainPitch + 20000;
        for (int p = 0; p < paths; ++p) {
            auto* path = engine::GameObject::Create("LevelPath")->AddComponent<WLevelPath>();
            path->pathCordinatesArray.resize(static_cast<size_t>(steps));
            // Lays the path out as rows of 6000 steps: x runs from -3 to just under 3, then starts
            // again one row up. Step 6000 is at (-3, -3.8). After 40 rows, at step 240000, the
            // points repeat from the bottom, so long paths stay in the same area.
            for (int k = 0; k < steps; ++k)
                path->pathCordinatesArray[static_cast<size_t>(k)] = {0.001f * static_cast<float>(k % 6000) - 3.0f,
                                                                     static_cast<float>(k / 6000 % 40) * 0.2f - 4.0f, 0};
            loader->LevelPaths.emplace_back(path);
            rears_.emplace_back();
            int left = balls;
            for (int c = 0; c < chains; ++c) {
                auto chain = path->chainOfAllBalls->NewChain();
                path->chainOfAllBalls->AddLast(chain);
                // left runs on across the chains of a path, which is what makes the last one
                // short.
                for (int b = 0; b < kBallsPerChain && left > 0; ++b, --left) {
                    WBall* ball = WBallPool::InstancePath().Remove();
                    // Colours come in runs of three: balls 0 to 2 are red, 3 to 5 blue, 6 to 8
                    // green, 9 to 11 yellow, and ball 12 is red again. Each chain starts over at
                    // red.
                    ball->type = level->typeOfballs[static_cast<size_t>((b / 3) % 4)];
                    ball->ballState = WBall::BallState::INPATH;
                    ball->transform()->SetPosition({0, 0, 0});
                    chain->AddLast(engine::Ref<WBall>(ball));
                }
                // The first ball is the chain's rear one, and Place moves the chain by it. The
                // pointer does not own the ball, so it holds good just while no ball is removed,
                // which the standing feed and untouched chains provide for.
                rears_.back().push_back(chain->FirstBall());
            }
        }
        // Comes once the paths and their balls exist. The flags below are set after it, so that
        // starting the level cannot overwrite them.
        main_->StartLevel();
        if (schedule_) schedule_->StartPowerUpChecking();
        main_->IsStartSlowDownOn = false;
        WChain::ballsEntered = true;
        Tansy::GameLogic::GameFlowManager::GF(Tansy::GameLogic::GameFlowManager::GameFlow::FORWARD);
        Place();
    }
    // The order matters: the services let go of hud_ while it still exists, and the current level
    // is released after the world's objects are gone. The statics are reset last.
    ~Level() {
        WLevelServices::ClearAll();
        WBallPool::Initialize();
        engine::World::Clear();
        Tansy::Data::GameData::CurrentLevel.reset();
        WMain::ResetLevelStatics();
    }

    // Calls the level's tick directly, without the engine's frame loop, so no drawing or input is
    // measured. Every 300th call also puts the chains back, a small cost spread over the other
    // ticks.
    void Tick() {
        main_->Tick();
        if (schedule_) schedule_->CheckPowerUps();
        if (++ticks_ == 300) {  // keep the chains away from the hole and from each other
            ticks_ = 0;
            Place();
        }
    }

private:
    // Sets just the rear balls, at 1000, 41000, 81000 and so on. The same positions are used on
    // each path.
    void Place() {
        for (auto& pathRears : rears_)
            for (size_t c = 0; c < pathRears.size(); ++c)
                pathRears[c]->positionInPath = 1000 + static_cast<int>(c) * kChainPitch;
    }

    ClockHud hud_;
    WMain* main_ = nullptr;
    Tansy::GameLogic::PowerUpSchedule* schedule_ = nullptr;
    std::vector<std::vector<WBall*>> rears_;
    int ticks_ = 0;
};

void BM_ChainTick(benchmark::State& state) {
    Level level(3, 120);
    for (auto _ : state) level.Tick();
    // 3 paths of 120 balls make 360 items a tick, so the item rate reads as balls per second.
    state.SetItemsProcessed(state.iterations() * 360);
}

void BM_ChainTickWithBoosters(benchmark::State& state) {
    Level level(3, 120, true);
    for (auto _ : state) level.Tick();
    state.SetItemsProcessed(state.iterations() * 360);
}

void BM_ChainTickScaling(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    Level level(1, balls);
    for (auto _ : state) level.Tick();
    state.SetItemsProcessed(state.iterations() * balls);
    // The rate flag alone would give balls per second; kInvert turns it into time per ball. A flat
    // figure across the sizes means the cost grows in step with the ball count.
    state.counters["ns_per_ball"] = benchmark::Counter(static_cast<double>(state.iterations()) * balls,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ChainTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChainTickWithBoosters)->Unit(benchmark::kMicrosecond);
// The sizes make 3, 10 and 40 chains on the one path.
BENCHMARK(BM_ChainTickScaling)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
