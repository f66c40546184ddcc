/*
 * Dresses a ball's burst in the colour of _ballType when the animation event OnEnabled3 fires.
 * _ballType must be set by then, since the tint and the marble picture are both taken from it at
 * that moment.
 */
#include "shooter/WBooster3BallExplosion.h"

#include "chain/WTextureResources.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void WBooster3BallExplosion::Awake() {
    engine::AnimationEvents::Register(this, "OnEnabled3", [this] { OnEnabled3(); });
}

void WBooster3BallExplosion::OnEnabled3() {
    if (flareImage && !popFlares.empty()) {
        // At most the first four flares take part, however many the list holds.
        const int n = std::min<int>(4, static_cast<int>(popFlares.size()));
        flareImage->sprite = popFlares[static_cast<size_t>(engine::Random::Range(0, n))];
        flareImage->transform()->localRotation = static_cast<float>(engine::Random::Range(0, 360));
    }
    const engine::Color c = WTextureResources::GetColorByBallType(ToInt(_ballType));
    if (particlePops) particlePops->startColor = c;
    if (flareImage) flareImage->color = c;
    SetFakeBallSprite(_ballType);
}

const engine::Sprite* WBooster3BallExplosion::SpriteFor(WBallType kind, bool& unchanged) const {
    const int k = ToInt(kind);
    unchanged = k == 0 || k == 201 || k == 600 || k == 601 || k == 602;
    if (unchanged) return nullptr;
    const bool colour = (k >= 1 && k <= 6) || (k >= 101 && k <= 106) || (k >= 121 && k <= 126) || (k >= 141 && k <= 146) ||
                        (k >= 181 && k <= 186);
    if (!colour) return nullptr;
    // The colour bands start at 1, 101, 121, 141 and 181, so the remainder by 20 is 1 to 6 in
    // each: 143 gives 3, green, and 186 gives 6, orange.
    switch (k % 20) {
        case 1: return &ballRed;
        case 2: return &ballBlue;
        case 3: return &ballGreen;
        case 4: return &ballYellow;
        case 5: return &ballPurple;
        default: return &ballOrange;
    }
}

void WBooster3BallExplosion::SetFakeBallSprite(WBallType kind) {
    if (!fakeBall) return;
    bool unchanged = false;
    const engine::Sprite* s = SpriteFor(kind, unchanged);
    if (unchanged) return;
    fakeBall->sprite = s ? *s : engine::Sprite();
}
