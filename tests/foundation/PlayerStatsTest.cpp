// The player record's rules: the lives clock, coin and star balances, boosters and the reminders.

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/OfflineAnalytic.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/NotificationScheduler.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/NotificationSave.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Tansy::NotificationSave;
using Tansy::PlayerStatsData;
using Tansy::UnixDateTime;

// One minute in milliseconds, the unit of UnixDateTime and of the test clock. A life takes 30 of
// them, or 1,800,000 ms, to come back.
constexpr int64_t kMinute = 60'000;

// Records what the game asks for and schedules nothing. The three lists texts, fireTimes and
// repeats grow together, so the same index in each belongs to the same reminder; cancelled grows
// on its own.
class FakeScheduler : public Tansy::Notifications::NotificationScheduler {
public:
    void CancelNotification(NotificationSave::NotifType t) override { cancelled.push_back(t); }
    void ScheduleNotification(NotificationSave::NotifType, const std::string& text, const Tansy::DateTimeOffset& fire,
                              std::optional<Tansy::TimeSpan> repeat) override {
        texts.push_back(text);
        fireTimes.push_back(UnixDateTime(fire));
        // Only whether a repeat was asked for is kept, not its length.
        repeats.push_back(repeat.has_value());
    }
    std::vector<NotificationSave::NotifType> cancelled;
    std::vector<std::string> texts;
    std::vector<UnixDateTime> fireTimes;
    std::vector<bool> repeats;
};

class PlayerStatsTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        Pellwick::Save::SaveSystem::Init();
    }
    PlayerStatsData& Player() { return PlayerStatsData::Instance(); }
    // The analytics controller before it starts: everything it is given waits in the offline queue.
    void CreateAnalytics() { engine::GameObject::Create("Analytics")->AddComponent<Tansy::Analytics::AnalyticsController>(); }
    // Returns a copy of the queued events in the order they were added. Queue entries that hold no
    // event are skipped, and an event without parameters gets an empty list, so tests can compare
    // the lists directly.
    std::vector<std::pair<std::string, std::vector<Tansy::Analytics::EventParameter>>> QueuedEvents() {
        std::vector<std::pair<std::string, std::vector<Tansy::Analytics::EventParameter>>> out;
        for (auto& r : OfflineAnalytic::listOfflineEvents)
            if (r.GetEvent()) out.emplace_back(r.GetEvent()->first, r.GetEvent()->second.value_or(
                                                                        std::vector<Tansy::Analytics::EventParameter>{}));
        return out;
    }
};

// The clock moves on by whole periods of 30 minutes and not to the present, so time already waited
// is not lost. With 2 lives and 95 minutes gone, three lives are added, the clock moves 90 minutes
// and 5 minutes count towards later. With 0 lives and 200 minutes gone, six periods have passed
// but five lives fill the stock, so it moves 150.
TEST_F(PlayerStatsTest, LivesClockRefillsStrictlyAfterEachPeriod) {
    struct Case {
        int lives;
        int64_t clockAgoMs;  // how long ago the running period started
        int expectedLives;
        int64_t expectedClockShiftMs;
    } cases[] = {
        {4, 30 * kMinute, 4, 0},                 // exactly 30:00 is not yet a life
        {4, 30 * kMinute + 1, 5, 30 * kMinute},  // 30:00.001 is
        {2, 95 * kMinute, 5, 90 * kMinute},      // three refills at once
        {0, 200 * kMinute, 5, 150 * kMinute},    // stops at five
        {5, 500 * kMinute, 5, 0},                // full: the clock is left alone
    };
    for (auto& c : cases) {
        // Names the failing case by a single number: 1804000, for example, is the case with 4
        // lives and 30 minutes.
        SCOPED_TRACE(c.lives * 1000 + c.clockAgoMs);
        Player().lives = c.lives;
        // Now is the test's own clock, which moves only when told to, so cases that lie one
        // millisecond apart give the same result on each run.
        UnixDateTime start(NowMs() - c.clockAgoMs);
        Player().last5LivesTime = start;
        EXPECT_EQ(Player().GetLivesCount(), c.expectedLives);
        EXPECT_EQ(Player().last5LivesTime.UnixMilliseconds - start.UnixMilliseconds, c.expectedClockShiftMs);
    }
}

