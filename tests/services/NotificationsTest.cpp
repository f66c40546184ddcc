// Local notifications: the saved queue (one entry per kind, active hours), what going to the background
// posts (past entries dropped, the daily reminder's rotating text, the weekday reminders' dates), coming
// back cancelling everything posted, and the desktop stand-in showing a due notification.

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/LocalNotifications.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/NotificationSave.h"
#include "services/notifications/SingletonNotificationManager.h"
#include "tests/services/ServicesFixture.h"

using Tansy::DateTimeOffset;
using Tansy::LocalTime;
using Tansy::NotificationSave;
using Tansy::TimeSpan;
using Tansy::UnixDateTime;
using Type = NotificationSave::NotifType;

namespace {

// The system's notification service as the game sees it: what is posted under which id.
class FakeSystem : public engine::LocalNotifications {
public:
    // Keyed by id, so posting again under the same id replaces the earlier notification, and tests
    // can look one up by its kind.
    std::map<int, engine::LocalNotification> posted;
    std::vector<engine::NotificationChannel> channels;
    int cancelledAll = 0;
    // Keeps each id asked for in call order, even when nothing was posted under it; CancelAll is
    // counted apart and adds nothing here.
    std::vector<int> cancelled;
    void RegisterChannel(const engine::NotificationChannel& c) override { channels.push_back(c); }
    void Post(const engine::LocalNotification& n) override { posted[n.id] = n; }
    void Cancel(int id) override {
        cancelled.push_back(id);
        posted.erase(id);
    }
    void CancelAll() override {
        ++cancelledAll;
        posted.clear();
    }
    std::vector<engine::LocalNotification> Pending() const override { return {}; }
};

class NotificationsTest : public tansy::test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto owned = std::make_unique<FakeSystem>();
        system = owned.get();
        // The fake system and the clock have to be in place before the persistent objects are
        // built: the channel is registered during that start, and the dates that follow are worked
        // out from this Sunday.
        engine::LocalNotifications::SetCurrent(std::move(owned));
        SetNow(LocalTime(2024, 6, 9, 15, 0).UnixMilliseconds);  // a Sunday afternoon
        BuildPersistentObjects();
        manager = Tansy::Notifications::SingletonNotificationManager::Instance()->Manager();
        ASSERT_NE(manager, nullptr);
    }
    // Throws when nothing of that kind is queued, which fails the test instead of comparing
    // against a made-up time.
    UnixDateTime FireTime(Type type) { return UnixDateTime(NotificationSave::Instance().queuedNotifications.at(type).fireTime); }
    // Leaving the game is what posts the queue, and Foreground is what takes it back; tests pair
    // the two to play out one absence.
    void Background() { engine::World::BroadcastApplicationPause(true); }
    void Foreground() { engine::World::BroadcastApplicationPause(false); }

    tansy::test::ScopedTimeZone zone{"Europe/Belgrade"};
    FakeSystem* system = nullptr;
    Tansy::Notifications::NotificationManager* manager = nullptr;
};

TEST_F(NotificationsTest, TheQueueKeepsOneEntryPerKindInsideActiveHours) {
    ASSERT_EQ(system->channels.size(), 1u);
    EXPECT_EQ(system->channels[0].id, "channel_id");
    struct Case {
        int hour, minute;
        int firesHour, firesMinute;
    };
    // Times before 10:00 move forward to 10:00 on the same date, even just after midnight: 00:05
    // becomes 10:00 and does not fall back to the evening before. 10:00 itself and 23:30 stay as
    // asked.
    for (auto c : {Case{7, 40, 10, 0}, Case{0, 5, 10, 0}, Case{9, 59, 10, 0}, Case{10, 0, 10, 0}, Case{23, 30, 23, 30}}) {
        manager->ScheduleNotification(Type::RecipeCompleted, "text", LocalTime(2024, 6, 10, c.hour, c.minute).Local(),
                                      std::nullopt);
        EXPECT_EQ(FireTime(Type::RecipeCompleted), LocalTime(2024, 6, 10, c.firesHour, c.firesMinute))
            << c.hour << ":" << c.minute;
    }
    // The same kind has now been scheduled six times. The entry is replaced each time, so the
    // queue still holds one, with the latest text.
    manager->ScheduleNotification(Type::RecipeCompleted, "second", LocalTime(2024, 6, 10, 12, 0).Local(), std::nullopt);
    EXPECT_EQ(NotificationSave::Instance().queuedNotifications.size(), 1u);
    EXPECT_EQ(NotificationSave::Instance().queuedNotifications.at(Type::RecipeCompleted).text, "second");
    EXPECT_TRUE(system->posted.empty()) << "nothing reaches the system while the game is in front";

    manager->CancelNotification(Type::LivesFull);  // nothing queued of that kind
    // With nothing queued of that kind the system still gets a cancel, but with -1 in place of the
    // kind's id, and the other entry is left alone.
    EXPECT_EQ(system->cancelled.back(), -1);
    EXPECT_EQ(NotificationSave::Instance().queuedNotifications.size(), 1u);
    manager->CancelNotification(Type::RecipeCompleted);
    // A queued kind is cancelled under its own number, the same id it is posted with.
    EXPECT_EQ(system->cancelled.back(), static_cast<int>(Type::RecipeCompleted));
    EXPECT_TRUE(NotificationSave::Instance().queuedNotifications.empty());
}

