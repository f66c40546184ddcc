#pragma once
// The older HUD's thunder ball (its object is "ThunderBallRoot(Clone)"): two beams open 45 degrees in
// front of the shooter and the balls in a narrow cone pop with the thunder's own particles.

#include "engine/core/GameObject.h"

namespace engine {
class Transform;
}

class WThunderBallBooster : public engine::Component {
public:
    engine::Ref<engine::Transform> sprite1;
    engine::Ref<engine::Transform> sprite2;
    float Stepeni = 45;

    template <class V>
    void Fields(V& v) {
        v("sprite1", sprite1);
        v("sprite2", sprite2);
    }
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { SetOldExplosion(); }
    void DestroyAngle();
    void DestroyME();
    void SetOldExplosion();
};
