// The shipped story played headless by a scripted player: it buys each card on the tablet with stars it
// has won, taps through every narrator, dialogue line and announcement, answers each question with its
// first answer, and goes on until the day it was sent to is over.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/Queuer.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/save/SaveSystem.h"
#include "foundation/tutorials/ClickTutorial.h"
#include "foundation/tutorials/TutorialManager.h"
#include "story/StoryCatalog.h"
#include "story/popups/PopupDialogue.h"
#include "story/popups/StoryPopups.h"
#include "story/tablet/TaskTablet.h"
#include "story/tablet/TaskTabletItem.h"
#include "tests/story/StoryFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy;

class StoryPlayTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        engine::Paths::SetResourcesRoot(TANSY_SOURCE_RESOURCES);
        engine::Resources::ClearCache();
        engine::Templates::ClearCache();
        ASSERT_TRUE(Localization::LocalizationManager::LoadLanguage("EN"));
        PopupDialogue::Skip = false;
        Populate();
        CreateTaskSystem();
    }
    // The map's persistent companions of the story: the popups and the deferred queue.
    void Populate() {
        engine::World::ActiveScene().name = "SceneMap";
        auto* go = engine::GameObject::Create("PopupController");
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        popups = go->AddComponent<Popups::PopupController>();
        engine::GameObject::Create("Queuer")->AddComponent<QueuerSystem::Queuer>();
        Step();
    }
    // A restart of the program with the same preferences store.
    void Reopen() {
        Popups::PopupController::ResetInstance();
        QueuerSystem::Queuer::ResetInstance();
        tasks = Restart();
        Populate();
    }
    void TearDown() override {
        engine::World::Clear();
        Popups::PopupController::ResetInstance();
        QueuerSystem::Queuer::ResetInstance();
        HUDInputController::ResetInstance();
        PopupDialogue::Skip = false;
        StoryFixture::TearDown();
    }

    // One frame as the player: taps whatever the story is waiting on.
    void PlayerFrame() {
        if (auto* dialogue = PopupDialogue::popupInstance.Get()) {
            if (!dialogue->instantiatedChoiceButtons.empty()) {
                if (auto& first = dialogue->instantiatedChoiceButtons.front(); first && first->button)
                    first->button->onClick.Invoke();
                ++answers;
            } else if (!dialogue->isClosing && frame_ % 6 == 0) {
                dialogue->Next();
            }
        }
        if (frame_ % 20 == 0) {
            if (auto* narrator = popups->GetPopup<Popups::PopupNarator>(Popups::PopupType::PopupNarator)) {
                narrator->CloseNarator();
                ++narrations;
            }
            if (auto* area = popups->GetPopup<Popups::PopupNewArea>(Popups::PopupType::PopupNewArea)) area->CloseNewArea();
            // The day bar's gifts: the player takes them.
            if (auto* gift = popups->GetPopup(Popups::PopupType::PopupReward); gift && !gift->isClosing) popups->ClosePopup(gift);
            // A map tutorial the story queued: its step's button is tapped; one whose button stands on
            // the map's HUD (absent here) is ended as that tap would.
            if (auto* manager = Tutorials::TutorialManager::InstanceIfPresent()) {
                for (auto name : std::vector(manager->activeTutorials.begin(), manager->activeTutorials.end())) {
                    auto* tutorial = manager->GetActiveTutorial(name);
                    auto* step = tutorial ? tutorial->Current() : nullptr;
                    if (step && step->ProgressionButton) step->ProgressionButton->onClick.Invoke();
                    else manager->EndTutorial(name);
                }
            }
        }
        ++frame_;
        Step();
    }
    // Plays until no subtask runs and no popup waits, at most the given game seconds.
    bool PlayUntilCalm(double seconds = 120) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (!tasks->taskInProgress && !popups->IsAnyPopupShowing() && popups->PendingPopupsCount() == 0 &&
                QueuerSystem::Queuer::QueueEmpty())
                return true;
            PlayerFrame();
        }
        std::string open;
        for (auto& p : popups->activePopups)
            if (p) open += p->name() + " ";
        ADD_FAILURE() << "still waiting: task in progress " << tasks->taskInProgress << ", popups [" << open
                      << "], pending " << popups->PendingPopupsCount() << ", queue empty " << QueuerSystem::Queuer::QueueEmpty();
        return false;
    }
    // Opens the tablet and buys the first card the player can pay; false when there is none.
    bool BuyNextCard() {
        auto* tablet = dynamic_cast<TaskTablet*>(popups->ShowPopupOver(Popups::PopupType::PopupTaskTablet, {true}));
        if (!tablet) return false;
        for (int i = 0; i < 120; ++i) Step();
        for (auto& [card, id] : tablet->taskInfoByTabletItem) {
            if (!card || !card->button) continue;
            card->button->onClick.Invoke();
            for (int i = 0; i < 300 && !tasks->taskInProgress; ++i) Step();
            if (tasks->taskInProgress) {
                ++bought;
                return true;
            }
        }
        popups->ClosePopupInstant(tablet);
        return false;
    }
    // Plays the story from its start until the given day has begun (or the story has no more days).
    void PlayUntilDay(int day) {
        GiveStars(200);
        tasks->Begin();
        ASSERT_TRUE(PlayUntilCalm()) << "the first task of the story never ended";
        for (int guard = 0; guard < 200 && TaskProgressSave::Instance().currentDay < day; ++guard) {
            if (!tasks->currentDay) break;
            ASSERT_TRUE(BuyNextCard()) << "day " << TaskProgressSave::Instance().currentDay << ": nothing to buy";
            ASSERT_TRUE(PlayUntilCalm()) << "day " << TaskProgressSave::Instance().currentDay << ", task "
                                         << (tasks->currentTask ? tasks->currentTask->id : -1) << " never ended";
        }
    }
    int SubtasksOfDays(int days) {
        int n = 0;
        for (int d = 0; d < days; ++d) {
            auto day = StoryCatalog::LoadDay(d);
            if (!day) continue;
            for (auto& task : day->taskList)
                if (task && task->id != day->startingTask && !task->isHidden) n += static_cast<int>(task->subTasks.size());
        }
        return n;
    }

    Popups::PopupController* popups = nullptr;
    int bought = 0, answers = 0, narrations = 0;
    long frame_ = 0;
};

