// One whole frame of level 1's scene as the headless game runs it at 1366 x 768: input, the fixed ticks,
// update, drawing. The level is first played for five seconds so the chain is on the path.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameRegistration.h"
#include "chain/GameData.h"
#include "chain/WMain.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
    using namespace engine;
    Log::SetConsoleLevel(LogLevel::Error);
    Tansy::App::RegisterGameComponents();
    const auto data = std::filesystem::temp_directory_path() / "tansy-bench-level-frame";
    std::filesystem::create_directories(data);
    Paths::SetDataDir(data.string());
    Settings::LoadFile((std::filesystem::path(Paths::ResourcesRoot()) / "Settings/settings.json").string());
    Settings::Set("app.headless", true);
    Settings::Set("dev.level", 1);
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    Engine::Init({true, 0});
    Random::Seed(2024);
    Engine::AddSystem(std::make_shared<InputSystem>());
    RenderConfig config;
    config.headless = true;
    auto render = std::make_shared<RenderSystem>(config);
    Engine::AddSystem(render);
    Engine::AddSystem(AudioSystem::Create(true));
    if (!SceneManager::LoadSceneNow("SceneGame")) {
        state.SkipWithError("SceneGame did not load");
        return;
    }
    auto frame = [&] {
        clock->Advance(1.0 / 60.0);
        Engine::RunFrame();
    };
    for (int i = 0; i < 300; ++i) frame();
    for (auto _ : state) frame();
    state.counters["drawCalls"] = Graphics::DrawCallsThisFrame();
    Engine::Shutdown();
    render.reset();
    Time::SetClock(nullptr);
    Tansy::Data::GameData::Reset();
    WMain::ResetLevelStatics();
}

}  // namespace

// A fixed count keeps every run on the same stretch of the level.
BENCHMARK(BM_LevelFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
