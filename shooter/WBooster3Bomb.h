#pragma once
// The older HUD's bomb ball: it rides a fire_ball shot as "MegaZibbaBombBall" and blows up where the
// shot lands, popping the balls within 2.5 with its own particles. A bomb that leaves the screen ends.

#include "engine/core/GameObject.h"

class WBooster3Bomb : public engine::Component {
public:
    static constexpr double blastRadius = 2.5;
    engine::Ref<engine::GameObject> bombBall;
    engine::Ref<engine::GameObject> bombExplosion;
    engine::Ref<engine::GameObject> bombShockwave;

    template <class V>
    void Fields(V& v) {
        v("bombBall", bombBall);
        v("bombExplosion", bombExplosion);
        v("bombShockwave", bombShockwave);
    }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void DestroyBalls();
    void SetCommonExplosion();
    void ShakeShakeShake();
    void DestroyMe();

private:
    bool gone_ = false;
};
