/*
 * Keeps a session counter in the player preferences and raises it when enough time has passed
 * since the app was last paused.
 */
#include "foundation/session/SessionController.h"

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/debug/CustomDebug.h"

namespace Tansy::Session {

void SessionController::Awake() {
    MonoBehaviourSingletonPersistent::Awake();
    if (!IsInstance()) return;
    InitializeSession();
}

// The launch counts as a session: the first foreground check runs here, once.
void SessionController::Start() {
    if (!IsInstance()) return;
    TryStartNewSession();
}

void SessionController::OnApplicationPause(bool paused) {
    if (!IsInstance()) return;
    if (paused) {
        exitTime = UnixDateTime::Now();
        inBackground_ = true;
    } else if (inBackground_) {
        // A resume without an earlier pause is ignored, so it can't count a session.
        inBackground_ = false;
        TryStartNewSession();
    }
}

bool SessionController::TryStartNewSession() {
    if (!IsSessionExpired()) return false;
    IncreaseSessionCounter();
    return true;
}

bool SessionController::IsSessionExpired() const {
    // The comparison is strict: exactly 30 minutes away continues the old session.
    return (UnixDateTime::Now() - exitTime).TotalMinutes() > sessionDuration;
}

void SessionController::IncreaseSessionCounter() {
    ++counter;
    engine::PlayerPrefs::SetInt(session, counter);
    CustomDebug::Log("New session is started. Current Number is : " + std::to_string(counter));
    OnSessionsStart.Invoke();
}

void SessionController::InitializeSession() {
    counter = engine::PlayerPrefs::GetInt(session, 0);
    CustomDebug::Log("Previous activated session is : " + std::to_string(counter));
    // The earliest possible time makes the check in Start see an expired session, so a stored 4
    // becomes 5 at launch.
    exitTime = UnixDateTime::MinValue();
}

}  // namespace Tansy::Session
