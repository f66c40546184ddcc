// The daily calendar over a table of visits in a fixed time zone with daylight saving: streaks, a skipped
// day, a date that goes back, the seventh and eighth days, visits on the days the clocks change; the
// 13-level gate, an unreachable time service, the two reminders, and the calendar popup's claim.

#include <gtest/gtest.h>

#include <atomic>

#include "chain/WGameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/records/NotificationSave.h"
#include "foundation/widgets/ItemLerper2.h"
#include "services/daily_rewards/DailyCookie.h"
#include "services/daily_rewards/DailyRewardsController.h"
#include "services/daily_rewards/PopupDailyRewards.h"
#include "tests/services/ServicesFixture.h"

using Tansy::LocalTime;
using Tansy::NotificationSave;
using Tansy::PlayerStatsData;
using Tansy::UnixDateTime;
using Tansy::DailyRewards::DailyRewardsController;
using Tansy::Popups::PopupDailyRewards;
using Tansy::Popups::PopupType;
using Booster = Tansy::GameLogic::Booster;

namespace {

// Fixture with a local HTTP server in place of the time service. A test describes a visit by its
// local date and time; Visit sets the clocks and runs the check, and OpenedDay reads the calendar
// it opened and clears it away for the next visit.
class DailyRewardsTest : public tansy::test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        server = std::make_unique<testsupport::LocalHttpServer>();
        // The handler reads its two inputs at the moment of the request, so a test can change the
        // time or take the service down between visits. The stamp travels as a quoted string of
        // whole seconds, not as a JSON number.
        server->Server().Get("/UnixTime/tounixtimestamp", [this](const httplib::Request&, httplib::Response& res) {
            if (!serviceUp) {
                res.status = 503;
                return;
            }
            res.set_content("{\"UnixTimeStamp\": \"" + std::to_string(stampSeconds.load()) + "\"}", "application/json");
        });
        // The route is registered before the server starts, and the server runs before the
        // persistent objects are built.
        StartServer();
        BuildPersistentObjects();
        WaitForAnalytics();
        // Exactly the number of levels the gate asks for, so each test starts with the daily check
        // allowed; the gate test lowers it by one.
        PlayerStatsData::Instance().completedLevelsCount = 13;
    }

    // Runs one daily check with the time service telling `when`; false when no check ran.
    bool Visit(UnixDateTime when) {
        // The service and the game's own clock are set to the same instant, one in seconds and the
        // other in milliseconds, so the two never disagree about the date during a visit.
        stampSeconds = when.UnixSeconds();
        SetNow(when.UnixMilliseconds);
        auto* controller = DailyRewardsController::Instance();
        controller->GetDailyRewards(Tansy::SceneController::SceneName::SceneMap);
        // A check that starts is still running right after the call, because its answer has to
        // come over HTTP. Not running here therefore means the gate turned it away.
        if (!controller->CheckRunning()) return false;
        // A check that never finishes is recorded as a failure here, but the visit still reports
        // that one ran.
        EXPECT_TRUE(StepUntil([&] { return !controller->CheckRunning(); }));
        return true;
    }
    // The calendar popup that opened, with its day, closed again at once.
    int OpenedDay() {
        auto* popups = Tansy::Popups::PopupController::Instance();
        auto* popup = popups->GetPopup<PopupDailyRewards>(PopupType::PopupDailyRewards);
        if (!popup) return 0;
        // The day is copied out before the popup is closed, since the pointer should not be used
        // afterwards. The frames that follow let the close finish, so the next visit does not find
        // the old calendar.
        int day = popup->currentDayInWeek;
        popups->ForceCloseAllPopups();
        StepFrames(30);
        return day;
    }

    // A member, so the zone is in force before SetUp runs. In 2024 its clocks go forward on 31
    // March and back on 27 October, the dates the tests are built around.
    tansy::test::ScopedTimeZone zone{"Europe/Belgrade"};
    // Atomic because the server answers requests on its own threads while the test writes these
    // from the main one.
    std::atomic<int64_t> stampSeconds{0};
    std::atomic<bool> serviceUp{true};
};

