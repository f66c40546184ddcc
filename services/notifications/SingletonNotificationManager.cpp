/*
 * Owns the notification backend and passes the application's pause, resume and quit on to it.
 * Awake chooses the backend and publishes it as the current scheduler, through which other code
 * such as the daily rewards reaches it.
 */
#include "services/notifications/SingletonNotificationManager.h"

#include "engine/platform/LocalNotifications.h"
#include "services/notifications/AndroidNotificationManager.h"
#include "services/notifications/EditorNotificationManager.h"

namespace Tansy::Notifications {


void SingletonNotificationManager::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    // A duplicate leaves here without a backend, which is why the other methods check manager for
    // null.
    if (!IsInstance()) return;
    if (engine::Settings::GetBool("notifications.editorBackend", false))
        manager = std::make_unique<EditorNotificationManager>();
    else
        manager = std::make_unique<AndroidNotificationManager>();
    NotificationScheduler::SetCurrent(manager.get());
    manager->DequeueNotifs();
}

void SingletonNotificationManager::Update() {
    if (manager) engine::LocalNotifications::Current().Update(UnixDateTime::Now().UnixMilliseconds);
}

void SingletonNotificationManager::OnDestroy() {
    // Unpublished before the unique_ptr frees the backend, so no dangling scheduler stays behind;
    // one set by someone else is kept.
    if (manager && NotificationScheduler::Current() == manager.get()) NotificationScheduler::SetCurrent(nullptr);
}

void SingletonNotificationManager::OnApplicationPause(bool paused) {
    if (!manager) return;
    if (paused)
        manager->EnqueueNotifs();
    else
        manager->DequeueNotifs();
}

void SingletonNotificationManager::OnApplicationQuit() {
    if (manager) manager->EnqueueNotifs();
}

}  // namespace Tansy::Notifications
