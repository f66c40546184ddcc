// A whole level played headless by the scripted player, without drawing: how many seconds of play the
// game simulates per second of wall-clock time.

#include <benchmark/benchmark.h>

#include "app/GameRegistration.h"
#include "chain/WBallPool.h"
#include "chain/WChainEffects.h"
#include "chain/WMain.h"
#include "engine/Engine.h"
#include "level_flow/WEndLevel.h"
// The scripted player is test support code; the benchmark builds it in.
#include "tests/support/ScriptedPlayer.cpp"

namespace {

void PlayLevel(benchmark::State& state) {
    const int levelIndex = static_cast<int>(state.range(0));
    double simulated = 0;
    int won = 0, runs = 0;
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Tansy::App::RegisterGameComponents();
    for (auto _ : state) {
        auto clock = std::make_shared<engine::ManualClock>();
        engine::Time::SetClock(clock);
        engine::Engine::Init({true, 0});
        engine::Random::Seed(2024);
        {
            tansy::test::ScriptedLevel level;
            if (!level.Build(levelIndex)) {
                state.SkipWithError("level files missing");
                break;
            }
            level.PlayUntilEnd(*clock, 300);
            simulated += level.PlayedSeconds();
            won += level.Won() ? 1 : 0;
            ++runs;
        }
        engine::World::Clear();
        WBallPool::Initialize();
        WChainEffects::ClearAll();
        WMain::ResetLevelStatics();
        engine::Engine::Shutdown();
        engine::Time::SetClock(nullptr);
    }
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["simulated_s_per_level"] = runs ? simulated / runs : 0;
    state.counters["won"] = runs ? static_cast<double>(won) / runs : 0;
}

}  // namespace

BENCHMARK(PlayLevel)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
