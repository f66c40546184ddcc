#pragma once
// A fragment of a bomb booster that has landed on a chain ball: its fuse burns for a short delay, then it
// blows up the balls around it and goes with its ball. It rides with the ball along the chain.

#include <string>

#include "engine/core/GameObject.h"

class WBall;

namespace Tansy {

class BombFragment : public engine::Component {
public:
    engine::Ref<WBall> myBall;
    float bombFragmentExplosionDelay = 1;
    std::string fxTemplate;
    engine::Ref<engine::GameObject> bombFragmentFX;
    // Seconds the fuse has burnt; it burns on while the game is paused.
    float elapsed = 0;
    bool exploded = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The blast: the balls within the booster's radius pop, the camera shakes and the fragment goes.
    void ExplosionEvent();
};

}  // namespace Tansy
