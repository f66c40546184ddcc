#pragma once
// A lightning bolt of glowing particles from the scene's "LightningBoltTarget" to this object: the
// particles lie along the line and swing by noise, most at this end; it flickers and goes after `time`
// seconds. Pure display.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "shooter/Perlin.h"

class WLightningBolt : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    int zigs = 100;
    float speed = 1;
    float scale = 1;
    float randomX = 0, randomY = 0, randomAlpha = 1;
    std::shared_ptr<Perlin> noise;
    float oneOverZigs = 0;
    engine::Ref<engine::ParticleSystem> mainParticleSystem;
    std::vector<engine::Particle> mainParticles;
    engine::Ref<engine::ParticleSystem> sparks;
    float time = 1;
    float startSize = 0.2f, endSize = 0.6f;

    template <class V>
    void Fields(V& v) {
        v("zigs", zigs);
        v("speed", speed);
        v("mainParticleSystem", mainParticleSystem);
        v("sparks", sparks);
        v("time", time);
        v("startSize", startSize);
        v("endSize", endSize);
    }
    void OnEnable() override { SetUpParticles(); }
    void LateUpdate() override { RenderBolt(); }
    void SetUpParticles();
    void RenderBolt();

private:
    engine::Routine DestroyBolt(float seconds);
};
