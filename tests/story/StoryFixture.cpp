/*
 * Wraps the same reset of the story's statics around each test, before the fixture story is copied
 * in and again after the world is cleared. Restart runs that reset in mid-test but leaves the
 * resources root alone, so the story files, edits included, stay as they were.
 */
#include "tests/story/StoryFixture.h"

#include <filesystem>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/queue/Queuer.h"
#include "foundation/save/SaveSystem.h"
#include "story/tasks/TaskController.h"

namespace tansy::test {

size_t RecordingHome::Count(const std::string& call) const {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

namespace {

void ResetStory() {
    Tansy::TaskSystemController::ResetInstance();
    Tansy::TaskController::ResetInstance();
    Tansy::Home::HomeApi::Set(nullptr);
    Tansy::QueuerSystem::TaskLink::Set(nullptr);
    Tansy::MapTaskLink::Set(nullptr, nullptr);
}

}  // namespace

void StoryFixture::SetUp() {
    FoundationFixture::SetUp();
    ResetStory();
    auto root = UseTempResources();
    std::filesystem::copy(std::string(TANSY_TEST_DATA) + "/story", root, std::filesystem::copy_options::recursive);
    Tansy::Home::HomeApi::Set(&home);
}

void StoryFixture::TearDown() {
    engine::World::Clear();
    ResetStory();
    FoundationFixture::TearDown();
}

Tansy::TaskSystemController* StoryFixture::CreateTaskSystem() {
    auto* go = engine::GameObject::Create("TaskSystemController");
    tasks = go->AddComponent<Tansy::TaskSystemController>();
    return tasks;
}

Tansy::TaskSystemController* StoryFixture::Restart() {
    engine::World::Clear();
    ResetStory();
    // ResetStory has just set the link to null, so the recorder has to be installed again. Its
    // list of calls isn't emptied: Count after a restart still includes calls from before it.
    Tansy::Home::HomeApi::Set(&home);
    Pellwick::Save::SaveSystem::Reset();
    engine::PlayerPrefs::Close();
    EXPECT_TRUE(engine::PlayerPrefs::Open((TempDir() / "prefs.sqlite").string()));
    return CreateTaskSystem();
}

bool StoryFixture::RunUntilIdle(double seconds) {
    // The time limit keeps a stuck subtask from hanging the test. With no task system the loop is
    // skipped and the result is false.
    for (double t = 0; t < seconds && tasks && tasks->taskInProgress; t += 1.0 / 60.0) Step();
    return tasks && !tasks->taskInProgress;
}

void StoryFixture::GiveStars(int stars) {
    auto& player = Tansy::PlayerStatsData::Instance();
    player.stars = stars;
    player.Save(false);
}

}  // namespace tansy::test
