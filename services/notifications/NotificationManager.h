#pragma once
// The game's local notifications: code schedules a reminder by its kind into the saved queue (one entry
// per kind); nothing reaches the system while the game is in front. Going to the background or quitting
// posts the whole queue, renewed; coming back cancels everything posted.

#include <optional>
#include <string>

#include "foundation/player/NotificationScheduler.h"
#include "foundation/records/NotificationSave.h"

namespace Tansy::Notifications {

class NotificationManager : public NotificationScheduler {
public:
    using NotifType = NotificationSave::NotifType;

    static constexpr const char* title = "Tansyvale";
    static constexpr const char* largeIconName = "icon_large";
    static constexpr const char* smallIconName = "icon_small";
    static constexpr int minActiveHour = 10;
    static constexpr int maxActiveHour = 23;

    void ScheduleNotification(NotifType type, const std::string& text, const DateTimeOffset& fireTime,
                              std::optional<TimeSpan> repeatInterval) override = 0;
    void SendNotification(const NotificationSave::NotificationData& data) override = 0;
    void CancelNotification(NotifType type) override = 0;
    // The hour of the fire time lies from 10 to 23.
    virtual bool InsideActiveHours(const DateTimeOffset& fireTime) const;
    // Coming back: cancels what was posted.
    virtual void DequeueNotifs() = 0;
    // Going away: posts the queue.
    virtual void EnqueueNotifs() = 0;
};

}  // namespace Tansy::Notifications
