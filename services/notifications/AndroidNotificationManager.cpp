/*
 * Keeps scheduled reminders in NotificationSave and turns single entries into platform
 * notifications. ScheduleNotification only writes to the saved queue, EnqueueNotifs hands the
 * posting to that queue, and SendNotification posts one entry. DequeueNotifs clears the platform's
 * side alone.
 */
#include "services/notifications/AndroidNotificationManager.h"

#include "engine/platform/LocalNotifications.h"

namespace Tansy::Notifications {

AndroidNotificationManager::AndroidNotificationManager() {
    // Registered on construction, ahead of any post, because Android 8 and later drop
    // notifications whose channel does not exist.
    engine::LocalNotifications::Current().RegisterChannel({kChannelId, "Default Channel", "Generic notifications", 4});
}

void AndroidNotificationManager::ScheduleNotification(NotifType type, const std::string& text,
                                                      const DateTimeOffset& fireTime,
                                                      std::optional<TimeSpan> repeatInterval) {
    DateTimeOffset at = fireTime;
    // 08:30 moves to 10:00, while 18:00 stays. With an upper limit of 23 only hours 0 to 9 fail
    // the test, so the move is always to a later time that day.
    if (!InsideActiveHours(at)) {
        // Reminders never wake the player: an early one waits for 10:00 the same morning.
        at = LocalTime(fireTime.year, fireTime.month, fireTime.day, minActiveHour, 0).Local();
    }
    NotificationSave::NotificationData data;
    data.notifType = type;
    data.text = text;
    data.fireTime = at;
    data.repeatInterval = repeatInterval;
    NotificationSave::Instance().Add(type, data);
}

void AndroidNotificationManager::SendNotification(const NotificationSave::NotificationData& data) {
    engine::LocalNotification n;
    // One id per kind: on Android, posting the same id again replaces the earlier notification.
    n.id = static_cast<int>(data.notifType);
    n.channelId = kChannelId;
    n.title = title;
    n.text = data.text;
    n.fireTimeUnixMs = UnixDateTime(data.fireTime).UnixMilliseconds;
    if (data.repeatInterval) n.repeatIntervalMs = data.repeatInterval->TotalMillisecondsWhole();
    n.bigTextStyle = true;
    n.smallIcon = smallIconName;
    n.largeIcon = largeIconName;
    engine::LocalNotifications::Current().Post(n);
}

void AndroidNotificationManager::CancelNotification(NotifType type) {
    engine::LocalNotifications::Current().Cancel(NotificationSave::Instance().GetId(type));
    // The saved entry must go too, or the next trip to the background would post the reminder
    // again.
    NotificationSave::Instance().Remove(type);
}

// The saved queue is left alone, so EnqueueNotifs can post it again later.
void AndroidNotificationManager::DequeueNotifs() { engine::LocalNotifications::Current().CancelAll(); }

void AndroidNotificationManager::EnqueueNotifs() { NotificationSave::Instance().EnqueueNotifs(); }

}  // namespace Tansy::Notifications
