#pragma once
// Counts the player's sessions over the life of the installation: one per launch, and one more whenever
// the app comes back after more than 30 minutes in the background.

#include <string>

#include "engine/core/Event.h"
#include "foundation/singleton/MonoBehaviourSingletonPersistent.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy::Session {

class SessionController : public Pellwick::Patterns::Singleton::MonoBehaviourSingletonPersistent<SessionController> {
public:
    static constexpr const char* session = "session_cnt";
    static constexpr int sessionDuration = 30;  // minutes

    // Raised after each increase of the counter.
    engine::Event<> OnSessionsStart;

    int Counter() const { return counter; }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool TryStartNewSession();
    bool IsSessionExpired() const;
    void IncreaseSessionCounter();
    void InitializeSession();

private:
    int counter = 0;
    UnixDateTime exitTime = UnixDateTime::MinValue();
    bool inBackground_ = false;
};

}  // namespace Tansy::Session
