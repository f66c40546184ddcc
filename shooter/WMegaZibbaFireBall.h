#pragma once
// The fire ball that rides on a shooter ball: the combo reward of four and more, and the Thunderbolt
// booster's shot. In flight it burns the balls around it each time it touches a chain; it goes when its
// ball returns to a pool, taking the Thunderbolt's vacuum on from where it left the screen.

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class WMegaZibbaFireBall : public engine::Component {
public:
    static constexpr double burnRadius = 1.28;

    bool WantsUpdates() const override { return false; }
    // Burns the balls within burnRadius of the shot in flight and lets the level run on.
    void DestroyBalls();
    void DestroyME();
    engine::Routine DestroyMeLater(float seconds);

private:
    // The ball it rides on, if any.
    class WBall* Carrier() const;
    bool gone_ = false;
};
