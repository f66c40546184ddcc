#pragma once
// What the foundation needs of the local-notification service (the player record's lives reminder, the
// notification queue's posting): the notification subsystem installs its manager here. With none
// installed, reminders are neither cancelled, scheduled nor posted.

#include <optional>
#include <string>

#include "foundation/records/NotificationSave.h"
#include "foundation/time/TimeSpan.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy::Notifications {

class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;
    virtual void CancelNotification(NotificationSave::NotifType notifType) = 0;
    virtual void ScheduleNotification(NotificationSave::NotifType notifType, const std::string& text,
                                      const DateTimeOffset& fireTime, std::optional<TimeSpan> repeatInterval) = 0;
    // Hands one queued entry to the operating system; a backend without one does nothing.
    virtual void SendNotification(const NotificationSave::NotificationData& /*data*/) {}

    static NotificationScheduler* Current() { return current_; }
    static void SetCurrent(NotificationScheduler* scheduler) { current_ = scheduler; }

private:
    static inline NotificationScheduler* current_ = nullptr;
};

}  // namespace Tansy::Notifications
