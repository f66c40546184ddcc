// Carving obstacles on a tiled mesh the size of the navigation demo's plane (20 units, voxels of 0.1,
// tiles of 64 voxels): the tiled build, and one obstacle moved (its old cut filled in, a new one made
// and the touched tiles rebuilt), with a path query across the plane after it.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/NavMesh.h"

namespace {

using engine::NavMeshBuildSource;
using engine::NavMeshData;
using engine::NavMeshObstacleShape;

engine::NavMeshBuildSettings DemoSettings() {
    engine::NavMeshBuildSettings s;
    s.agentRadius = 0.4f;
    s.voxelSize = 0.1f;
    s.minRegionArea = 0.2f;
    return s;
}

std::vector<NavMeshBuildSource> Plane() {
    NavMeshBuildSource ground;
    ground.size = {20, 20, 0};
    ground.area = NavMeshBuildSource::kWalkable;
    return {ground};
}

void BM_TiledBuild(benchmark::State& state) {
    const int tileSize = static_cast<int>(state.range(0));
    std::shared_ptr<NavMeshData> data;
    for (auto _ : state) {
        data = NavMeshData::BuildTiled(Plane(), DemoSettings(), {-10, -10, 20, 20}, tileSize);
        if (!data) {
            state.SkipWithError("no mesh");
            break;
        }
    }
    if (data) state.counters["tiles"] = data->tilesX() * data->tilesY();
}
BENCHMARK(BM_TiledBuild)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

void BM_ObstacleMove(benchmark::State& state) {
    const int tileSize = static_cast<int>(state.range(0));
    auto data = NavMeshData::BuildTiled(Plane(), DemoSettings(), {-10, -10, 20, 20}, tileSize);
    if (!data) {
        state.SkipWithError("no mesh");
        return;
    }
    engine::NavMesh::SetActive(data);
    // A few standing obstacles, and one that moves back and forth across the middle.
    for (int i = 0; i < 8; ++i)
        data->AddObstacle({NavMeshObstacleShape::Kind::Disc, {-7.f + 2.f * static_cast<float>(i), 6}, {1.2f, 1.2f}, 0});
    NavMeshObstacleShape moving{NavMeshObstacleShape::Kind::Box, {0, 0}, {2, 1}, 30};
    auto id = data->AddObstacle(moving);
    data->UpdateObstacles();
    std::vector<engine::Vector2> path;
    int step = 0;
    for (auto _ : state) {
        moving.centre.x = static_cast<float>(step++ % 10) * 0.5f - 2.5f;
        data->RemoveObstacle(id);
        id = data->AddObstacle(moving);
        data->UpdateObstacles();
        benchmark::DoNotOptimize(engine::NavMesh::CalculatePath({-9, 0}, {9, 0}, path));
    }
    state.counters["corners"] = static_cast<double>(path.size());
    engine::NavMesh::Reset();
}
BENCHMARK(BM_ObstacleMove)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
