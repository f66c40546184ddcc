// The home map as the headless game runs it at 1366 x 768 in the software renderer: the map scene's
// start (every furniture slot spawned from its template, covers, lamps, HUD), and one whole frame of the
// garden at the widest zoom (input, ticks, update, drawing).

#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"
#include "foundation/records/AreaSave.h"
#include "home/camera/CameraController.h"
#include "home/furniture/FurnitureDataHandler.h"

namespace {

// The map's furniture data outlives the engine; each run loads it anew.
struct MapRun : tansy::bench::HeadlessGame {
    MapRun() : HeadlessGame("tansy-bench-map-frame") {
        afterShutdown = [] { Tansy::FurnitureDataHandler::Reset(); };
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
