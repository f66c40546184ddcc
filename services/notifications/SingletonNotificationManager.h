#pragma once
// Drives the local notifications for the whole run: picks the backend when it wakes, cancels what an
// earlier background phase posted, posts the renewed queue when the game goes to the background or
// quits, and cancels it all again when the game comes back.

#include <memory>

#include "engine/Engine.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"
#include "services/notifications/NotificationManager.h"

namespace Tansy::Notifications {

class SingletonNotificationManager
    : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<SingletonNotificationManager> {
public:
    NotificationManager* Manager() const { return manager.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::unique_ptr<NotificationManager> manager;
};

}  // namespace Tansy::Notifications
