#pragma once
// The colour bomb on a shooter ball (the combo reward of three): when its shot touches a chain ball it
// bursts in that ball's colour, and every ball of the colour pops. A bomb that leaves the screen goes.

#include "chain/WBallType.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class WColorBomb : public engine::Component {
public:
    // The first colour bomb of the run.
    static inline engine::Ref<WColorBomb> instance;
    engine::Ref<engine::SpriteRenderer> flash1;
    engine::Ref<engine::SpriteRenderer> flash2;
    engine::Ref<engine::ParticleSystem> colorFlies;
    engine::Ref<engine::ParticleSystem> blastSplash;

    template <class V>
    void Fields(V& v) {
        v("flash1", flash1);
        v("flash2", flash2);
        v("colorFlies", colorFlies);
        v("blastSplash", blastSplash);
    }
    void OnEnable() override;
    void Update() override;
    void DetachAndExplode(WBallType ballType);

private:
    bool exploded_ = false;
};
