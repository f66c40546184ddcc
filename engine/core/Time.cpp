/*
 * Keeps the one replaceable clock behind real-time reads, and resets the frame counters.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
std::shared_ptr<Clock>& ClockSlot() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

// A null clock brings back a new SystemClock, so the slot always has something to dereference.
void Time::SetClock(std::shared_ptr<Clock> clock) { ClockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>(); }
Clock& Time::GetClock() { return *ClockSlot(); }
double Time::RealNow() { return ClockSlot()->Now(); }

// The clock and maximumDeltaTime keep their values.
void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    fixedDeltaTime = 0.02f;
    time = unscaledTime = fixedTime = 0;
    timeScale = 1;
    realtimeSinceStartup = 0;
    frameCount = fixedTickCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
