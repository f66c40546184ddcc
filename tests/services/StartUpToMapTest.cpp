// The shipped game from its start-up scene to the map, headless: the shop is prepared at the end of the
// loading, and on the map a player with 13 levels gets the day's reward in the calendar popup.

#include <gtest/gtest.h>

#include "engine/platform/InAppStore.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "tests/support/StoryProgress.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/scenes/SceneLoadGame.h"
#include "services/daily_rewards/PopupDailyRewards.h"
#include "services/shop/ShopController.h"
#include "tests/services/ServicesFixture.h"

using Tansy::PlayerStatsData;
using Tansy::Popups::PopupType;

namespace {

class StartUpToMapTest : public tansy::test::ServicesFixture {};

TEST_F(StartUpToMapTest, TheDaysRewardShowsOnTheMapAfterStartUp) {
    tansy::test::ScopedTimeZone zone("X-2");
    const Tansy::UnixDateTime now = Tansy::LocalTime(2024, 5, 14, 16, 30);
    SetNow(now.UnixMilliseconds);
    server = std::make_unique<testsupport::LocalHttpServer>();
    server->Server().Get("/UnixTime/tounixtimestamp", [now](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"UnixTimeStamp\": \"" + std::to_string(now.UnixSeconds()) + "\"}", "application/json");
    });
    StartServer();
    auto& player = PlayerStatsData::Instance();
    player.completedLevelsCount = 13;
    player.SetUUID("player-1");
    const int gold = player.GetGoldAmount();
    // A player past the story's last day: no story moment holds the day's reward back.
    tansy::test::PlayPastTheStory();

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("SceneLoadGame"));
    auto* startUp = engine::FindObjectOfType<Tansy::Scenes::SceneLoadGame>();
    ASSERT_NE(startUp, nullptr);
    ASSERT_TRUE(StepUntil([&] { return startUp->SyncFinished() && startUp->loadedRoot->activeSelf(); }, 60 * 30));
    EXPECT_TRUE(Tansy::ShopController::IsReady()) << "the start-up prepared the shop";
    EXPECT_TRUE(engine::InAppStore::Current().IsInitialized());
    EXPECT_TRUE(Requests("/UnixTime/tounixtimestamp").empty()) << "no daily reward in the start-up scene";

    startUp->LoadMap();
    auto* popups = Tansy::Popups::PopupController::Instance();
    ASSERT_TRUE(StepUntil([&] { return popups->GetPopup(PopupType::PopupDailyRewards) != nullptr; }, 60 * 20));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "SceneMap");
    auto* daily = popups->GetPopup<Tansy::Popups::PopupDailyRewards>(PopupType::PopupDailyRewards);
    EXPECT_EQ(daily->currentDayInWeek, 1);
    EXPECT_EQ(PlayerStatsData::Instance().GetGoldAmount(), gold + 300);
    EXPECT_EQ(PlayerStatsData::Instance().GetDayInRow(), 1);
    EXPECT_EQ(PlayerStatsData::Instance().GetDateOfLastVisit(), Tansy::LocalMidnight(2024, 5, 14));
}

}  // namespace
