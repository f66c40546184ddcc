// The tablet's day bar and cards: percentages and thresholds, the day label, and the card that costs
// nothing.

#include <gtest/gtest.h>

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
    engine::World::BeginConstruction();
    auto* tablet = engine::GameObject::Create("PopupTaskTablet")->AddComponent<TaskTablet>();
    auto* card = engine::GameObject::Create("Card")->AddComponent<TaskTabletItem>();
    engine::World::EndConstruction();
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
