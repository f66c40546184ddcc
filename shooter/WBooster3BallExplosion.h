#pragma once
// The burst of a ball the older bomb destroys: a stand-in marble of the ball's colour, a turned flare and
// particles in the colour.

#include <vector>

#include "chain/WBallType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class WBooster3BallExplosion : public engine::Component {
public:
    WBallType _ballType = WBallType::any;
    engine::Ref<engine::SpriteRenderer> fakeBall;
    engine::Sprite ballRed, ballBlue, ballYellow, ballGreen, ballPurple, ballOrange;
    engine::Ref<engine::SpriteRenderer> flareImage;
    std::vector<engine::Sprite> popFlares;
    engine::Ref<engine::ParticleSystem> particlePops;

    template <class V>
    void Fields(V& v) {
        v("fakeBall", fakeBall);
        v("ballRed", ballRed);
        v("ballBlue", ballBlue);
        v("ballYellow", ballYellow);
        v("ballGreen", ballGreen);
        v("ballPurple", ballPurple);
        v("ballOrange", ballOrange);
        v("flareImage", flareImage);
        v("popFlares", popFlares);
        v("particlePops", particlePops);
    }
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnabled3();
    // The marble picture for a kind: by its colour; unchanged (nullptr) for the colourless kinds
    // any, rewind, fire, thunder and light; none for every other kind.
    const engine::Sprite* SpriteFor(WBallType kind, bool& unchanged) const;
    void SetFakeBallSprite(WBallType kind);
};
