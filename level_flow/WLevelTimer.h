#pragma once
// The level's stopwatch, in seconds of unpaused play: total time, time while the chains run forward,
// half the time while they run slow, and time while no booster freezes the clock.

#include "engine/core/GameObject.h"

class WLevelTimer : public engine::Component {
public:
    float time = 0;
    float timeFORWARD = 0;
    float timeSLOW = 0;
    float timeNoBoosterBlocking = 0;
    bool SpecialBlock = false;

    float Time() const { return time; }
    float TimeFORWARD() const { return timeFORWARD; }
    float TimeSLOW() const { return timeSLOW; }
    float TimeNoBoosterBlocking() const { return timeNoBoosterBlocking; }

    void Awake() override { ResetTimer(); }
    void Update() override;
    // Adds one frame of the given length (what Update does with the frame's time).
    void Advance(float seconds);
    void ResetTimer();
};
