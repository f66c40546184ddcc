/*
 * Declares a flight that is authored through serialised fields and started by ItemLerp, or on
 * enable when test is set. The private routine reads those settings and keeps its progress in the
 * unserialised fields, which describe one flight at a time. Listeners on the start and end events
 * can follow it.
 */
#pragma once
// Flies an item along curves: a time curve, separate x and y curves that may overshoot, a scale curve
// and an optional z rotation curve.

#include "engine/Engine.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/UiEvent.h"
#include "foundation/widgets/WItemLerper.h"

class ItemLerper2 : public engine::Component {
public:
    // Both the place the flight starts from and the transform that is moved; OnEnable fills it
    // with the component's own transform when unset.
    engine::Ref<engine::Transform> startPosition;
    engine::Ref<engine::Transform> endPosition;
    TransformOption transformOption = TransformOption::BothAreInSameSpace;
    float _time = 1;
    float delayAmmount = 0;
    // When set, the end is worked out again each frame; otherwise the one taken at the start is
    // kept.
    bool endIsMoving = false;
    bool test = false;
    bool lerpScale = false;
    bool rotateZ = false;
    engine::AnimationCurve _timeCurve = Ramp();
    engine::AnimationCurve _xCurve = Ramp();
    engine::AnimationCurve _yCurve = Ramp();
    // Evaluated at the eased time and applied to x and y alike, only when lerpScale is set.
    engine::AnimationCurve _scaleCurve = Constant(1);
    engine::AnimationCurve _rotateZCurve = Constant(0);
    engine::UiEvent<> OnLerpStart;
    engine::UiEvent<> OnLerpEnd;

    // True from just before OnLerpStart until just before OnLerpEnd, so it stays false during the
    // delay.
    bool lerping = false;
    // Straight-line length measured once at the start; a moving end does not update it.
    float distance = 0;
    engine::Vector3 start, end;
    float elapsedTime = 0;
    engine::Ref<engine::Camera> mainCamera;

    template <class V>
    void Fields(V& v) {
        v("startPosition", startPosition);
        v("endPosition", endPosition);
        v("transformOption", transformOption);
        v("_time", _time);
        v("delayAmmount", delayAmmount);
        v("endIsMoving", endIsMoving);
        v("test", test);
        v("lerpScale", lerpScale);
        v("rotateZ", rotateZ);
        v("_timeCurve", _timeCurve);
        v("_xCurve", _xCurve);
        v("_yCurve", _yCurve);
        v("_scaleCurve", _scaleCurve);
        v("_rotateZCurve", _rotateZCurve);
        v("OnLerpStart", OnLerpStart);
        v("OnLerpEnd", OnLerpEnd);
    }

    void OnEnable() override;
    void ItemLerp();

private:
    static engine::AnimationCurve Ramp();
    static engine::AnimationCurve Constant(float value);
    engine::Routine Lerp();
    engine::Vector3 EndNow(bool atStart) const;
};