struct Visited {
    int year, month, day, hour, minute;
    int streak;       // the streak after the visit
    int calendarDay;  // the day granted and shown; 0 for none
    const char* why;
};

TEST_F(DailyRewardsTest, TheCalendarFollowsCalendarDatesAcrossGapsDateChangesAndDaylightSaving) {
    auto& player = PlayerStatsData::Instance();
    // The rows are one continuous history and depend on their order: each visit starts from the
    // streak and date the row before it left. After the date goes back to 1 April, for example, 2
    // April counts as the next day and gives 2, although it had been visited before.
    const Visited visits[] = {
        {2024, 3, 28, 9, 0, 1, 1, "the first rewarded visit"},
        {2024, 3, 28, 23, 30, 1, 0, "the same day again"},
        {2024, 3, 29, 0, 10, 2, 2, "just after midnight"},
        {2024, 3, 30, 20, 0, 3, 3, "the day before the clocks go forward"},
        {2024, 3, 31, 9, 0, 4, 4, "23 hours between midnights is still one day"},
        {2024, 4, 2, 9, 0, 1, 1, "a day skipped"},
        {2024, 4, 1, 9, 0, 1, 1, "a date that went back"},
        {2024, 4, 2, 9, 0, 2, 2, "the next day again"},
        {2024, 4, 3, 8, 0, 3, 3, ""},
        {2024, 4, 4, 8, 0, 4, 4, ""},
        {2024, 4, 5, 8, 0, 5, 5, ""},
        {2024, 4, 6, 8, 0, 6, 6, ""},
        {2024, 4, 7, 8, 0, 7, 7, "day seven"},
        {2024, 4, 8, 8, 0, 8, 1, "day eight is day one of the calendar"},
        {2024, 4, 8, 22, 0, 8, 0, ""},
    };
    for (const Visited& v : visits) {
        SCOPED_TRACE(std::to_string(v.year) + "-" + std::to_string(v.month) + "-" + std::to_string(v.day) + " " + v.why);
        const int gold = player.GetGoldAmount();
        const auto events = AnalyticsEvents("DailyRewardCollected").size();
        ASSERT_TRUE(Visit(LocalTime(v.year, v.month, v.day, v.hour, v.minute)));
        EXPECT_EQ(player.GetDayInRow(), v.streak);
        EXPECT_EQ(OpenedDay(), v.calendarDay);
        // A repeated visit on the same date must leave no trace: no coins, no event and no
        // calendar, while the streak checked above keeps its value.
        if (v.calendarDay == 0) {
            EXPECT_EQ(player.GetGoldAmount(), gold);
            EXPECT_EQ(AnalyticsEvents("DailyRewardCollected").size(), events);
            continue;
        }
        // The visit is stored as the midnight that began its date, not as the time of day. That is
        // why 23:30 and 00:10, only 40 minutes apart, count as two days.
        EXPECT_EQ(player.GetDateOfLastVisit(), Tansy::LocalMidnight(v.year, v.month, v.day));
        // In this table only day one of the calendar pays coins, so 300 is added at streaks 1 and
        // 8 and nothing on the other days.
        EXPECT_EQ(player.GetGoldAmount(), gold + (v.calendarDay == 1 ? 300 : 0));
        auto logged = AnalyticsEvents("DailyRewardCollected");
        ASSERT_EQ(logged.size(), events + 1);
        // On the row for 8 April the event carries 8 while the calendar shows 1.
        EXPECT_EQ(logged.back()["dayNumber"], std::to_string(v.streak)) << "the streak, not the calendar day";
    }
}

