/*
 * Writes a scheduled notification to the log when notification logging is on, and otherwise does
 * nothing, so reminders can be followed without reaching the system.
 */
#include "services/notifications/EditorNotificationManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/debug/CustomDebug.h"

namespace Tansy::Notifications {

void EditorNotificationManager::ScheduleNotification(NotifType, const std::string& text, const DateTimeOffset& fireTime,
                                                     std::optional<TimeSpan> repeatInterval) {
    if (!CustomDebug::GetDebugSettings().isNotificationLoggingActive) return;
    // Whole seconds by integer division: 1500 ms shows as "1 s".
    std::string repeat = repeatInterval ? fmt::format("{} s", repeatInterval->TotalMillisecondsWhole() / 1000) : "none";
    engine::Log::Info("Notification: \nTitle = {}, \nText = {}, \nFireTime = {}, \nRepeatInterval = {}", title, text,
                      fireTime.ToString(), repeat);
}

}  // namespace Tansy::Notifications
