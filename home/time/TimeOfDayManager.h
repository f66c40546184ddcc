#pragma once
// The map's time of day: a tinted overlay with a vignette over the whole map, blended to the values of a
// new time over a given duration, the lamps on for the evening and the night, and a progress event that
// lets sprites fade between their values for the two times. The chosen time is saved and re-applied on
// every map start.

#include <functional>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/records/TimeOfDaySave.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

class LightSource;

struct TimeOfDayMaterialSetup {
    engine::Color tint{1, 1, 1, 0};
    float vignetteValue = 0;

    template <class V>
    void Fields(V& v) {
        v("tint", tint);
        v("vignetteValue", vignetteValue);
    }
};

class TimeOfDayManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<TimeOfDayManager> {
public:
    using TimeOfDay = ::TimeOfDay;
    using DaytimeEvent = engine::Event<float>;

    static constexpr float kReapplyDuration = 0.02f;

    TimeOfDay currentTimeOfDay = TimeOfDay::Day;
    TimeOfDay nextTimeOfDay = TimeOfDay::Day;
    engine::Ref<engine::SpriteRenderer> overlaySprite;
    // The overlay's vignette, whose alpha follows the overlay material's "_mul".
    engine::Ref<engine::SpriteRenderer> vignetteSprite;
    std::vector<TimeOfDayMaterialSetup> cycleSetup;
    std::vector<engine::Ref<LightSource>> lightSources;
    std::map<TimeOfDay, TimeOfDayMaterialSetup> alphaValues;
    // The blend progress of every step of a change; the last step of a change raises exactly 1.
    DaytimeEvent DayTimeSwitch;
    // Counts the changes begun, so a fade can tell a new change from the running one.
    int changeSerial = 0;

    template <class V>
    void Fields(V& v) {
        v("overlaySprite", overlaySprite);
        v("vignetteSprite", vignetteSprite);
        v("cycleSetup", cycleSetup);
    }

    void Start() override;

    // Starts a change to the target time. A change still running is dropped first: the later change wins,
    // blending on from wherever the overlay stands. Wait for its end with IsChanging().
    void ChangeTimeOfDay(TimeOfDay targetTimeOfDay, float transitionDuration);
    bool IsChanging() const { return engine::Routines::IsRunning(change_); }

    void RegisterSource(LightSource* lightSource);
    void UnregisterSource(LightSource* lightSource);
    void LoadSavedTime();
    bool lampsOn() const { return lampsOn_; }

private:
    void BuildAlphaValues();
    void SwitchLamps(bool on);
    void SetOverlay(engine::Color tint, float vignette);
    engine::Color OverlayColor() const;
    float OverlayVignette() const;
    engine::Routine Change(TimeOfDay target, float duration);

    engine::RoutineHandle change_;
    bool lampsOn_ = true;
};
