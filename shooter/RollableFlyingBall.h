#pragma once
// A gem that flies on its own towards a chain ball, a little faster or slower each time. Nothing in the
// game makes one or gives it a target yet; it is complete for the piece that will.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class WBall;

class RollableFlyingBall : public engine::Component {
public:
    // World units a flight covers per fixed tick at speed factor 1.
    static constexpr float stepPerTick = 0.15f * 3;

    float R = 0;
    float r = 0;
    float R_plus_r = 0;
    float fixedUpdateCorrection = 0;
    engine::Ref<WBall> FlyToBall;
    // Lowest and highest speed factor; each flight draws one between them.
    engine::Vector2 speedrange{1, 1};
    float speedMulitpiler = 1;
    engine::Ref<engine::GameObject> gemBallTip;
    engine::Ref<engine::GameObject> gemBallTRailParticles;
    engine::RoutineHandle moveFF;

    template <class V>
    void Fields(V& v) {
        v("R", R);
        v("r", r);
        v("R_plus_r", R_plus_r);
        v("fixedUpdateCorrection", fixedUpdateCorrection);
        v("speedrange", speedrange);
        v("gemBallTip", gemBallTip);
        v("gemBallTRailParticles", gemBallTRailParticles);
    }

    bool WantsUpdates() const override { return false; }
    void Start() override;

private:
    // Straight at the target, one step a fixed tick, turned to face it; the gem goes once the target
    // has left play.
    engine::Routine MoveRollable();
};
