// The home map as the headless game runs it at 1366 x 768 in the software renderer: the map scene's
// start (every furniture slot spawned from its template, covers, lamps, HUD), and one whole frame of the
// garden at the widest zoom (input, ticks, update, drawing).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "foundation/records/AreaSave.h"
#include "home/camera/CameraController.h"
#include "home/furniture/FurnitureDataHandler.h"

namespace {

struct MapRun {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::RenderSystem> render;

    MapRun() {
        using namespace engine;
        Log::SetConsoleLevel(LogLevel::Error);
        Tansy::App::RegisterGameComponents();
        const auto data = std::filesystem::temp_directory_path() / "tansy-bench-map-frame";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Paths::SetDataDir(data.string());
        Settings::LoadFile((std::filesystem::path(Paths::ResourcesRoot()) / "Settings/settings.json").string());
        Settings::Set("app.headless", true);
        Time::SetClock(clock);
        Engine::Init({true, 0});
        Random::Seed(2024);
        Engine::AddSystem(std::make_shared<InputSystem>());
        RenderConfig config;
        config.headless = true;
        render = std::make_shared<RenderSystem>(config);
        Engine::AddSystem(render);
        Engine::AddSystem(AudioSystem::Create(true));
    }
    ~MapRun() {
        engine::Engine::Shutdown();
        render.reset();
        engine::Time::SetClock(nullptr);
        Tansy::FurnitureDataHandler::Reset();
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        engine::Engine::RunFrame();
    }
};

// From the scene load to its first drawn frame; the furniture data is loaded once per run, as in the game.
void BM_MapStart(benchmark::State& state) {
    MapRun run;
    for (auto _ : state) {
        if (!engine::SceneManager::LoadSceneNow("SceneMap")) {
            state.SkipWithError("SceneMap did not load");
            return;
        }
        run.Frame();
    }
}

void BM_MapFrameWidestGarden(benchmark::State& state) {
    MapRun run;
    Tansy::AreaManagement::AreaSave::Instance().UnlockedAreas.Add(Tansy::AreaManagement::AreaType::HouseFront);
    if (!engine::SceneManager::LoadSceneNow("SceneMap")) {
        state.SkipWithError("SceneMap did not load");
        return;
    }
    run.Frame();
    auto* camera = Tansy::CameraController::Instance();
    camera->ZoomTo(camera->maxZoom, 0);
    camera->SetCameraPosition({0, -3.5f, 0});
    camera->CorrectBounds();
    for (int i = 0; i < 120; ++i) run.Frame();
    for (auto _ : state) run.Frame();
    state.counters["drawCalls"] = engine::Graphics::DrawCallsThisFrame();
}

}  // namespace

BENCHMARK(BM_MapStart)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameWidestGarden)->Iterations(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
