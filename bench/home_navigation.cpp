// The map's navigation: building the whole map's mesh from its table (walkable ground, scenery and
// every furniture slot at version 0), and one path query across the garden into the bakery.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/prefs/PlayerPrefs.h"
#include "home/navigation/GenerateNavMesh2D.h"
#include "home/navigation/MapNavigationLayout.h"
#include "home/navigation/NavMeshWalkableArea.h"

namespace {

// Builds the navigation object in a running headless engine and returns its generator without
// building a mesh. The pointer refers to a component of the engine's world, so callers use it only
// before Engine::Shutdown.
GenerateNavMesh2D* SetUpMap() {
    using namespace engine;
    Log::SetConsoleLevel(LogLevel::Error);
    Tansy::App::RegisterGameComponents();
    // The directory name is fixed, so successive set-ups share the same folder and preferences
    // file, and nothing here removes them.
    const auto data = std::filesystem::temp_directory_path() / "tansy-bench-home-navigation";
    std::filesystem::create_directories(data);
    Paths::SetDataDir(data.string());
    PlayerPrefs::Open((data / "prefs.sqlite").string());
    // Nothing advances this clock, so engine time stands still throughout the benchmark.
    Time::SetClock(std::make_shared<ManualClock>());
    Engine::Init({true, 0});
    auto* go = GameObject::Create("Navigation");
    auto* surface = go->AddComponent<NavMeshSurface>();
    auto* area = go->AddComponent<NavMeshWalkableArea>();
    auto* generator = go->AddComponent<GenerateNavMesh2D>();
    generator->surf = surface;
    // The layout is added between the construction calls so that its walkableArea is already set
    // when World::Activate brings the object to life.
    World::BeginConstruction();
    auto* layout = go->AddComponent<Tansy::Home::MapNavigationLayout>();
    layout->walkableArea = area;
    World::EndConstruction();
    World::Activate(go);
    return generator;
}

void BM_MapNavMeshBuild(benchmark::State& state) {
    GenerateNavMesh2D* generator = SetUpMap();
    for (auto _ : state) {
        if (!generator->RebuildNavMesh()) {
            state.SkipWithError("no mesh");
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            break;
        }
    }
    // Both counters are read before Shutdown, while the mesh and the generator still exist.
    // Without an active mesh the polygon count is reported as 0.
    state.counters["polygons"] = engine::NavMesh::Active() ? engine::NavMesh::Active()->polygonCount() : 0;
    state.counters["obstacles"] = static_cast<double>(generator->allSources.size());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_MapNavMeshBuild)->Unit(benchmark::kMillisecond);

void BM_MapPathQuery(benchmark::State& state) {
    GenerateNavMesh2D* generator = SetUpMap();
    generator->RebuildNavMesh();
    // Kept outside the loop so that the queries share one vector, whose last contents also supply
    // the corner count.
    std::vector<engine::Vector2> path;
    for (auto _ : state) {
        const bool found = engine::NavMesh::CalculatePath({5.5f, -4.3f}, {-4.5f, 3.2f}, path);
        benchmark::DoNotOptimize(found);
        if (!found) {
            state.SkipWithError("no path");
            break;
        }
    }
    state.counters["corners"] = static_cast<double>(path.size());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_MapPathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
