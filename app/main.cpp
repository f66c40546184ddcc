/*
 * Starts the game, runs it and closes it down. The flags come first, then folders, log,
 * preferences and settings, then the engine and its systems, and last the first scene and the
 * frame loop. The order carries dependencies: files are located through the folders, the engine
 * and renderer are configured from the finished settings, and components are registered before a
 * scene is loaded. The exit code is 0 after help or a normal run, 1 if the first scene fails to
 * load, and 2 for bad flags or an unreadable --settings file.
 */
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/DevelopmentStart.h"
#include "app/GameRegistration.h"
#include "engine/Engine.h"
#include "chain/GameData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/player/PlayerStatsData.h"
#include "tests/support/Autoplay.h"

using namespace engine;

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Tansy::App::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "tansy: %s\n%s\n", error.c_str(), Tansy::App::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Tansy::App::Help(), stdout);
        return 0;
    }

    // Both folders must be set before the first path is asked for; the log, the preferences and
    // the settings below are all located through them.
    if (!options->resources.empty()) Paths::SetResourcesRoot(options->resources);
    if (!options->dataDir.empty()) Paths::SetDataDir(options->dataDir);
    Log::OpenFile(Paths::DataFile("tansy.log"));
    // The player's store: save records, the first-run mark and the sound settings.
    PlayerPrefs::Open(Paths::DataFile("prefs.sqlite"));

    // Settings are layered, later ones over earlier: the game's file, the data folder's optional
    // file, the --settings file, then the flags set below. Just the --settings file, being asked
    // for by name, stops the run when it cannot be read.
    Settings::LoadFile((std::filesystem::path(Paths::ResourcesRoot()) / "Settings/settings.json").string());
    if (std::filesystem::exists(Paths::DataFile("settings.json"))) Settings::MergeFile(Paths::DataFile("settings.json"));
    if (!options->settings.empty() && !Settings::MergeFile(options->settings)) {
        std::fprintf(stderr, "tansy: cannot read settings file \"%s\"\n", options->settings.c_str());
        return 2;
    }
    Settings::Set("app.headless", options->headless);
    if (options->level) Settings::Set("dev.level", *options->level);
    if (!options->screenshot.empty()) Settings::Set("app.screenshot", options->screenshot);

    Random::Seed(options->seed ? *options->seed : static_cast<unsigned long long>(std::time(nullptr)));

    Tansy::App::RegisterGameComponents();
    // A headless run steps 1/60 s a frame without waiting: the same flags and seed replay the same run.
    Engine::Init({options->headless, Settings::GetInt("app.targetFrameRate", 60), options->headless ? 1.0 / 60.0 : 0.0});
    Engine::AddSystem(std::make_shared<InputSystem>());
    auto renderSystem = RenderSystem::CreateFromSettings();
    if (!renderSystem->ok()) Log::Error("no renderer: nothing will be drawn");
    Engine::AddSystem(renderSystem);
    Engine::AddSystem(AudioSystem::Create(options->headless));

    // --scene wins over the app.firstScene setting, which itself falls back to SceneLoadGame.
    std::string first = options->scene.empty() ? Settings::GetString("app.firstScene", "SceneLoadGame") : options->scene;
    // The level scene plays the player record's next level.
    Tansy::Data::GameData::nextLevelToPlay = [] { return Tansy::PlayerStatsData::Instance().GetNextLevelToPlay(); };
    // Tests the resolved name, so a first scene chosen in the settings gets the services too. The
    // start-up scene brings these objects itself.
    if (first != "SceneLoadGame") Tansy::App::StartPersistentServices();
    if (options->autoplay) Engine::AddSystem(std::make_shared<tansy::test::Autoplay>());
    if (!SceneManager::LoadSceneNow(first)) {
        Log::Error("cannot start: scene \"{}\" could not be loaded", first);
        Engine::Shutdown();
        return 1;
    }
    Engine::Run(options->frames);
    Engine::Shutdown();
    // Closed after the engine, so that code run during shutdown still finds the store open.
    PlayerPrefs::Close();
    Log::CloseFile();
    return 0;
}
