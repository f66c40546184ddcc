#pragma once
// The saved queue of local notifications, one entry per kind, and the rotating indexes of the reminder
// texts.

#include <map>
#include <optional>
#include <string>

#include "foundation/save/SaveData.h"
#include "foundation/time/TimeSpan.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy {

class NotificationSave : public Pellwick::Save::SaveData<NotificationSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.NotificationSave";

    enum class NotifType {
        None = 0,
        DailyRewardEarly = 1,
        DailyRewardLate = 2,
        LivesFull = 3,
        RecipeCompleted = 4,
        DailyReminder = 5,
        InactivityReminderMonday = 201,
        InactivityReminderTuesday = 202,
        InactivityReminderWednesday = 203,
        InactivityReminderThursday = 204,
        InactivityReminderFriday = 205,
    };

    struct NotificationData {
        static constexpr const char* kSaveTypeName = "Tansy.NotificationSave.NotificationData";
        NotifType notifType = NotifType::None;
        std::string text;  // already localised
        DateTimeOffset fireTime;  // in the device's time zone
        std::optional<TimeSpan> repeatInterval;  // absent: once

        template <class V>
        void Fields(V& v) {
            v("notifType", notifType);
            v("text", text);
            v("fireTime", fireTime);
            v("repeatInterval", repeatInterval);
        }
    };

    int previousLivesMessage = 0;
    int previousDailyMessage = 0;
    std::map<NotifType, NotificationData> queuedNotifications;

    template <class V>
    void Fields(V& v) {
        v("previousLivesMessage", previousLivesMessage);
        v("previousDailyMessage", previousDailyMessage);
        v("queuedNotifications", queuedNotifications);
    }

    // Puts or replaces the entry of its type and saves.
    void Add(NotifType type, const NotificationData& data);
    // Removes the entry when there is one, and saves.
    void Remove(NotifType type);
    // The type's value while an entry is queued, else -1.
    int GetId(NotifType type) const;
    // Going to the background: drops past entries, renews the daily and weekday reminders, posts every
    // entry through the installed notification service and saves.
    void EnqueueNotifs();

    // The weekday reminders' first day from tomorrow on: Monday for InactivityReminderMonday and so on.
    static UnixDateTime WeekdayReminderTime(NotifType type, UnixDateTime now);

private:
    void RemoveExpiredNotifs();
    void ScheduleDailyNotifs();
    void SendScheduledNotifs();
};

ENGINE_ENUM_NAMES(NotificationSave::NotifType, None, DailyRewardEarly, DailyRewardLate, LivesFull, RecipeCompleted,
                  DailyReminder, InactivityReminderMonday, InactivityReminderTuesday, InactivityReminderWednesday,
                  InactivityReminderThursday, InactivityReminderFriday)

}  // namespace Tansy
