/*
 * Checks after a scene's load animation whether a new calendar day has begun, and if so records
 * it, grants its reward, queues the calendar popup and renews two reminders. DailyCheck runs these
 * steps in order, with the time request as its only wait. The streak and last visit live in the
 * player's record; the members here are copies refreshed by a check that got the time.
 */
#include "services/daily_rewards/DailyRewardsController.h"

#include "chain/WGameSettings.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/NotificationScheduler.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/popups/PopupController.h"
#include "foundation/queue/QueuedPopup.h"
#include "foundation/queue/Queuer.h"
#include "foundation/rewards/RewardManager.h"
#include "foundation/time/TimeManager.h"

namespace Tansy::DailyRewards {


void DailyRewardsController::Awake() {
    loadAnimationCompleted_ =
        SceneController::OnSceneLoadAnimationCompleted.Connect([this](SceneController::SceneName s) { GetDailyRewards(s); });
}

// The signal is static and its handler captures this, so it must be disconnected before the object
// goes away.
void DailyRewardsController::OnDestroy() { loadAnimationCompleted_.Disconnect(); }

void DailyRewardsController::GetDailyRewards(SceneController::SceneName) {
    // One check at a time: a second would only ask the time service again and find nothing to give.
    if (checkRunning_) return;
    StartRoutine(DailyCheck());
}

int64_t DailyRewardsController::CalendarDaysBetween(UnixDateTime from, UnixDateTime to) {
    // Only the dates count: from 23:50 on the 4th to 00:10 on the 5th is 1 day, though 20 minutes
    // passed. A date that went back gives a negative number.
    DateTimeOffset a = from.Local();
    DateTimeOffset b = to.Local();
    return CalendarDayNumber(b.year, b.month, b.day) - CalendarDayNumber(a.year, a.month, a.day);
}

int DailyRewardsController::CalendarDay(int streak) {
    // Streaks 1 to 6 map to themselves, 7 % 7 = 0 becomes 7, and 8 gives 1 again. A streak of 0 or
    // less still lands within 1 to 7.
    int day = streak % 7;
    return day <= 0 ? 7 : day;
}

engine::Routine DailyRewardsController::DailyCheck() {
    auto& player = PlayerStatsData::Instance();
    // The level before the next one is the last completed: next level 14 gives 13 and passes, next
    // level 13 gives 12 and ends the check.
    if (player.GetNextLevelToPlay() - 1 < kCompletedLevelsNeeded) {
        CustomDebug::Log("Daily rewards: fewer than 13 levels completed");
        co_return;
    }
    // Raised before the wait, because another load animation can finish while this routine is
    // suspended. It can drop right after, as the rest runs without a further wait.
    checkRunning_ = true;
    TimeManager time;
    co_await time.GetUTCTime();
    checkRunning_ = false;
    if (!time.isTimeReached()) co_return;  // nothing changes; the next load animation tries again

    auto& record = PlayerStatsData::Instance();
    dayInRow = record.GetDayInRow();
    dateOfLastVisit = record.GetDateOfLastVisit();
    const UnixDateTime today = time.GetCurrentDate();
    const int64_t days = CalendarDaysBetween(dateOfLastVisit, today);
    if (days == 0) co_return;  // today's reward was given
    // With a streak of 6 last rewarded on the 4th, the 5th makes it 7, while the 6th or an earlier
    // date makes it 1.
    dayInRow = days == 1 ? dayInRow + 1 : 1;
    dateOfLastVisit = today;
    // Recorded before anything is granted, so a later check on the same date finds 0 days and
    // gives nothing.
    record.SetDateOfLastVisit(today);
    record.SetDayInRow(dayInRow);

    // ClaimRewards reads dayInRow, so the new streak must already be set.
    const int day = ClaimRewards();
    ShowCalendar(day);
    HandleNotifications();
}

void DailyRewardsController::ShowCalendar(int day) {
    // At the head of the map's deferred queue: it shows as soon as no other popup is up, and a calendar
    // the player never saw (the game closed first) still shows on the next visit to the map.
    if (auto* queue = QueuerSystem::Queuer::Instance()) {
        QueuerSystem::Queuer::AddAsFirst(QueuerSystem::QueuedPopup::CreateInstance(Popups::PopupType::PopupDailyRewards, {day}));
        queue->ExecuteAll();
    } else if (auto* popups = Popups::PopupController::Instance()) {
        // Without a queue the popup controller shows the calendar directly. With neither, the
        // reward stays granted and no calendar appears.
        popups->ShowPopupOver(Popups::PopupType::PopupDailyRewards, {day});
    }
}

int DailyRewardsController::ClaimRewards() {
    const int day = CalendarDay(dayInRow);
    CustomDebug::Log("Daily rewards: streak " + std::to_string(dayInRow) + ", calendar day " + std::to_string(day));
    auto rewards = WGameSettings::DailyRewardsList.find(day);
    // A day without an entry in the table grants nothing, but is still reported and returned.
    if (rewards != WGameSettings::DailyRewardsList.end()) RewardManager::GivePlayerRewards(rewards->second);
    // The event carries the whole streak, not the calendar day: a streak of 9 is sent as 9, though
    // the calendar shows day 2.
    if (auto* analytics = Analytics::AnalyticsController::Instance())
        analytics->AddEvent("DailyRewardCollected", "dayNumber", dayInRow);
    return day;
}

void DailyRewardsController::HandleNotifications() {
    auto* scheduler = Notifications::NotificationScheduler::Current();
    if (!scheduler) return;
    using Type = NotificationSave::NotifType;
    scheduler->CancelNotification(Type::DailyRewardEarly);
    scheduler->CancelNotification(Type::DailyRewardLate);
    // Reminders go by the device's clock and time zone, unlike the reward check, which takes its
    // date from the time service.
    DateTimeOffset now = UnixDateTime::Now().Local();
    auto tomorrowAt = [&](int hour) { return LocalTime(now.year, now.month, now.day + 1, hour, 0).Local(); };
    using Localization::LocalizationManager;
    // Neither reminder repeats; the next rewarded day cancels both and schedules a new pair.
    scheduler->ScheduleNotification(Type::DailyRewardEarly, LocalizationManager::Get("notif_daily_prize_1"),
                                    tomorrowAt(kEarlyReminderHour), std::nullopt);
    scheduler->ScheduleNotification(Type::DailyRewardLate, LocalizationManager::Get("notif_daily_prize_2"),
                                    tomorrowAt(kLateReminderHour), std::nullopt);
}

}  // namespace Tansy::DailyRewards
