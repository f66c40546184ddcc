/*
 * Judges a fire time by its hour alone, so 23:59 is inside and 09:59 is not.
 */
#include "services/notifications/NotificationManager.h"

namespace Tansy::Notifications {

bool NotificationManager::InsideActiveHours(const DateTimeOffset& fireTime) const {
    return fireTime.hour >= minActiveHour && fireTime.hour <= maxActiveHour;
}

}  // namespace Tansy::Notifications