TEST_F(DailyRewardsTest, DaysSevenAndTwoGrantTheirBoosters) {
    auto& player = PlayerStatsData::Instance();
    // Puts the player one day short of a full week: a streak of 6 last extended on 26 October, so
    // a visit on the 27th makes it 7.
    player.SetDayInRow(6);
    player.SetDateOfLastVisit(Tansy::LocalMidnight(2024, 10, 26));
    const int thunderbolts = player.GetBoosterAmount(Booster::Thunderbolt);
    const int colorBombs = player.GetBoosterAmount(Booster::ColorBomb);
    ASSERT_TRUE(Visit(LocalTime(2024, 10, 27, 19, 0)));  // the clocks went back: a 25-hour day
    EXPECT_EQ(player.GetDayInRow(), 7);
    EXPECT_EQ(player.GetBoosterAmount(Booster::Thunderbolt), thunderbolts + 1);
    EXPECT_EQ(player.GetBoosterAmount(Booster::ColorBomb), colorBombs + 1);
    EXPECT_EQ(OpenedDay(), 7);

    const int bombs = player.GetBoosterAmount(Booster::Bomb);
    // The visit above stored 27 October as the last date, so with the streak set back to 1 the
    // 28th gives 2, the day that pays a Bomb.
    player.SetDayInRow(1);
    ASSERT_TRUE(Visit(LocalTime(2024, 10, 28, 7, 0)));
    EXPECT_EQ(player.GetBoosterAmount(Booster::Bomb), bombs + 1);
}

// 47 hours between the two local midnights around the spring change: two calendar days, a gap.
TEST_F(DailyRewardsTest, ADaySkippedAcrossTheSpringChangeRestartsTheStreak) {
    auto& player = PlayerStatsData::Instance();
    player.SetDayInRow(3);
    player.SetDateOfLastVisit(Tansy::LocalMidnight(2024, 3, 30));
    // Guards the premise of the test. Whole days counted by dividing hours would give 47 / 24 = 1
    // and carry the streak on to 4; counted by calendar dates the gap is 2 and the streak
    // restarts.
    ASSERT_EQ((Tansy::LocalMidnight(2024, 4, 1) - Tansy::LocalMidnight(2024, 3, 30)).TotalHours(), 47);
    ASSERT_TRUE(Visit(LocalTime(2024, 4, 1, 10, 0)));
    EXPECT_EQ(player.GetDayInRow(), 1);
    EXPECT_EQ(OpenedDay(), 1);
}

TEST_F(DailyRewardsTest, TwelveLevelsAskNothingAndAnUnreachableServiceChangesNothing) {
    auto& player = PlayerStatsData::Instance();
    player.completedLevelsCount = 12;
    EXPECT_FALSE(Visit(LocalTime(2024, 5, 1, 12, 0)));
    // Gives a request sent a few frames late the chance to show up before the log is checked.
    StepFrames(5);
    EXPECT_TRUE(Requests("/UnixTime/tounixtimestamp").empty());

    player.completedLevelsCount = 13;
    serviceUp = false;
    ASSERT_TRUE(Visit(LocalTime(2024, 5, 1, 12, 0)));
    // One request and no retry inside the same check; the streak, the date and the popups stay as
    // they were for a player who never visited.
    EXPECT_EQ(Requests("/UnixTime/tounixtimestamp").size(), 1u);
    EXPECT_EQ(player.GetDayInRow(), 0);
    EXPECT_EQ(player.GetDateOfLastVisit(), UnixDateTime::MinValue());
    EXPECT_EQ(OpenedDay(), 0);

    serviceUp = true;  // the next completed load animation tries again
    ASSERT_TRUE(Visit(LocalTime(2024, 5, 1, 12, 5)));
    EXPECT_EQ(player.GetDayInRow(), 1);
}

