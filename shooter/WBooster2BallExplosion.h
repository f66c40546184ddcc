#pragma once
// The burst of a ball the thunder ball destroys: it faces the thunder ball and takes the ball's colour.

#include "chain/WBallType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class WBooster2BallExplosion : public engine::Component {
public:
    engine::Ref<engine::GameObject> ballTexture;
    WBallType _ballType = WBallType::any;
    engine::Ref<engine::Transform> lookAtTarget;

    template <class V>
    void Fields(V& v) {
        v("ballTexture", ballTexture);
    }
    void Awake() override;
    void LateUpdate() override;
    void OnEnabled2();
    void SetParticleColor(engine::Color color);
};
