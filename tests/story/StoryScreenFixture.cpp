/*
 * Sets up the fixture story with the shipped prefabs, sprites and other screen resources and a
 * live popup controller, so that actions can be played against real popups. Play starts a list of
 * actions, and RunFrames or RunUntilFinished then carries it on by updating it once before each
 * frame. The list belongs to the fixture and not to a task, so it advances only through these
 * methods.
 */
#include "tests/story/StoryScreenFixture.h"

#include <filesystem>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/localization/LocalizationManager.h"
#include "story/actions/flow/ActionListSequential.h"
#include "story/popups/PopupDialogue.h"

namespace tansy::test {

void StoryScreenFixture::SetUp() {
    StoryFixture::SetUp();
    const std::filesystem::path shipped = std::string(TANSY_SOURCE_DIR) + "/resources";
    for (const char* folder : {"Prefabs", "Animations", "Sprites/UI", "Sprites/Characters/NameTags", "Visuals",
                               "ChapterTransitions", "Settings"}) {
        auto to = std::filesystem::path(engine::Paths::ResourcesRoot()) / folder;
        // The recursive copy creates only the last folder of its target, so for
        // "Sprites/Characters/NameTags" the folders above it have to exist first.
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy(shipped / folder, to, std::filesystem::copy_options::recursive);
    }
    engine::Resources::ClearCache();
    Tansy::Localization::LocalizationManager::LoadLanguage("EN");
    Tansy::PopupDialogue::Skip = false;
    auto* go = engine::GameObject::Create("PopupController");
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::GraphicRaycaster>();
    popups = go->AddComponent<Tansy::Popups::PopupController>();
    Step();
    CreateTaskSystem();
    tasks->LoadDayInfo(0);
}

void StoryScreenFixture::TearDown() {
    playing.reset();
    engine::World::Clear();
    Tansy::Popups::PopupController::ResetInstance();
    Tansy::HUDInputController::ResetInstance();
    Tansy::PopupDialogue::Skip = false;
    StoryFixture::TearDown();
}

Tansy::TaskActionPtr StoryScreenFixture::Play(std::vector<Tansy::TaskActionPtr> actions) {
    // A second call replaces the earlier list, finished or not, and that one gets no more updates
    // from here.
    playing = std::make_shared<Tansy::TaskActions::ActionListSequential>(std::move(actions));
    playing->DoAction();
    return playing;
}

void StoryScreenFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (playing && !playing->IsFinished()) playing->UpdateAction();
        Step();
    }
}

bool StoryScreenFixture::RunUntilFinished(double seconds) {
    for (double t = 0; t < seconds && playing && !playing->IsFinished(); t += 1.0 / 60.0) RunFrames(1);
    // False means either that the time ran out or that Play was never called.
    return playing && playing->IsFinished();
}

}  // namespace tansy::test
