/*
 * Feeds arbitrary bytes to the game's parsers and treats a broken promise as a crash. Each entry
 * parses its input, returns quietly when the parser refuses it, and otherwise uses the result as
 * the game would; where a result can be checked, a mismatch ends in a trap. Targets() ties each
 * entry to its name and seeds, and FindTarget looks one up. Boot has to run before the first
 * entry, and AfterEachInput after each one, so that inputs don't influence one another.
 */
#include "tests/fuzz/FuzzEntries.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "app/GameRegistration.h"
#include "chain/LevelElements.h"
#include "chain/PathGeometry.h"
#include "chain/WLevel.h"
#include "engine/Engine.h"
#include "engine/anim/AnimationClip.h"
#include "engine/xml/Xml.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/save/SaveSystem.h"

namespace tansy::fuzz {
namespace {

using Tansy::LevelInit::PathGeometry;

// Makes an owned string, since a string_view need not end in a null character.
std::string Text(std::string_view input) { return std::string(input); }

void JsonDocument(std::string_view input) {
    auto json = engine::ParseJson(Text(input));
    if (!json) return;
    // Everything read must write back and parse again.
    auto again = engine::ParseJson(json->dump());
    // The trap turns a wrong result into a crash, which the fuzzer keeps just as it keeps a memory
    // error.
    if (!again || *again != *json) __builtin_trap();
}

void Level(std::string_view input) {
    auto level = WLevel::ParseLevel(Text(input), "fuzz");
    if (!level) return;
    (void)level->UnplayableReason();
    auto text = engine::ToJsonText(*level);
    // What the loader wrote back is already in range: reading it changes nothing.
    auto back = WLevel::ParseLevel(text, "fuzz again");
    // Two written texts are compared, not the input with its output, because the first reading may
    // change values to bring them into range. Only the second reading has to leave everything as
    // it is.
    if (!back || engine::ToJsonText(*back) != text) __builtin_trap();
}

void Path(std::string_view input) {
    auto json = engine::ParseJson(Text(input));
    if (!json) return;
    LevelElements elements;
    if (!engine::FromJson(*json, elements)) return;
    // UnplayableReason is the gate: an empty reason means the paths may be sampled. The total
    // below checks that promise, since paths that pass the gate must not produce more than
    // maxLevelSamples together.
    if (!PathGeometry::UnplayableReason(elements).empty()) return;
    long long total = 0;
    for (const auto& path : elements.paths) {
        auto samples = PathGeometry::SamplePath(path);
        total += static_cast<long long>(samples.size());
        std::vector<int> crosses, crossesBackward;
        PathGeometry::CalculatePathCrosses(samples, 320, crosses, crossesBackward);
        (void)PathGeometry::BuildPathDrawing(samples, crossesBackward);
    }
    if (total > PathGeometry::maxLevelSamples) __builtin_trap();
}

void SaveRecord(std::string_view input) {
    // As the save store reads a stored text: its "$type" picks the record class.
    auto json = engine::ParseJson(Text(input));
    if (!json || !json->is_object()) return;
    auto t = json->find("$type");
    if (t == json->end() || !t->is_string()) return;
    // Only a registered type name gets further. An unknown name is a normal refusal and not an
    // error.
    const auto* type = Pellwick::Save::SaveSystem::FindTypeByName(t->get<std::string>());
    if (!type) return;
    auto record = type->create();
    engine::ReadContext ctx;
    record->ReadJson(*json, ctx);
    (void)record->ToLocalJson().dump();
    (void)record->ToOnlineCopy().dump();
    engine::ReadContext online;
    // The online form is read over the record that the local reading has already filled, with a
    // context of its own so that nothing noted during the first reading carries over.
    record->ReadJson(*json, online, engine::Online);
}

// Writes out one freshly created record per registered type, so the corpus starts with a sample of
// each class.
std::vector<std::string> SaveRecordSeeds() {
    std::vector<std::string> seeds;
    for (const auto& type : Pellwick::Save::SaveSystem::Types()) seeds.push_back(type.create()->ToLocalJson().dump(2));
    return seeds;
}

void StringTable(std::string_view input) {
    using Tansy::Localization::LocalizationManager;
    // The table is read as the game reads it, from a resources root of its own.
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() /
                   ("tansy-fuzz-strings-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "Languages/FZ");
        return dir;
    }();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadLanguage opens the file.
    std::ofstream(root / "Languages/FZ/strings.xml", std::ios::binary | std::ios::trunc) << input;
    // A copy is needed, because the root is replaced on the next line and has to be put back at
    // the end.
    const std::string shipped = engine::Paths::ResourcesRoot();
    engine::Paths::SetResourcesRoot(root.string());
    LocalizationManager::Reset();
    if (LocalizationManager::LoadLanguage("FZ")) {
        for (const auto& [key, text] : LocalizationManager::languageKeys) {
            (void)LocalizationManager::Get(key, true);
            (void)LocalizationManager::GetWithCaps(key);
        }
    }
    LocalizationManager::Reset();
    engine::Paths::SetResourcesRoot(shipped);
}

// The seeds mix files from Prefabs and Scenes, so each input is checked with both settings of the
// flag.
void TemplateOrScene(std::string_view input) {
    auto json = engine::ParseJson(Text(input));
    if (!json) return;
    (void)engine::Templates::CheckJson(*json, "fuzz", false);
    (void)engine::Templates::CheckJson(*json, "fuzz", true);
}

void AnimationClipFile(std::string_view input) {
    auto json = engine::ParseJson(Text(input));
    if (!json) return;
    std::string error;
    auto clip = engine::AnimationClip::FromJson(*json, "fuzz", &error);
    if (clip) (void)clip->length;
}

}  // namespace

void Boot() {
    static bool booted = false;
    if (booted) return;
    booted = true;
    auto data = std::filesystem::temp_directory_path() / ("tansy-fuzz-data-" + std::to_string(std::random_device{}()));
    // Every refused input logs an error; printing millions of them would only slow the search.
    engine::Log::SetConsoleLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    engine::Paths::SetDataDir(data.string());
    // Time moves only when told to, and the random seed below is fixed, so an input behaves the
    // same on each run.
    engine::Time::SetClock(std::make_shared<engine::ManualClock>());
    Tansy::App::RegisterGameComponents();
    engine::Engine::Init({true, 0});
    engine::Random::Seed(12345);
}

void AfterEachInput() {
    // Caches and once-only log keys fill with names taken from the inputs; keep each run from the last.
    engine::Log::ResetOnceKeys();
    engine::Resources::ClearCache();
    engine::Templates::ClearCache();
    // A clip or template left in a cache could change how the next input runs, and a crash would
    // then not repeat from its own input alone.
    engine::AnimationClip::ClearCache();
}

const std::vector<Target>& Targets() {
    // Built on first use and kept until the process ends, so the pointers that FindTarget hands
    // out stay valid.
    static const std::vector<Target> targets = {
        {"json", JsonDocument, {""}, {".json"}},
        {"level", Level, {"Game/LevelsJSON"}, {".json"}},
        {"path", Path, {"Game/PathsJSON"}, {".json"}},
        {"save_record", SaveRecord, {}, {}, SaveRecordSeeds},
        {"string_table", StringTable, {"Languages"}, {".xml"}},
        {"template", TemplateOrScene, {"Prefabs", "Scenes"}, {".json"}},
        {"animation_clip", AnimationClipFile, {"Animations"}, {".json"}},
    };
    return targets;
}

// Compares the characters of the name, not the pointers, and returns null when no target has it.
const Target* FindTarget(std::string_view name) {
    for (const auto& t : Targets())
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace tansy::fuzz
