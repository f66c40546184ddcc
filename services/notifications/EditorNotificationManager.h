#pragma once
// The logging backend for development: with the debug settings' notification logging on it writes each
// scheduled notification to the log and keeps nothing. The setting "notifications.editorBackend" picks it.

#include "services/notifications/NotificationManager.h"

namespace Tansy::Notifications {

class EditorNotificationManager : public NotificationManager {
public:
    void ScheduleNotification(NotifType type, const std::string& text, const DateTimeOffset& fireTime,
                              std::optional<TimeSpan> repeatInterval) override;
    void SendNotification(const NotificationSave::NotificationData&) override {}
    void CancelNotification(NotifType) override {}
    void DequeueNotifs() override {}
    void EnqueueNotifs() override {}
};

}  // namespace Tansy::Notifications
