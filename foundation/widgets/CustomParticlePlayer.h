#pragma once
// Emits one particle at one of a list of places, from an animation clip's events ("EmiitAt" with the
// place's index as the event's int parameter).

#include <vector>

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}

class CustomParticlePlayer : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<engine::ParticleSystem> pSystem;
    std::vector<engine::Ref<engine::Transform>> emmitAtTransform;

    template <class V>
    void Fields(V& v) {
        v("pSystem", pSystem);
        v("emmitAtTransform", emmitAtTransform);
    }

    void Awake() override;
    void EmiitAt(int position);
};
