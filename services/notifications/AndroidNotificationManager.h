#pragma once
// The device backend: schedules into the saved queue, posts through the platform's local notifications
// (the system's service on a phone, the desktop stand-in here) on the channel "channel_id" with the
// kind's value as the notification's id, and cancels there.

#include "services/notifications/NotificationManager.h"

namespace Tansy::Notifications {

class AndroidNotificationManager : public NotificationManager {
public:
    static constexpr const char* kChannelId = "channel_id";

    // Registers the notification channel.
    AndroidNotificationManager();

    // A fire time before 10:00 moves to 10:00 of the same day; the entry replaces any of its kind.
    void ScheduleNotification(NotifType type, const std::string& text, const DateTimeOffset& fireTime,
                              std::optional<TimeSpan> repeatInterval) override;
    void SendNotification(const NotificationSave::NotificationData& data) override;
    void CancelNotification(NotifType type) override;
    void DequeueNotifs() override;
    void EnqueueNotifs() override;
};

}  // namespace Tansy::Notifications
