#pragma once
// The explosion on every popped ball: a flare, one of four, turned at random, then its pop clip after a
// short random wait. Its flag SpecialOn says a special shot's explosion runs (the colour bomb's, the
// chakra ball's hit, the lightning ball's zap); the shooter clears it whenever it loads a new ball.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class WBallExplosionCommon : public engine::Component {
public:
    static inline bool SpecialOn = false;

    float delay = 0.05f;
    engine::Ref<engine::SpriteRenderer> flareImage;
    std::vector<engine::Sprite> popFlares;
    std::vector<std::string> pops{"BallPop1", "BallPop2"};

    template <class V>
    void Fields(V& v) {
        v("delay", delay);
        v("flareImage", flareImage);
        v("popFlares", popFlares);
    }
    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnEnable() override;
    void Playanim();
    // An event of the pop clip; the pop's sound is the level's own, so it plays nothing here.
    void PlaySoundPop() {}

private:
    engine::Routine PlayAfter(float seconds);
};
