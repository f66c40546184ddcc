#pragma once
// Flies an item from one place to another (reward icons to the HUD, stars to the tablet), in world or
// screen space, with an easing style and an optional scale change.

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Camera;
}

enum class TransformOption { StartIsInScreenSpace = 0, EndIsInScreenSpace = 1, BothAreInSameSpace = 2 };
ENGINE_ENUM_NAMES(TransformOption, StartIsInScreenSpace, EndIsInScreenSpace, BothAreInSameSpace)

// The space rules both item movers share.
namespace ItemFlight {
engine::Camera* TaggedMainCamera();
// Where a flight starts, in the space the mover moves in.
engine::Vector3 Start(TransformOption option, const engine::Camera* camera, const engine::Transform& mover);
// Where it is heading now; a moving target of a screen-space mover is followed in screen space.
engine::Vector3 End(TransformOption option, const engine::Camera* camera, const engine::Transform* target,
                    bool atStart);
}  // namespace ItemFlight

enum class LerpStyle { Linear = 0, EaseIn = 1, EaseOut = 2, SmoothEase = 3, SmootherEase = 4 };
ENGINE_ENUM_NAMES(LerpStyle, Linear, EaseIn, EaseOut, SmoothEase, SmootherEase)

class WItemLerper : public engine::Component {
public:
    engine::Ref<engine::Transform> startPosition;  // the object that moves; this object when empty
    engine::Ref<engine::Transform> endPosition;
    TransformOption transformOption = TransformOption::BothAreInSameSpace;
    LerpStyle lerpStyle = LerpStyle::Linear;
    float _time = 1;
    bool delay = false;
    float delayAmmount = 0;
    bool endIsMoving = false;
    bool test = false;
    bool lerpScale = false;
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 endScale{1, 1, 1};
    engine::UiEvent<> OnLerpStart;
    engine::UiEvent<> OnLerpEnd;

    bool lerping = false;
    float distance = 0;
    engine::Vector3 start, end;
    float elapsedTime = 0;
    engine::Ref<engine::Camera> mainCamera;

    template <class V>
    void Fields(V& v) {
        v("startPosition", startPosition);
        v("endPosition", endPosition);
        v("transformOption", transformOption);
        v("lerpStyle", lerpStyle);
        v("_time", _time);
        v("delay", delay);
        v("delayAmmount", delayAmmount);
        v("endIsMoving", endIsMoving);
        v("test", test);
        v("lerpScale", lerpScale);
        v("startScale", startScale);
        v("endScale", endScale);
        v("OnLerpStart", OnLerpStart);
        v("OnLerpEnd", OnLerpEnd);
    }

    void OnEnable() override;
    void ItemLerp();

    // The eased progress for t in 0..1 (not clamped: EaseIn passes 1 before the end).
    static float Ease(LerpStyle style, float t);

private:
    engine::Routine Lerp();
    engine::Vector3 EndNow(bool atStart) const;
};