TEST_F(StoryPlayTest, DayZeroPlaysThroughWithEverySubtaskBoughtOnTheTablet) {
    PlayUntilDay(1);
    EXPECT_EQ(TaskProgressSave::Instance().currentDay, 1);
    EXPECT_EQ(bought, SubtasksOfDays(1));
    EXPECT_GE(narrations, 2);
    EXPECT_LT(PlayerStatsData::Instance().GetStarsCount(), 200);
}

TEST_F(StoryPlayTest, TheFirstThreeDaysPlayEndToEnd) {
    PlayUntilDay(3);
    EXPECT_EQ(TaskProgressSave::Instance().currentDay, 3);
    EXPECT_EQ(bought, SubtasksOfDays(3));
    EXPECT_GE(answers, 1);
}

// The debug menu's presets (written by StoryOnMapTest from the story played over the map) bring the
// story to the day after.
TEST_F(StoryPlayTest, TheDayEndPresetsBringTheStoryToTheNextDay) {
    for (int day : {1, 2}) {
        const std::string name = "save_day" + std::to_string(day) + "_end";
        Reopen();
        using Pellwick::Save::SaveSystem;
        ASSERT_EQ(SaveSystem::MergePreset("Saves/" + name), SaveSystem::PresetResult::Merged) << name;
        Reopen();
        EXPECT_EQ(TaskProgressSave::Instance().currentDay, day) << name;
        tasks->Begin();
        EXPECT_TRUE(tasks->currentDay) << name;
        ASSERT_TRUE(PlayUntilCalm()) << name << ": the day's first task never ended";
    }
}

}  // namespace
}  // namespace tansy::test
