#pragma once
// Boots the engine headless with a hand-stepped clock and seeded randomness, so scene-level tests script
// frames deterministically.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace tansy::test {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the clock by seconds and runs one frame.
    void Step(double seconds = 1.0 / 60.0);
    void StepFrames(int frames, double seconds = 1.0 / 60.0);
    // A private resources root for files a test writes; Paths::ResourcesRoot points at it.
    std::filesystem::path UseTempResources();
    void WriteResource(const std::string& relativePath, const std::string& text);
    std::filesystem::path TempDir();

    std::shared_ptr<engine::ManualClock> clock;

private:
    std::filesystem::path temp_;
    std::string savedResources_;
    std::string savedDataDir_;
};

// The text of a fixture file under tests/data (relative path); fails the test when it cannot be read.
std::string FixtureText(const std::string& relativePath);

// Captures log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool Contains(const std::string& text) const;
    size_t Count(const std::string& text) const;
    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace tansy::test