TEST_F(PlayerStatsTest, SpendingFromFullStartsTheClock) {
    Player().lives = 5;
    // A start in 1970. If spending from full did not set the clock to now, the spent life would
    // come back at the next look.
    Player().last5LivesTime = UnixDateTime(0);
    ASSERT_TRUE(Player().AddLives(-1));
    EXPECT_EQ(Player().last5LivesTime.UnixMilliseconds, NowMs());
    EXPECT_EQ(Player().TimeUntilNextLife().TotalMillisecondsWhole(), 30 * kMinute);
    // At exactly 30 minutes the life is still missing; one millisecond more brings it.
    AdvanceNowMs(30 * kMinute);
    EXPECT_EQ(Player().GetLivesCount(), 4);
    AdvanceNowMs(1);
    EXPECT_EQ(Player().GetLivesCount(), 5);
    EXPECT_EQ(Player().TimeUntilNextLife(), Tansy::TimeSpan::Zero());
}

TEST_F(PlayerStatsTest, AddLivesAppliesDueRefillsAndKeepsTheRange) {
    // Four lives and a life already due: the due life counts before the change is judged.
    Player().lives = 4;
    Player().last5LivesTime = UnixDateTime(NowMs() - 31 * kMinute);
    // A refused change still applies the refill that was due: the count goes from 4 to 5, then 5 +
    // 1 is refused and the 5 stays.
    EXPECT_FALSE(Player().AddLives(1));  // 5 + 1 would be 6
    EXPECT_EQ(Player().lives, 5);
    ASSERT_TRUE(Player().AddLives(-1));  // spent from full: the clock restarts now
    EXPECT_EQ(Player().lives, 4);
    EXPECT_EQ(Player().last5LivesTime.UnixMilliseconds, NowMs());

    Player().lives = 0;
    Player().last5LivesTime = UnixDateTime(NowMs());
    // The range is 0 to 5: going below zero is refused, 0 + 5 is just allowed, and one more is
    // refused.
    EXPECT_FALSE(Player().AddLives(-1));
    EXPECT_TRUE(Player().AddLives(5));
    EXPECT_FALSE(Player().AddLives(1));
}

TEST_F(PlayerStatsTest, LivesFullReminderRotatesItsText) {
    FakeScheduler scheduler;
    Tansy::Notifications::NotificationScheduler::SetCurrent(&scheduler);
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i) {
        Player().lives = 3;
        Player().last5LivesTime = UnixDateTime(NowMs() - 20 * kMinute);  // 10 minutes to the next life
        // Adding no lives still plans the reminder anew, which gives the test one reminder for
        // each pass.
        ASSERT_TRUE(Player().AddLives(0));
        // The reminder is set for a full stock, not for the next life: 10 minutes to the fourth
        // life and 30 more to the fifth make 40.
        EXPECT_EQ(scheduler.fireTimes.back().UnixMilliseconds, NowMs() + 40 * kMinute);
        expected.push_back("notif_lives_" + std::to_string(i % 3));  // no string table: the key
    }
    EXPECT_EQ(scheduler.texts, expected);
    // The counter holds the text to use next, despite its name: after the texts 0, 1, 2 and 0 it
    // stands at 1.
    EXPECT_EQ(NotificationSave::Instance().previousLivesMessage, 1);
    EXPECT_EQ(scheduler.repeats, std::vector<bool>(4, false));

    // Reaching full cancels the reminder and schedules none.
    scheduler.cancelled.clear();
    Player().lives = 4;
    Player().last5LivesTime = UnixDateTime(NowMs());
    ASSERT_TRUE(Player().AddLives(1));
    EXPECT_EQ(scheduler.cancelled, std::vector<NotificationSave::NotifType>{NotificationSave::NotifType::LivesFull});
    EXPECT_EQ(scheduler.texts.size(), 4u);
}

