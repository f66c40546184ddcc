#pragma once
// The engine's clocks. Game time (scaled) drives Update and FixedUpdate; real time drives time-outs and
// real-time waits. The real clock source is injectable so tests step frames by hand.

#include <chrono>
#include <memory>

namespace engine {

// A source of real time in seconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

class SystemClock final : public Clock {
public:
    double Now() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that only moves when told to (tests and the headless stepper).
class ManualClock final : public Clock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 1000.0;
};

class Time {
public:
    static inline float deltaTime = 0;           // scaled seconds of the current frame (or tick, in FixedUpdate)
    static inline float unscaledDeltaTime = 0;   // real seconds of the current frame
    static inline float fixedDeltaTime = 0.02f;  // seconds of one fixed tick
    static inline float time = 0;                // scaled seconds since start (the tick's time in FixedUpdate)
    static inline float unscaledTime = 0;
    static inline float fixedTime = 0;
    static inline float timeScale = 1;
    static inline double realtimeSinceStartup = 0;
    static inline long long frameCount = 0;
    static inline long long fixedTickCount = 0;
    static inline bool inFixedTimeStep = false;
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // longest frame that is simulated

    // Used by the engine loop; tests may set a ManualClock.
    static void SetClock(std::shared_ptr<Clock> clock);
    static Clock& GetClock();
    static double RealNow();  // seconds of the clock source, not relative to start
    static void Reset();
};

}  // namespace engine
