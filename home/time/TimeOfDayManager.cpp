/*
 * Blends the overlay and vignette to the setup of a chosen time, switches the lamps and tells
 * listeners the progress. Start builds the lookup from the cycle entries and re-applies the saved
 * time through the same path as a live change. At most one change routine runs at a time; it saves
 * the new time and updates currentTimeOfDay when its blend is over.
 */
#include "home/time/TimeOfDayManager.h"

#include <algorithm>

#include "home/time/LightSource.h"

void TimeOfDayManager::Start() {
    BuildAlphaValues();
    LoadSavedTime();
}

void TimeOfDayManager::BuildAlphaValues() {
    if (cycleSetup.size() < 3) {
        engine::Log::Error("TimeOfDayManager needs three cycle entries (day, evening, night), has {}",
                           cycleSetup.size());
        // The added entries have a fully transparent tint and no vignette, so a short setup still
        // gives all three times a value.
        cycleSetup.resize(3);
    }
    alphaValues[TimeOfDay::Day] = cycleSetup[0];
    alphaValues[TimeOfDay::Evening] = cycleSetup[1];
    alphaValues[TimeOfDay::Night] = cycleSetup[2];
}

void TimeOfDayManager::LoadSavedTime() {
    // A change asked for before the map's start (a story action) is newer than the saved time.
    if (IsChanging()) return;
    // Set ahead of the change, which updates it only at its end, so a fade enabled in between
    // starts from the saved time.
    currentTimeOfDay = TimeOfDaySave::Instance().savedTimeOfDay;
    ChangeTimeOfDay(currentTimeOfDay, kReapplyDuration);
}

void TimeOfDayManager::ChangeTimeOfDay(TimeOfDay targetTimeOfDay, float transitionDuration) {
    // A change can be asked for before Start has run, and Change needs the values.
    if (alphaValues.empty()) BuildAlphaValues();
    StopRoutine(change_);
    // Raised before the routine starts, so listeners already see the new number at its first
    // progress step.
    ++changeSerial;
    change_ = StartRoutine(Change(targetTimeOfDay, transitionDuration));
}

engine::Routine TimeOfDayManager::Change(TimeOfDay target, float duration) {
    nextTimeOfDay = target;
    // Overlay and lamps come on before the blend to evening or night, but go off only after the
    // blend to day, so the fade stays visible.
    if (target != TimeOfDay::Day) {
        if (overlaySprite) overlaySprite->gameObject()->SetActive(true);
        SwitchLamps(true);
    }
    const engine::Color startColor = OverlayColor();
    const float startVignette = OverlayVignette();
    const TimeOfDayMaterialSetup goal = alphaValues[target];
    float progress = 0;
    while (progress <= 1) {
        // With 1 s and frames of 0.4 s progress runs 0.4, 0.8, 1.2, and the last step ends the
        // loop. A duration of zero jumps to 2 and finishes without waiting a frame.
        progress = duration > 0 ? progress + engine::Time::deltaTime / duration : 2.f;
        const float t = engine::Mathf::Clamp01(progress);
        SetOverlay(engine::Color::Lerp(startColor, goal.tint, t), engine::Mathf::Lerp(startVignette, goal.vignetteValue, t));
        if (progress <= 1 && duration > 0) DayTimeSwitch.Invoke(progress);
        if (progress <= 1) co_await engine::Wait::NextFrame();
    }
    SetOverlay(goal.tint, goal.vignetteValue);
    // Every change ends with the fades on their target values, an instant one included.
    DayTimeSwitch.Invoke(1.f);
    TimeOfDaySave::Instance().SetSavedTime(target);
    currentTimeOfDay = TimeOfDaySave::Instance().savedTimeOfDay;
    if (currentTimeOfDay == TimeOfDay::Day) {
        if (overlaySprite) overlaySprite->gameObject()->SetActive(false);
        SwitchLamps(false);
    }
}

void TimeOfDayManager::RegisterSource(LightSource* lightSource) {
    if (!lightSource) return;
    for (auto& l : lightSources)
        if (l.Get() == lightSource) return;
    lightSources.emplace_back(lightSource);
}

void TimeOfDayManager::UnregisterSource(LightSource* lightSource) {
    // Also sweeps out references whose lamp is already gone.
    lightSources.erase(std::remove_if(lightSources.begin(), lightSources.end(),
                                      [&](auto& l) { return !l || l.Get() == lightSource; }),
                       lightSources.end());
}

void TimeOfDayManager::SwitchLamps(bool on) {
    // Remembered even when no lamp is registered, so lampsOn tells the last state asked for.
    lampsOn_ = on;
    for (auto& l : lightSources)
        if (l) l->gameObject()->SetActive(on);
}

engine::Color TimeOfDayManager::OverlayColor() const {
    return overlaySprite ? overlaySprite->sharedMaterial() ? overlaySprite->sharedMaterial()->GetColor("_Color")
                                                            : engine::Color::white()
                         : engine::Color::white();
}

float TimeOfDayManager::OverlayVignette() const {
    return overlaySprite && overlaySprite->sharedMaterial() ? overlaySprite->sharedMaterial()->GetFloat("_mul") : 0.f;
}

void TimeOfDayManager::SetOverlay(engine::Color tint, float vignette) {
    if (overlaySprite) {
        overlaySprite->material().SetColor("_Color", tint);
        overlaySprite->material().SetFloat("_mul", vignette);
    }
    if (vignetteSprite) vignetteSprite->color.a = vignette;
}