TEST_F(PlayerStatsTest, AddGoldRefusesOverspendingAndLogsEveryChange) {
    CreateAnalytics();
    Player().gold = 40;
    EXPECT_EQ(Player().AddGold(-50, "BuyBooster"), Tansy::GoldChangeStatus::NOT_ENOUGH_GOLD);
    EXPECT_EQ(Player().GetGoldAmount(), 40);
    EXPECT_TRUE(QueuedEvents().empty());
    // A refused purchase is not written to the preferences, just as it logs no event.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Tansy.PlayerStatsData"));

    // A change of zero counts as a success: it saves the record and is logged as gold spent with
    // amount 0.
    EXPECT_EQ(Player().AddGold(0, "Rewind"), Tansy::GoldChangeStatus::OK);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Tansy.PlayerStatsData"));
    EXPECT_EQ(Player().AddGold(-40, "BuyBooster"), Tansy::GoldChangeStatus::OK);
    EXPECT_EQ(Player().AddGold(150, "WatchAd_From_Shop"), Tansy::GoldChangeStatus::OK);
    EXPECT_EQ(Player().GetGoldAmount(), 150);
    using P = Tansy::Analytics::EventParameter;
    auto events = QueuedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].first, "GoldSpent");
    EXPECT_EQ(events[0].second, (std::vector<P>{P("amount", 0), P("place", "Rewind")}));
    // The amount is logged without its sign; the event name, GoldSpent or GoldGot, tells the
    // direction.
    EXPECT_EQ(events[1].second, (std::vector<P>{P("amount", 40), P("place", "BuyBooster")}));
    EXPECT_EQ(events[2].first, "GoldGot");
    EXPECT_EQ(events[2].second, (std::vector<P>{P("amount", 150), P("place", "WatchAd_From_Shop")}));
}

TEST_F(PlayerStatsTest, StarsAndBoosters) {
    CreateAnalytics();
    // One call adds both a star and a completed level, so on a fresh record the next level to play
    // is 1 + 1 = 2.
    Player().IncrementCompletedLevelsAndStarsCount("EndLevel");
    EXPECT_EQ(Player().GetStarsCount(), 1);
    EXPECT_EQ(Player().GetNextLevelToPlay(), 2);
    EXPECT_FALSE(Player().SubtractStars(2, "EndCurrentTask"));
    EXPECT_TRUE(Player().SubtractStars(1, "EndCurrentTask"));
    EXPECT_EQ(Player().GetStarsCount(), 0);
    auto events = QueuedEvents();
    // The refused call for two stars left no event; only the gain and the successful spending are
    // queued.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, "StarsGot");
    EXPECT_EQ(events[1].first, "StarsSpent");

    // Booster stock has no floor here; spending callers check first.
    EXPECT_EQ(Player().UpdateBoosterAmount(Tansy::GameLogic::Booster::Thunderbolt, -2), -2);
    EXPECT_EQ(Player().GetBoosterAmount(Tansy::GameLogic::Booster::Thunderbolt), -2);
}

TEST_F(PlayerStatsTest, CompletedLevelOverrideAppliesOnlyWithTheDebugSwitch) {
    Player().completedLevelsCount = 3;
    Player().CompletedLevelOverride = 12;
    // While the override applies it replaces the real count of completed levels: 12 gives level 13
    // here, and after the switch is off 3 gives level 4. Onboarding follows the same choice, over
    // at 12 and active at 3.
    EXPECT_EQ(Player().GetNextLevelToPlay(), 13);
    EXPECT_FALSE(Player().IsOnboardingActive());
    // Default settings turn the switch off without touching the override stored in the record.
    Tansy::CustomDebug::SetDebugSettings({});
    EXPECT_EQ(Player().GetNextLevelToPlay(), 4);
    EXPECT_TRUE(Player().IsOnboardingActive());
}

}  // namespace
}  // namespace tansy::test
