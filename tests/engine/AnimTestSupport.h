#pragma once
// A headless engine with a hand-stepped clock and a scratch resources root, for the animation tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"

namespace animtest {

class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::ManualClock>();
        engine::Time::SetClock(clock_);
        engine::Engine::Init({true, 0});
        oldRoot_ = engine::Paths::ResourcesRoot();
        root_ = std::filesystem::temp_directory_path() /
                ("tansy-anim-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Paths::SetResourcesRoot(root_.string());
        ClearCaches();
        engine::Engine::RunFrame();  // the first frame only starts the clock
    }
    void TearDown() override {
        engine::World::Clear();
        engine::AnimationEvents::Clear();
        ClearCaches();
        engine::Paths::SetResourcesRoot(oldRoot_);
        engine::Time::SetClock(nullptr);
        engine::Time::Reset();
        std::filesystem::remove_all(root_);
    }
    static void ClearCaches() {
        engine::Resources::ClearCache();
        engine::AnimationClip::ClearCache();
        engine::AnimatorController::ClearCache();
        engine::Templates::ClearCache();
        engine::Log::ResetOnceKeys();
    }
    // Writes text to a game path ("Animations/Show" becomes Animations/Show.json under the scratch root).
    void Write(const std::string& gamePath, const std::string& json) {
        auto file = root_ / (gamePath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    void Frame(double seconds) {
        clock_->Advance(seconds);
        engine::Engine::RunFrame();
    }
    // Frames of `step` seconds until `total` seconds have passed.
    void Frames(double total, double step) {
        for (double t = 0; t + 1e-9 < total; t += step) Frame(step);
    }

    std::shared_ptr<engine::ManualClock> clock_;
    std::filesystem::path root_;
    std::string oldRoot_;
};

}  // namespace animtest
