/*
 * Gives each test its own engine run: SetUp saves the process-wide paths, installs a hand-stepped
 * clock and points the data directory into a private temp directory, and TearDown undoes this. The
 * frame helpers move that clock, and the resource helpers clear the engine's caches after a change
 * of root or file. LogCapture works apart from the fixture, through a log sink.
 */
#include "tests/support/EngineFixture.h"

#include <fstream>
#include <sstream>
#include <random>

namespace tansy::test {

void EngineFixture::SetUp() {
    savedResources_ = engine::Paths::ResourcesRoot();
    savedDataDir_ = engine::Paths::DataDir();
    clock = std::make_shared<engine::ManualClock>();
    engine::Time::SetClock(clock);
    engine::Engine::Init({true, 0});
    engine::Random::Seed(12345);
    engine::Log::ResetOnceKeys();
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names, which would nest directories:
    // "Sizes/Grid.Fits/0" becomes "Sizes_Grid.Fits_0".
    for (auto& ch : name)
        if (ch == '/') ch = '_';
    // The random suffix keeps two runs of the same test apart.
    temp_ = std::filesystem::temp_directory_path() /
            ("tansy-test-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(temp_);
    engine::Paths::SetDataDir((temp_ / "data").string());
}

void EngineFixture::TearDown() {
    engine::Engine::Shutdown();
    engine::Time::SetClock(nullptr);
    engine::Paths::SetResourcesRoot(savedResources_);
    engine::Paths::SetDataDir(savedDataDir_);
    engine::Resources::ClearCache();
    engine::Templates::ClearCache();
    std::error_code ec;
    // With an error code, a failed delete does not throw out of the teardown.
    std::filesystem::remove_all(temp_, ec);
}

void EngineFixture::Step(double seconds) {
    clock->Advance(seconds);
    engine::Engine::RunFrame();
}

void EngineFixture::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

std::filesystem::path EngineFixture::TempDir() { return temp_; }

std::filesystem::path EngineFixture::UseTempResources() {
    auto root = temp_ / "resources";
    std::filesystem::create_directories(root);
    engine::Paths::SetResourcesRoot(root.string());
    engine::Resources::ClearCache();
    engine::Templates::ClearCache();
    return root;
}

void EngineFixture::WriteResource(const std::string& relativePath, const std::string& text) {
    // Writes under whatever root is current, so call UseTempResources first to keep the file out
    // of the saved root.
    auto file = std::filesystem::path(engine::Paths::ResourcesRoot()) / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    engine::Resources::ClearCache();
    engine::Templates::ClearCache();
}

std::string FixtureText(const std::string& relativePath) {
    std::ifstream in(std::filesystem::path(TANSY_TEST_DATA) / relativePath, std::ios::binary);
    // EXPECT does not stop the test: it is marked failed and goes on with an empty text.
    EXPECT_TRUE(in) << "fixture " << relativePath << " cannot be read";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LogCapture::LogCapture() {
    id_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
}
LogCapture::~LogCapture() { engine::Log::RemoveSink(id_); }
bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }
// Counts lines, not occurrences: a line holding the text twice adds one.
size_t LogCapture::Count(const std::string& text) const {
    size_t n = 0;
    for (auto& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace tansy::test
