// The save store: writing all thirteen records (SaveAll(false)), opening the store and reading the records
// at start-up, over the real SQLite preferences store in a temporary directory, with records filled as a
// mid-game player's.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/AreaSave.h"
#include "foundation/records/CharactersSave.h"
#include "foundation/records/CookbookUserSave.h"
#include "foundation/records/FurnitureSave.h"
#include "foundation/records/LevelEditorSave.h"
#include "foundation/records/NotificationSave.h"
#include "foundation/records/QueuerSave.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/records/TimeOfDaySave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/save/SaveSystem.h"

namespace {

using Pellwick::Save::SaveSystem;

// Opens a preferences store in a new directory with a random suffix, so that runs do not meet each
// other's data. The directory must exist first, because SQLite creates a database file but not its
// parent folders. The caller gets the path back and has to close the store before deleting it.
std::filesystem::path OpenTempStore() {
    auto dir = std::filesystem::temp_directory_path() / ("tansy-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::PlayerPrefs::Open((dir / "prefs.sqlite").string());
    return dir;
}

// Needs an open store, since it resets and initialises the save system before filling the records
// in memory. It writes nothing by an explicit save; callers follow it with SaveAll(false).
void FillRecords() {
    using namespace Tansy;
    SaveSystem::Reset();
    SaveSystem::Init();
    auto& stats = PlayerStatsData::Instance();
    stats.UUID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    stats.gold = 1234;
    stats.completedLevelsCount = 57;
    // Twenty friends, with ids from id0 to id19, give the statistics record a list of some length.
    for (int i = 0; i < 20; ++i) stats.profileData.friends.push_back({"id" + std::to_string(i), "Friend", "", "", {}});
    PlayerData::Instance().Name("Mira");
    // Walks the enum's own entries, so a tutorial added to the enum is marked as watched here
    // without an edit.
    for (auto& [t, n] : engine::EnumEntries<Tutorials::TutorialName>()) Tutorials::TutorialSave::Instance().TutorialsWatched.Add(t);
    // The result is dropped: the call is made only to reach the record's instance, which keeps its
    // initial contents. The other bare Instance() calls below do the same.
    QueuerSystem::QueuerSave::Instance();
    NotificationSave::Instance().queuedNotifications[NotificationSave::NotifType::DailyReminder] = {
        NotificationSave::NotifType::DailyReminder, "Come back!", {}, TimeSpan::FromDays(1)};
    AreaManagement::AreaSave::Instance().UnlockedAreas.Add(AreaManagement::AreaType::HouseFront);
    FurnitureSave::Instance();
    for (auto& [c, n] : engine::EnumEntries<CharacterType>())
        CharactersSave::Instance().SavedCharactersInfo[c] = CharactersSaveData(1, 2, 0, 1, 0, false);
    TimeOfDaySave::Instance();
    // Six tasks with four subtasks each put 24 subtask entries in the record.
    for (int t = 0; t < 6; ++t) {
        TaskSaveInfo info;
        info.id = t;
        info.subTasksSave.resize(4);
        TaskProgressSave::Instance().activeTasks.push_back(info);
    }
    TaskTabletSave::Instance();
    Cookbook::Recipe recipe;
    recipe.name = "Strawberry cake";
    recipe.description = "A cake with strawberries and cream, baked slowly.";
    recipe.ingredients = {{Cookbook::IngredientType::Strawberry, "Strawberry", 10},
                          {Cookbook::IngredientType::Chocolate, "Chocolate", 5}};
    recipe.rewardsList = {{ConsumableType::gold, 100}, {ConsumableType::Bomb, 1}};
    auto& cookbook = CookbookUserSave::Instance();
    for (int i = 0; i < 3; ++i) cookbook.activeRecipes.push_back(recipe);
    cookbook.cookingRecipe = recipe;
    // Each collection holds the recipe four times, three in its list and one on its own. With the
    // three active recipes and the one cooking, the cookbook carries 3 + 1 + 2 x 4 = 12 copies.
    for (int i = 0; i < 2; ++i) cookbook.activeCollections.push_back({Cookbook::CollectionType::BerryTale, "Berry", {recipe, recipe, recipe}, {}, recipe, {}});
    LevelEditorSave::Instance();
}

void BM_SaveAllLocal(benchmark::State& state) {
    auto dir = OpenTempStore();
    FillRecords();
    // One save before timing keeps the first write into the new store out of the measurement.
    SaveSystem::SaveAll(false);
    size_t bytes = 0;
    // Sizes are taken from a separate dump of each record, outside the timed loop, so the counter
    // adds nothing to the result.
    for (auto& r : SaveSystem::Records()) bytes += r->ToLocalJson().dump(2).size();
    for (auto _ : state) SaveSystem::SaveAll(false);
    state.counters["records"] = static_cast<double>(SaveSystem::Records().size());
    state.counters["textBytes"] = static_cast<double>(bytes);
    // The store is closed before its directory goes, as some platforms refuse to delete a file
    // that is still open.
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAllLocal)->Unit(benchmark::kMillisecond);

void BM_LoadAtStartUp(benchmark::State& state) {
    auto dir = OpenTempStore();
    FillRecords();
    // Puts the filled records into the store, so that the loop has saved data to read back.
    SaveSystem::SaveAll(false);
    for (auto _ : state) {
        // Reset drops the state of the previous pass, so Init starts afresh; its cost is part of
        // the measured time.
        SaveSystem::Reset();
        SaveSystem::Init();
        benchmark::DoNotOptimize(SaveSystem::Records().size());
    }
    state.counters["records"] = static_cast<double>(SaveSystem::Records().size());
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadAtStartUp)->Unit(benchmark::kMillisecond);

// Opening the store at start-up: the read-only check for damage, the writer's set-up and its page check.
void BM_OpenStore(benchmark::State& state) {
    auto dir = OpenTempStore();
    FillRecords();
    SaveSystem::SaveAll(false);
    // Has to name the same file as OpenTempStore, or the loop would open a different store.
    const std::string path = (dir / "prefs.sqlite").string();
    for (auto _ : state) {
        // The first pass closes the store left open by OpenTempStore and later ones close that of
        // the pass before. Closing is timed along with opening, and the last store stays open
        // until the Close after the loop.
        engine::PlayerPrefs::Close();
        benchmark::DoNotOptimize(engine::PlayerPrefs::Open(path));
    }
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(path));
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
