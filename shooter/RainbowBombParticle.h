#pragma once
// The spark a rainbow booster sends to each ball of the shot's colour: a coloured circle with a trail.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

class RainbowBombParticle : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> colorCircle;
    engine::Ref<engine::TrailRenderer> trail;

    template <class V>
    void Fields(V& v) {
        v("colorCircle", colorCircle);
        v("trail", trail);
    }
    bool WantsUpdates() const override { return false; }
    // The circle takes color; the trail starts in it and fades out.
    void SetupRainbowParticle(engine::Color color);
};
