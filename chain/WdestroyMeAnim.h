#pragma once
// On an animated effect: its animation's events destroy the effect when it ends, or stop its animator.

#include "engine/core/GameObject.h"

class WdestroyMeAnim : public engine::Component {
public:
    // A tutorial keeps its effect on screen.
    bool tutorial = false;

    template <class V>
    void Fields(V& v) {
        v("tutorial", tutorial);
    }

    void Awake() override;
    void DestroyMeAnim();
    void TurnOffAnimator();
};
