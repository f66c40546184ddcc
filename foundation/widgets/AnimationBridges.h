#pragma once
// Small bridges from animation clips to code: clip events that invoke authored listeners, a clip
// sampled at a time another clip animates, and a canvas drawn above popups on demand.

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Animation;
class Canvas;
}  // namespace engine

// "InvokeAt" from a clip event calls the index-th authored listener's method on its target by name.
class AnimationExecutioner : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::UiEvent<> animationEvents;
    template <class V>
    void Fields(V& v) {
        v("animationEvents", animationEvents);
    }
    void Awake() override;
    void InvokeAt(int index);
};

class AnimationExecutionerList : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    std::vector<engine::UiEvent<>> animationEvents;
    template <class V>
    void Fields(V& v) {
        v("animationEvents", animationEvents);
    }
    void Awake() override;
    void InvokeAt(int index);
};

// Samples the clip of another player at `timeline`, which the outer clip animates.
class AnimationWithinAnimation : public engine::Component {
public:
    engine::Ref<engine::Animation> animatnionSample;
    float timeline = 0;
    bool update = true;
    template <class V>
    void Fields(V& v) {
        v("animatnionSample", animatnionSample);
        v("timeline", timeline);
        v("update", update);
    }
    void LateUpdate() override;
};

// Draws a button's canvas above the popups while shown.
class ButtonVisibility : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<engine::Canvas> btnCanvas;
    bool oldSorting = false;
    template <class V>
    void Fields(V& v) {
        v("btnCanvas", btnCanvas);
    }
    void Show();
    void Hide();
};
