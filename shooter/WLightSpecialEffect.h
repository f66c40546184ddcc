#pragma once
// A short flicker of light shapes in front of the shooter: each frame three of its ten shapes show, at
// random, for 0.4 s. Pure display.

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/debug/ExtensionMethods.h"

class WLightSpecialEffect : public engine::Component {
public:
    static constexpr int NUMBER_OF_EFFECTS = 10;
    static constexpr int NUMBER_OF_SHOWN_EFFECTS = 3;
    static constexpr float SPECIAL_EFFECT_DURATION = 0.4f;

    std::vector<engine::Ref<engine::GameObject>> SpecialLightEffects;
    float tempTimeInLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("SpecialLightEffects", SpecialLightEffects);
    }
    void Start() override;
    void Update() override;

private:
    Tansy::WRandom rnd_;
};
