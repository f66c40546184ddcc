/*
 * Runs the flight as a routine: wait out the delay, fix both ends, then set position, scale and
 * rotation once a frame until the time is up. The time curve bends the progress first, and its
 * result feeds the other curves.
 */
#include "foundation/widgets/ItemLerper2.h"

#include "engine/render/Camera.h"

namespace {
// Does not clamp: a curve value of 1.2 between 0 and 10 gives 12, which is what lets a path
// overshoot. from1 and to1 must differ.
float ReMap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
}  // namespace

engine::AnimationCurve ItemLerper2::Ramp() {
    engine::AnimationCurve c;
    c.interpolation = engine::Interpolation::Smooth;
    c.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}};
    return c;
}

engine::AnimationCurve ItemLerper2::Constant(float value) {
    engine::AnimationCurve c;
    c.interpolation = engine::Interpolation::Constant;
    c.keys = {{0, value, 0, 0}};
    return c;
}

void ItemLerper2::OnEnable() {
    mainCamera = ItemFlight::TaggedMainCamera();
    // Without an authored start the item flies from its own place and moves itself.
    if (!startPosition) startPosition = transform();
    if (test) ItemLerp();
}

void ItemLerper2::ItemLerp() { StartRoutine(Lerp()); }

engine::Vector3 ItemLerper2::EndNow(bool atStart) const {
    return ItemFlight::End(transformOption, mainCamera.Get(), endPosition.Get(), atStart);
}

engine::Routine ItemLerper2::Lerp() {
    if (delayAmmount > 0) co_await engine::Wait::Seconds(delayAmmount);
    engine::Transform* mover = startPosition ? startPosition.Get() : transform();
    // Read after the delay, so the flight begins where the mover is by then.
    start = ItemFlight::Start(transformOption, mainCamera.Get(), *mover);
    end = EndNow(true);
    distance = engine::Vector3::Distance(start, end);
    elapsedTime = 0;
    lerping = true;
    OnLerpStart.Invoke();
    while (true) {
        // Tested before the division below, so a _time of zero or less ends the flight at once,
        // after both events have fired.
        if (elapsedTime >= _time) {
            lerping = false;
            OnLerpEnd.Invoke();
            co_return;
        }
        float t = _timeCurve.Evaluate(elapsedTime / _time);
        if (endIsMoving) end = EndNow(false);
        // Fetched again each pass because the routine has yielded since the last one.
        mover = startPosition ? startPosition.Get() : transform();
        // x and y follow separate curves, while z keeps its starting value even if the end lies at
        // another depth.
        mover->SetPosition({ReMap(_xCurve.Evaluate(t), 0, 1, start.x, end.x),
                            ReMap(_yCurve.Evaluate(t), 0, 1, start.y, end.y), start.z});
        if (lerpScale) {
            float s = _scaleCurve.Evaluate(t);
            mover->localScale = {s, s, 1};
        }
        if (rotateZ) mover->localRotation = _rotateZCurve.Evaluate(t);
        elapsedTime += engine::Time::deltaTime;
        co_await engine::Wait::NextFrame();
    }
}