TEST_F(NotificationsTest, GoingToTheBackgroundPostsTheRenewedQueueAndComingBackCancelsIt) {
    manager->ScheduleNotification(Type::RecipeCompleted, "oven", LocalTime(2024, 6, 9, 18, 0).Local(), std::nullopt);
    // It is 15:00, so 14:00 has already passed while the entry for 18:00 is still ahead.
    manager->ScheduleNotification(Type::DailyRewardLate, "past", LocalTime(2024, 6, 9, 14, 0).Local(), std::nullopt);
    Background();
    EXPECT_FALSE(system->posted.contains(static_cast<int>(Type::DailyRewardLate))) << "a past entry is dropped";
    // The past entry leaves the saved queue too, so it cannot come back the next time the game
    // goes to the background.
    EXPECT_FALSE(NotificationSave::Instance().queuedNotifications.contains(Type::DailyRewardLate));
    ASSERT_TRUE(system->posted.contains(static_cast<int>(Type::RecipeCompleted)));
    const auto& oven = system->posted.at(static_cast<int>(Type::RecipeCompleted));
    EXPECT_EQ(oven.title, "Tansyvale");
    EXPECT_EQ(oven.channelId, "channel_id");
    EXPECT_EQ(oven.fireTimeUnixMs, LocalTime(2024, 6, 9, 18, 0).UnixMilliseconds);
    EXPECT_EQ(oven.largeIcon, "icon_large");

    // A Sunday: Monday 201 is tomorrow, Friday 205 five days on; all at 17:00, weekly.
    for (int type = 201; type <= 205; ++type) {
        ASSERT_TRUE(system->posted.contains(type)) << type;
        // The date follows the id: 201 gives 10 June, a Monday, and 205 gives 10 + 4 = 14 June,
        // the Friday.
        EXPECT_EQ(system->posted.at(type).fireTimeUnixMs, LocalTime(2024, 6, 10 + (type - 201), 17, 0).UnixMilliseconds) << type;
        EXPECT_EQ(system->posted.at(type).repeatIntervalMs, TimeSpan::FromDays(7).TotalMillisecondsWhole());
        EXPECT_EQ(system->posted.at(type).text, "Your friends in Tansyvale are waiting for you.");
    }
    const auto& daily = system->posted.at(static_cast<int>(Type::DailyReminder));
    // The daily reminder starts tomorrow at 10:00, the first of the active hours, and repeats each
    // day from there.
    EXPECT_EQ(daily.fireTimeUnixMs, LocalTime(2024, 6, 10, 10, 0).UnixMilliseconds);
    EXPECT_EQ(daily.repeatIntervalMs, TimeSpan::FromDays(1).TotalMillisecondsWhole());

    Foreground();
    EXPECT_TRUE(system->posted.empty());
    EXPECT_TRUE(NotificationSave::Instance().queuedNotifications.contains(Type::RecipeCompleted)) << "the queue stays";
    // The queue outlived the return to the game, so quitting from the front, with no pause before
    // it, can post it again.
    engine::World::BroadcastApplicationQuit();
    EXPECT_TRUE(system->posted.contains(static_cast<int>(Type::RecipeCompleted))) << "quitting posts too";
}

TEST_F(NotificationsTest, TheDailyReminderRotatesThroughItsThreeTexts) {
    std::vector<std::string> texts;
    // Four absences for three texts, so the last one shows the turn back to the first. Each trip
    // to the background moves on by one text.
    for (int i = 0; i < 4; ++i) {
        Background();
        texts.push_back(system->posted.at(static_cast<int>(Type::DailyReminder)).text);
        Foreground();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Good morning! A new day of marbles awaits.",
                                               "The garden misses you. Drop by for a level.",
                                               "A fresh chain is rolling your way.",
                                               "Good morning! A new day of marbles awaits."}));
}

