// Cost of one committed preference write and of a read, on the machine's real file system.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// Opens the preferences on a new database in its own temporary folder and removes both at the end.
// PlayerPrefs is one global store, so just one of these may live at a time.
class PrefsFile {
public:
    PrefsFile() {
        std::string pattern = (fs::temp_directory_path() / "tansy-prefs-bench-XXXXXX").string();
        // mkdtemp writes the folder's final name over the X characters, hence the modifiable
        // string.
        if (mkdtemp(pattern.data())) dir_ = pattern;
        engine::PlayerPrefs::Open((dir_ / "prefs.sqlite").string());
    }
    ~PrefsFile() {
        // The database is closed before its folder is deleted.
        engine::PlayerPrefs::Close();
        if (!dir_.empty()) fs::remove_all(dir_);
    }

private:
    fs::path dir_;
};

void BM_SetInt(benchmark::State& state) {
    PrefsFile file;
    int i = 0;
    for (auto _ : state) {
        // The keys cycle through 64 names, so after 64 writes the store stops growing and later
        // writes replace values.
        engine::PlayerPrefs::SetInt("key" + std::to_string(i % 64), i);
        ++i;
    }
}
BENCHMARK(BM_SetInt);

void BM_SetSaveRecord(benchmark::State& state) {
    PrefsFile file;
    std::string record(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) engine::PlayerPrefs::SetString("Tansy.PlayerStatsData", record);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SetSaveRecord)->Arg(256)->Arg(16 << 10);

void BM_GetInt(benchmark::State& state) {
    PrefsFile file;
    // Filled before timing starts, so each measured read finds its key.
    for (int i = 0; i < 64; ++i) engine::PlayerPrefs::SetInt("key" + std::to_string(i), i);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("key" + std::to_string(i++ % 64)));
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
