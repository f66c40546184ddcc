#pragma once
// A sprite whose alpha, or one float of its material, follows the time of day.

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/records/TimeOfDaySave.h"

class TimeOfDaySpriteFade : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sRenderer;
    std::string customMaterialProperty;
    float dayValue = 0;
    float eveningValue = 0;
    float nightValue = 0;
    engine::Color currentSpriteColor = engine::Color::white();
    std::map<TimeOfDay, float> alphaValues;

    template <class V>
    void Fields(V& v) {
        v("sRenderer", sRenderer);
        v("customMaterialProperty", customMaterialProperty);
        v("dayValue", dayValue);
        v("eveningValue", eveningValue);
        v("nightValue", nightValue);
    }

    bool WantsUpdates() const override { return true; }
    void OnEnable() override;
    void OnDestroy() override;

    void SetTimeOfDay(TimeOfDay timeOfDay);
    // Follows a change's progress from the value the sprite shows when the change begins to the target
    // time's value; progress is held to 0..1, so the sprite ends exactly on its value.
    void TimeSwitch(float progress);
    float CurrentValue() const;

private:
    void Apply(float value);
    engine::Connection switch_;
    int changeSerial_ = -1;
    float from_ = 0;
};
