/*
 * Blends a sprite's value towards the one for the manager's next time. Enabling finds the
 * renderer, sets the alpha for the current time and connects to the manager's progress event; the
 * connection is dropped on destruction, not on disabling. The manager's change serial tells
 * TimeSwitch when to take a new starting value.
 */
#include "home/time/TimeOfDaySpriteFade.h"

#include "home/time/TimeOfDayManager.h"

void TimeOfDaySpriteFade::OnEnable() {
    if (!sRenderer) sRenderer = GetComponent<engine::SpriteRenderer>();
    if (!sRenderer) {
        engine::Log::Error("TimeOfDaySpriteFade on {} has no sprite", gameObject()->name);
        return;
    }
    // The red, green and blue captured here are written back with every alpha change, so a tint
    // given to the sprite later is overwritten.
    currentSpriteColor = sRenderer->color;
    alphaValues = {{TimeOfDay::Day, dayValue}, {TimeOfDay::Evening, eveningValue}, {TimeOfDay::Night, nightValue}};
    auto* manager = TimeOfDayManager::Instance();
    SetTimeOfDay(manager->currentTimeOfDay);
    changeSerial_ = manager->changeSerial;
    switch_ = manager->DayTimeSwitch.Connect([this](float p) { TimeSwitch(p); });
}

void TimeOfDaySpriteFade::OnDestroy() { switch_.Disconnect(); }

void TimeOfDaySpriteFade::SetTimeOfDay(TimeOfDay timeOfDay) {
    if (!sRenderer) return;
    engine::Color c = currentSpriteColor;
    c.a = alphaValues[timeOfDay];
    sRenderer->color = c;
}

float TimeOfDaySpriteFade::CurrentValue() const {
    if (!sRenderer) return 0;
    if (customMaterialProperty.empty()) return sRenderer->color.a;
    auto& m = sRenderer->sharedMaterial();
    return m ? m->GetFloat(customMaterialProperty) : 0.f;
}

void TimeOfDaySpriteFade::TimeSwitch(float progress) {
    auto* manager = TimeOfDayManager::Instance();
    if (changeSerial_ != manager->changeSerial) {
        // A new change: blend on from what the sprite shows now, even when a change was cut short.
        changeSerial_ = manager->changeSerial;
        from_ = CurrentValue();
    }
    const float to = alphaValues[manager->nextTimeOfDay];
    // From 0.2 towards 1, a progress of 0.5 gives 0.6.
    Apply(from_ + engine::Mathf::Clamp01(progress) * (to - from_));
}

void TimeOfDaySpriteFade::Apply(float value) {
    if (!sRenderer) return;
    if (customMaterialProperty.empty()) {
        engine::Color c = currentSpriteColor;
        c.a = value;
        sRenderer->color = c;
    } else {
        sRenderer->material().SetFloat(customMaterialProperty, value);
    }
}
