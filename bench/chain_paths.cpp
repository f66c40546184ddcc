// Building the paths of a level at its start: sampling every path into path steps, finding its
// crossings and computing its line, tunnel and bridges. Measured on the longest shipped level.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "chain/LevelElements.h"
#include "chain/PathGeometry.h"
#include "chain/WLevel.h"
#include "engine/Engine.h"

using Tansy::LevelInit::PathGeometry;

namespace {

// Finds the level whose paths have the most samples in total and keeps its elements. level stays 0
// when no level could be read.
struct LongestLevel {
    int level = 0;
    LevelElements elements;
    size_t samples = 0;

    LongestLevel() {
        // Levels are tried from 1 upwards until the first number without a file, so levels after a
        // gap are not seen. A level that exists but cannot be read is skipped.
        for (int n = 1; engine::Resources::Exists(WLevel::ResourcePath(n)); ++n) {
            auto lvl = WLevel::LoadLevel(n);
            if (!lvl) continue;
            auto json = engine::Resources::LoadJson(LevelElements::ResourcePath(lvl->pathIndex));
            LevelElements e;
            if (!json || !engine::FromJson(*json, e)) continue;
            size_t total = 0;
            for (auto& p : e.paths) total += PathGeometry::SamplePath(p).size();
            // The strict comparison keeps the lowest-numbered level on a tie and never picks one
            // without samples.
            if (total > samples) {
                samples = total;
                level = n;
                elements = std::move(e);
            }
        }
    }
};

// The search loads and samples every level, so it runs once, on first use. Callers fetch the
// result before their timed loop to keep that cost out of the measurement.
const LongestLevel& Longest() {
    static LongestLevel longest;
    return longest;
}

// Runs the three stages in their order of need: the samples feed the crossing search, whose
// backward list feeds the drawing. samples is added to, not reset, so it totals over all
// iterations.
void BuildPaths(const LevelElements& elements, size_t& samples) {
    for (const auto& path : elements.paths) {
        auto s = PathGeometry::SamplePath(path);
        std::vector<int> crosses, backward;
        PathGeometry::CalculatePathCrosses(s, 320, crosses, backward);
        auto drawing = PathGeometry::BuildPathDrawing(s, backward);
        benchmark::DoNotOptimize(drawing);
        samples += s.size();
    }
}

void BM_BuildLongestLevelPaths(benchmark::State& state) {
    const auto& longest = Longest();
    if (longest.level == 0) {
        state.SkipWithError("no shipped level found");
        return;
    }
    size_t samples = 0;
    for (auto _ : state) BuildPaths(longest.elements, samples);
    state.SetLabel(fmt::format("level {}, {} samples", longest.level, longest.samples));
    // kIsRate divides the total by the elapsed time, giving samples per second, comparable with
    // the sampling-only benchmark below.
    state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildLongestLevelPaths)->Unit(benchmark::kMillisecond);

// Sampling alone, per sample, on the same paths.
void BM_SampleLongestLevelPaths(benchmark::State& state) {
    const auto& longest = Longest();
    size_t samples = 0;
    for (auto _ : state)
        for (const auto& path : longest.elements.paths) {
            auto s = PathGeometry::SamplePath(path);
            samples += s.size();
            // Makes the result count as used, so the optimiser cannot drop the sampling.
            benchmark::DoNotOptimize(s.data());
        }
    state.counters["samples"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SampleLongestLevelPaths)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
