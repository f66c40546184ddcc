// The tablet's day bar and cards: percentages and thresholds, the day label, and the card that costs
// nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "foundation/input/HUDInputController.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "story/tablet/TabletRewards.h"
#include "story/tablet/TaskTablet.h"
#include "story/tablet/TaskTabletItem.h"
#include "tests/story/StoryFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy;

TEST(TabletRewardsText, PercentagesThresholdsAndDayLabels) {
    const std::pair<float, const char*> percentages[] = {{0.456f, "45%"}, {0.999f, "99%"}, {1.0f, "100%"}, {0, "0%"}};
    for (auto& [fill, text] : percentages) EXPECT_EQ(TabletRewards::GetPercentage(fill), text) << fill;
    EXPECT_FLOAT_EQ(TabletRewards::RoundPercent(0.30f), 0.30f);
    EXPECT_FLOAT_EQ(TabletRewards::RoundPercent(0.125f), 0.12f);  // a half goes to the even neighbour
    EXPECT_FLOAT_EQ(TabletRewards::RoundPercent(0.135f), 0.14f);
    EXPECT_EQ(TabletRewards::DayLabel(-1), "Day 1");
    EXPECT_EQ(TabletRewards::DayLabel(0), "Day 1");
    EXPECT_EQ(TabletRewards::DayLabel(1), "Day 2");
}

class TabletTest : public StoryFixture {};

// A card whose subtask costs nothing has no stars to fly, and used to leave the input off for good.
TEST_F(TabletTest, AFreeCardStartsItsTaskAtOnce) {
    CreateTaskSystem();
    tasks->LoadDayInfo(0);
    auto* tablet = engine::GameObject::Create("PopupTaskTablet")->AddComponent<TaskTablet>();
    auto* card = engine::GameObject::Create("Card")->AddComponent<TaskTabletItem>();
    card->taskTablet = tablet;
    card->task = tasks->currentDay->taskList[1];
    card->price = 0;
    card->BeginTask();
    EXPECT_EQ(tablet->chosenTask, 1);
    card->BeginTask();  // a second tap changes nothing
    EXPECT_EQ(tablet->chosenTask, 1);
}

}  // namespace
}  // namespace tansy::test

namespace tansy::test {
namespace {

// The tablet as the player uses it, with the shipped popup templates over the fixture story.
class TabletPlayTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        const std::filesystem::path shipped = std::string(TANSY_SOURCE_DIR) + "/resources";
        for (const char* folder : {"Prefabs", "Animations", "Sprites/UI", "Sprites/Rewards", "Audio/SFX", "Settings"}) {
            auto to = std::filesystem::path(engine::Paths::ResourcesRoot()) / folder;
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy(shipped / folder, to, std::filesystem::copy_options::recursive);
        }
        engine::Resources::ClearCache();
        auto* go = engine::GameObject::Create("PopupController");
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        popups = go->AddComponent<Popups::PopupController>();
        Step();
        CreateTaskSystem();
    }
    void TearDown() override {
        engine::World::Clear();
        Popups::PopupController::ResetInstance();
        HUDInputController::ResetInstance();
        StoryFixture::TearDown();
    }
    TaskTablet* OpenTablet() {
        auto* tablet = dynamic_cast<TaskTablet*>(popups->ShowPopupOver(Popups::PopupType::PopupTaskTablet, {true}));
        for (int i = 0; i < 120; ++i) Step();  // shown, and its cards' routine over
        return tablet;
    }
    // Taps the card of a task and waits for its subtask to start.
    bool BuyOnTablet(int taskID) {
        TaskTablet* tablet = OpenTablet();
        if (!tablet) return false;
        for (auto& [card, id] : tablet->taskInfoByTabletItem)
            if (card && id == taskID && card->button) card->button->onClick.Invoke();
        for (int i = 0; i < 300 && !tasks->taskInProgress; ++i) Step();
        return tasks->taskInProgress;
    }
    Popups::PopupController* popups = nullptr;
};

TEST_F(TabletPlayTest, BuyingSubtasksOnTheTabletPlaysThemAndMovesTheDaysBar) {
    tasks->Begin();
    ASSERT_TRUE(RunUntilIdle());  // the first task announces task 1 in the new-task popup and ends
    EXPECT_FALSE(popups->GetPopup(Popups::PopupType::PopupNewTask));
    GiveStars(6);
    ASSERT_TRUE(BuyOnTablet(1));
    EXPECT_FALSE(popups->GetPopup(Popups::PopupType::PopupTaskTablet));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(PlayerStatsData::Instance().GetStarsCount(), 4);
    EXPECT_EQ(TaskProgressSave::Instance().GetCompletedSubTaskNumber(1), 1);
    ASSERT_TRUE(BuyOnTablet(1));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(PlayerStatsData::Instance().GetStarsCount(), 1);
    EXPECT_FLOAT_EQ(TaskTabletSave::Instance().DesiredSliderProgress, 0.4f);
    // The next showing runs the bar to 40 % and hands out the gift at 30 %.
    const int gold = PlayerStatsData::Instance().GetGoldAmount();
    TaskTablet* tablet = OpenTablet();
    ASSERT_TRUE(tablet);
    EXPECT_FLOAT_EQ(TaskTabletSave::Instance().SliderProgress, 0.4f);
    EXPECT_EQ(TaskTabletSave::Instance().PresentsClaimed, 1);
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), gold + 50);
    auto* rewards = tablet->GetComponent<TabletRewards>();
    ASSERT_TRUE(rewards && rewards->percentage);
    EXPECT_EQ(rewards->percentage->text, "40%");
    EXPECT_TRUE(popups->GetPopup(Popups::PopupType::PopupReward));
    // Task 1 was completed, so it shows once more as done and then leaves the save.
    EXPECT_FALSE(TaskProgressSave::Instance().GetActiveTaskWithID(1));
}

}  // namespace
}  // namespace tansy::test
