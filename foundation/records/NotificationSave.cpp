/*
 * Keeps the notification queue and, through EnqueueNotifs, refreshes it and hands it to the
 * current scheduler. Past entries are dropped first, then the reminders are scheduled from
 * tomorrow on, and last the queued entries are sent. Without a scheduler the last two steps do
 * nothing, but the trimmed queue is still saved. Reminder times are worked out from local calendar
 * days.
 */
#include "foundation/records/NotificationSave.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/NotificationScheduler.h"

namespace Tansy {

namespace {
using Notifications::NotificationScheduler;

constexpr int kDailyReminderHour = 10;
constexpr int kWeekdayReminderHour = 17;

// 1970-01-01 was a Thursday; Sunday counts 0.
int WeekdayOf(int64_t dayNumber) { return static_cast<int>(((dayNumber + 4) % 7 + 7) % 7); }

// Goes through the calendar date instead of adding 24 hours, since a day with a clock change lasts
// 23 or 25. On the last day of a month day + 1 runs past its end, so this depends on LocalMidnight
// carrying over into the next month.
DateTimeOffset Tomorrow(UnixDateTime now) {
    DateTimeOffset today = now.Local();
    return LocalMidnight(today.year, today.month, today.day + 1).Local();
}
}  // namespace

void NotificationSave::Add(NotifType type, const NotificationData& data) {
    queuedNotifications[type] = data;
    Save(true);
}

void NotificationSave::Remove(NotifType type) {
    // Saves only when an entry was really erased, so removing an absent type costs no write.
    if (queuedNotifications.erase(type) > 0) Save(true);
}

int NotificationSave::GetId(NotifType type) const {
    // -1 cannot be mistaken for a type, since the enumeration has no negative values.
    return queuedNotifications.contains(type) ? static_cast<int>(type) : -1;
}

void NotificationSave::EnqueueNotifs() {
    RemoveExpiredNotifs();
    ScheduleDailyNotifs();
    SendScheduledNotifs();
    // Needed even though scheduling saves too: without a scheduler that step returns early, and
    // the removal of past entries does not save by itself.
    Save(true);
}

void NotificationSave::RemoveExpiredNotifs() {
    const UnixDateTime now = UnixDateTime::Now();
    // Looks at the fire time alone, so a repeating entry whose first time has passed is dropped as
    // well; one due exactly now stays.
    std::erase_if(queuedNotifications, [&](const auto& entry) { return UnixDateTime(entry.second.fireTime) < now; });
}

UnixDateTime NotificationSave::WeekdayReminderTime(NotifType type, UnixDateTime now) {
    DateTimeOffset tomorrow = Tomorrow(now);
    int weekday = WeekdayOf(CalendarDayNumber(tomorrow.year, tomorrow.month, tomorrow.day));
    // Subtracting 193 turns 201 into 8, which is 1 modulo 7: Monday when Sunday is 0. If tomorrow
    // is Wednesday (3), Monday gives 201 - 193 - 3 = 5 days ahead; if tomorrow is Monday, 7 % 7 =
    // 0 keeps tomorrow itself. Adding 7 before the second remainder keeps the result within 0 to 6
    // for any type.
    int ahead = ((static_cast<int>(type) - 193 - weekday) % 7 + 7) % 7;
    return LocalTime(tomorrow.year, tomorrow.month, tomorrow.day + ahead, kWeekdayReminderHour, 0);
}

void NotificationSave::ScheduleDailyNotifs() {
    auto* scheduler = NotificationScheduler::Current();
    // Leaves before the text index moves, so a run without a scheduler does not skip a message.
    if (!scheduler) return;
    using Localization::LocalizationManager;
    const UnixDateTime now = UnixDateTime::Now();
    DateTimeOffset tomorrow = Tomorrow(now);
    std::string daily = LocalizationManager::Get("notif_daily_early_" + std::to_string(previousDailyMessage));
    scheduler->ScheduleNotification(NotifType::DailyReminder, daily,
                                    LocalTime(tomorrow.year, tomorrow.month, tomorrow.day, kDailyReminderHour, 0).Local(),
                                    TimeSpan::FromDays(1));
    // Moves on after the text was used, cycling 0, 1, 2, 0; the index advances once per call, not
    // once per day.
    previousDailyMessage = (previousDailyMessage + 1) % 3;
    Save(true);

    const std::string late = LocalizationManager::Get("notif_daily_late");
    // The five weekdays share one text and each repeats every 7 days; Saturday and Sunday get no
    // such reminder.
    for (NotifType type : {NotifType::InactivityReminderMonday, NotifType::InactivityReminderTuesday,
                           NotifType::InactivityReminderWednesday, NotifType::InactivityReminderThursday,
                           NotifType::InactivityReminderFriday})
        scheduler->ScheduleNotification(type, late, WeekdayReminderTime(type, now).Local(), TimeSpan::FromDays(7));
}

void NotificationSave::SendScheduledNotifs() {
    auto* scheduler = NotificationScheduler::Current();
    if (!scheduler) return;
    // A copy: a backend may change the queue while it posts.
    auto queued = queuedNotifications;
    for (const auto& [type, data] : queued) scheduler->SendNotification(data);
}

}  // namespace Tansy
