/*
 * Moves an object from a start to an end point over _time seconds, one step per frame. OnEnable
 * finds the camera and the mover, ItemLerp starts the Lerp routine, and Lerp asks ItemFlight for
 * both points and Ease for the progress. The start is taken once per flight, while a moving end is
 * renewed each frame through EndNow.
 */
#include "foundation/widgets/WItemLerper.h"

#include <cmath>

#include "engine/render/Camera.h"

engine::Camera* ItemFlight::TaggedMainCamera() {
    engine::GameObject* go = engine::GameObject::FindWithTag("MainCamera");
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

engine::Vector3 ItemFlight::Start(TransformOption option, const engine::Camera* camera,
                                  const engine::Transform& mover) {
    engine::Vector3 start = mover.position();
    if (option == TransformOption::StartIsInScreenSpace && camera) start = camera->ScreenToWorldPoint(start);
    return start;
}

engine::Vector3 ItemFlight::End(TransformOption option, const engine::Camera* camera,
                                const engine::Transform* target, bool atStart) {
    engine::Vector3 end = target ? target->position() : engine::Vector3{};
    switch (option) {
    case TransformOption::StartIsInScreenSpace:
        // The mover lives on the screen: a moving target is followed in screen space.
        return !atStart && camera ? camera->WorldToScreenPoint(end) : end;
    case TransformOption::EndIsInScreenSpace: return camera ? camera->ScreenToWorldPoint(end) : end;
    default: return end;
    }
}

float WItemLerper::Ease(LerpStyle style, float t) {
    // At t = 1 the angle is 0.55 * 180 = 99 degrees, past the quarter turn, so EaseIn crosses 1 at
    // about t = 0.91 and reaches about 1.16. Lerp clamps the result.
    float a = t * 3.14159265358979f * 0.55f;
    switch (style) {
    case LerpStyle::EaseIn: return 1 - std::cos(a);
    case LerpStyle::EaseOut: return std::sin(a);
    case LerpStyle::SmoothEase: return t * t * (3 - 2 * t);
    case LerpStyle::SmootherEase: return t * t * t * (10 + t * (6 * t - 15));
    default: return t;
    }
}

void WItemLerper::OnEnable() {
    mainCamera = ItemFlight::TaggedMainCamera();
    if (!startPosition) startPosition = transform();
    if (test) ItemLerp();
}

void WItemLerper::ItemLerp() { StartRoutine(Lerp()); }

engine::Vector3 WItemLerper::EndNow(bool atStart) const {
    return ItemFlight::End(transformOption, mainCamera.Get(), endPosition.Get(), atStart);
}

engine::Routine WItemLerper::Lerp() {
    if (delay) co_await engine::Wait::Seconds(delayAmmount);
    engine::Transform* mover = startPosition ? startPosition.Get() : transform();
    // Read after the delay, so a mover or target that shifted during it is taken at its current
    // place.
    start = ItemFlight::Start(transformOption, mainCamera.Get(), *mover);
    end = EndNow(true);
    distance = engine::Vector3::Distance(start, end);
    elapsedTime = 0;
    lerping = true;
    OnLerpStart.Invoke();
    while (true) {
        // Tested before the division below, so a _time of 0 ends the flight at once. lerping is
        // cleared before OnLerpEnd, so listeners already see the flight as over.
        if (elapsedTime >= _time) {
            lerping = false;
            OnLerpEnd.Invoke();
            co_return;
        }
        float t = Ease(lerpStyle, elapsedTime / _time);
        if (endIsMoving) end = EndNow(false);
        float k = engine::Mathf::Clamp01(t);
        // Fetched again after each wait, because startPosition can become empty in between; this
        // object then moves instead.
        mover = startPosition ? startPosition.Get() : transform();
        mover->SetPosition({start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k, start.z});
        if (lerpScale) mover->localScale = startScale + (endScale - startScale) * k;
        elapsedTime += engine::Time::deltaTime;
        co_await engine::Wait::NextFrame();
    }
}
