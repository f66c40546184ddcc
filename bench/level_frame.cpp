// One whole frame of level 1's scene as the headless game runs it at 1366 x 768: input, the fixed ticks,
// update, drawing. The level is first played for five seconds so the chain is on the path.

#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "chain/GameData.h"
#include "chain/WMain.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
    tansy::bench::HeadlessGame game("tansy-bench-level-frame");
    game.afterShutdown = [] {
        Tansy::Data::GameData::Reset();
        WMain::ResetLevelStatics();
    };
    engine::Settings::Set("dev.level", 1);
    if (!engine::SceneManager::LoadSceneNow("SceneGame")) {
        state.SkipWithError("SceneGame did not load");
        return;
    }
    for (int i = 0; i < 300; ++i) game.Frame();
    for (auto _ : state) game.Frame();
    state.counters["drawCalls"] = engine::Graphics::DrawCallsThisFrame();
}

}  // namespace

// A fixed count keeps every run on the same stretch of the level.
BENCHMARK(BM_LevelFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