TEST_F(NotificationsTest, WeekdayRemindersFromAFridayAndTheLivesReminder) {
    const UnixDateTime friday = LocalTime(2024, 6, 14, 12, 0);
    // At noon on a Friday 17:00 is still ahead, yet the Friday reminder goes to the next week, 21
    // June: a player who is here today is not reminded today. Monday is simply the next one, three
    // days on.
    EXPECT_EQ(NotificationSave::WeekdayReminderTime(Type::InactivityReminderFriday, friday), LocalTime(2024, 6, 21, 17, 0));
    EXPECT_EQ(NotificationSave::WeekdayReminderTime(Type::InactivityReminderMonday, friday), LocalTime(2024, 6, 17, 17, 0));

    // The player record's lives reminder goes through the installed manager into the queue.
    SetNow(LocalTime(2024, 6, 9, 7, 10).UnixMilliseconds);
    auto& player = Tansy::PlayerStatsData::Instance();
    // Starting the clock now leaves no time already counted towards a life. Losing one at 07:10
    // makes the lives full 30 minutes later, at 07:40, which is before the active hours.
    player.last5LivesTime = UnixDateTime::Now();
    ASSERT_TRUE(player.AddLives(-1));
    EXPECT_EQ(FireTime(Type::LivesFull), LocalTime(2024, 6, 9, 10, 0)) << "07:40 moves to 10:00";
    EXPECT_EQ(NotificationSave::Instance().queuedNotifications.at(Type::LivesFull).text,
              "Your lives are full again. Time for a level!");
}

// The desktop's own stand-in: a posted notification waits for its time, shows once (in the log here,
// without a desktop session), repeats on its interval, is kept on disk and goes when cancelled.
TEST_F(NotificationsTest, TheDesktopStandInShowsADueNotificationAndKeepsTheRestOnDisk) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before the variable is removed, because the pointer from getenv may no longer be
    // valid after that.
    std::string savedBus = bus ? bus : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        // The inner block destroys this instance before another is made, so what the second one
        // knows can only have come from disk.
        engine::DesktopNotifications desktop;
        engine::LocalNotification daily;
        daily.id = 5;
        daily.title = "Tansyvale";
        daily.text = "hello";
        daily.fireTimeUnixMs = 10'000;
        daily.repeatIntervalMs = 1'000;
        // A copy of the daily one with its own id, a later time and no repeat, which makes it a
        // one-off.
        engine::LocalNotification once = daily;
        once.id = 3;
        once.repeatIntervalMs.reset();
        once.fireTimeUnixMs = 20'000;
        desktop.Post(daily);
        desktop.Post(once);
        tansy::test::LogCapture log;
        // One millisecond early shows nothing; the exact fire time does.
        desktop.Update(9'999);
        EXPECT_EQ(desktop.ShownCount(), 0);
        desktop.Update(10'000);
        EXPECT_EQ(desktop.ShownCount(), 1);
        EXPECT_EQ(desktop.LastShownVia(), "log");
        EXPECT_TRUE(log.Contains("notification 5: Tansyvale: hello"));
        // The repeat is next due at 11,000, so half an interval later nothing new appears.
        desktop.Update(10'500);
        EXPECT_EQ(desktop.ShownCount(), 1);
        // Ten repeats have come due since the first, from 11,000 to 20,000, but they are shown as
        // one. With the one-off that makes 1 + 1 + 1 = 3, not 12.
        desktop.Update(20'000);
        EXPECT_EQ(desktop.ShownCount(), 3) << "the repeat and the one-off";
        // The one-off does not come back once shown, and the repeat has been moved past the
        // present instead of catching up on those it missed.
        desktop.Update(20'100);
        EXPECT_EQ(desktop.ShownCount(), 3);
        desktop.Cancel(3);
    }
    engine::DesktopNotifications reloaded;
    // The repeating notification is the one left to wait for; the one-off has been shown and
    // cancelled.
    ASSERT_EQ(reloaded.Pending().size(), 1u);
    EXPECT_EQ(reloaded.Pending()[0].id, 5);
    reloaded.CancelAll();
    // A third instance reads the disk again, which shows that cancelling everything reached the
    // stored list and not just the memory of the second.
    EXPECT_TRUE(engine::DesktopNotifications().Pending().empty());
    // Puts the variable back for the tests that run after this one in the same process.
    if (!savedBus.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
}

}  // namespace
