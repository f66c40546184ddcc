#pragma once
// The game as a benchmark runs it headless: the game's components and settings file, an empty data
// folder of its own under the temporary folder, a clock stepped by hand 1/60 s a frame, and the input,
// drawing (software, 1366 x 768) and silent sound systems. Errors only on the console.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameRegistration.h"
#include "engine/Engine.h"

namespace tansy::bench {

struct HeadlessGame {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::RenderSystem> render;
    // Run once the engine has shut down: the game's own statics that outlive it.
    std::function<void()> afterShutdown;

    explicit HeadlessGame(const std::string& dataFolderName) {
        using namespace engine;
        Log::SetConsoleLevel(LogLevel::Error);
        Tansy::App::RegisterGameComponents();
        const auto data = std::filesystem::temp_directory_path() / dataFolderName;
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
    ~HeadlessGame() {
        engine::Engine::Shutdown();
        render.reset();
        engine::Time::SetClock(nullptr);
        if (afterShutdown) afterShutdown();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Frame() {
        clock->Advance(1.0 / 60.0);
        engine::Engine::RunFrame();
    }
};

}  // namespace tansy::bench