TEST_F(DailyRewardsTest, AGrantMovesBothRemindersToTomorrowEvening) {
    // At 21:00 the late reminder's hour, 22:00, is still ahead on the same evening, yet both
    // reminders must move to the next day because today's reward has been taken.
    ASSERT_TRUE(Visit(LocalTime(2024, 3, 30, 21, 0)));
    auto& queue = NotificationSave::Instance().queuedNotifications;
    ASSERT_TRUE(queue.contains(NotificationSave::NotifType::DailyRewardEarly));
    ASSERT_TRUE(queue.contains(NotificationSave::NotifType::DailyRewardLate));
    // Tomorrow is the day the clocks go forward: the wall-clock hours still hold.
    EXPECT_EQ(UnixDateTime(queue[NotificationSave::NotifType::DailyRewardEarly].fireTime), LocalTime(2024, 3, 31, 18, 0));
    // From 21:00 on the 30th to 22:00 on the 31st only 24 hours pass, because one is skipped in
    // the night. Adding 25 hours would land on 23:00.
    EXPECT_EQ(UnixDateTime(queue[NotificationSave::NotifType::DailyRewardLate].fireTime), LocalTime(2024, 3, 31, 22, 0));
    EXPECT_EQ(queue[NotificationSave::NotifType::DailyRewardEarly].text, "Your daily prize is waiting. Don't lose your streak!");
    EXPECT_FALSE(queue[NotificationSave::NotifType::DailyRewardEarly].repeatInterval.has_value());
}

TEST_F(DailyRewardsTest, ThePopupShowsTheWeekAndFliesTodaysTilesToTheHudWhenClaimed) {
    // Stands in for the map's counters and has to exist before the popup opens, because the tiles
    // take their destinations from it.
    tansy::test::FakeMapHud hud;
    auto* popup = Open<PopupDailyRewards>(PopupType::PopupDailyRewards, {7});
    ASSERT_NE(popup, nullptr);
    engine::Ref<Tansy::Popups::Popup> ref(popup);
    ASSERT_EQ(popup->cakeDays.size(), 7u);
    // Days count from 1 and the list from 0, so day 7 is cakeDays[6].
    for (int day = 1; day <= 7; ++day) {
        auto cookies = popup->cakeDays[day - 1]->GetComponentsInChildren<DailyCookie>();
        EXPECT_EQ(cookies.size(), WGameSettings::DailyRewardsList.at(day).size()) << "day " << day;
        auto* collected = popup->cakeDays[day - 1]->transform()->parent()->Find("Collected");
        ASSERT_NE(collected, nullptr);
        // The days before today are marked as collected. Today's own mark stays hidden, since the
        // popup has not been claimed yet.
        EXPECT_EQ(collected->GetComponent<engine::CanvasGroup>()->alpha > 0.5f, day < 7) << "day " << day;
    }
    EXPECT_EQ(popup->tempCookieReward.size(), 2u) << "day seven pays two rewards";
    auto* gold = popup->cakeDays[0]->GetComponentsInChildren<DailyCookie>().front();
    EXPECT_EQ(gold->rewrdAmmount->text, "x300");
    EXPECT_TRUE(gold->rewrdAmmount->gameObject()->activeSelf());
    EXPECT_FALSE(popup->tempCookieReward[0]->rewrdAmmount->gameObject()->activeSelf()) << "an amount of 1 shows no text";
    EXPECT_EQ(popup->tempCookieReward[0]->lerp->endPosition.Get(), hud.level->transform()) << "boosters fly to the level";
    EXPECT_EQ(gold->lerp->endPosition.Get(), hud.gold->transform());

    ASSERT_TRUE(popup->claimButton->interactable());
    Tap(popup->claimButton.Get());
    // The button goes dead on the first tap, so the tiles cannot be sent off twice while they are
    // still flying.
    EXPECT_FALSE(popup->claimButton->interactable());
    EXPECT_TRUE(ClosesWithin(ref, 200)) << "closed when the first tile arrives";
    EXPECT_GE(hud.refreshes, 1) << "the counters are refreshed after the close";
}

}  // namespace
