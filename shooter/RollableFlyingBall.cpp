/*
 * Start draws the speed factor once and launches the routine that flies the gem, so FlyToBall has
 * to be set before the first fixed tick.
 */
#include "shooter/RollableFlyingBall.h"

#include <cmath>

#include "chain/WBall.h"
#include "engine/core/Random.h"

void RollableFlyingBall::Start() {
    speedMulitpiler = engine::Random::Range(speedrange.x, speedrange.y);
    moveFF = StartRoutine(MoveRollable());
}

engine::Routine RollableFlyingBall::MoveRollable() {
    while (true) {
        co_await engine::Wait::FixedTick();
        WBall* target = FlyToBall.Get();
        // An unset target ends the flight just like a pooled one.
        if (!target || target->InPool) {
            engine::Destroy(gameObject());
            co_return;
        }
        const engine::Vector3 at = transform()->position();
        const engine::Vector3 to = target->Position();
        const float dx = to.x - at.x, dy = to.y - at.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // Too close to have a direction to divide by; the gem waits here until its target leaves
        // play.
        if (distance <= 1e-6f) continue;
        // Never past the target: a last step shorter than the rest lands on it.
        const float step = std::min(speedMulitpiler * stepPerTick, distance);
        transform()->SetPosition({at.x + dx / distance * step, at.y + dy / distance * step, at.z});
        transform()->SetRotation(std::atan2(dy, dx) * 180.0f / 3.14159265f);
    }
}
