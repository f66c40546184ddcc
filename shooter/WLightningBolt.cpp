/*
 * Enabling finds the target, emits one particle per zig and starts the countdown to destruction.
 * After that each late update reads the live particles, places them afresh along the line and
 * writes them back, so their own motion never builds up.
 */
#include "shooter/WLightningBolt.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void WLightningBolt::SetUpParticles() {
    if (auto* go = engine::GameObject::Find("LightningBoltTarget")) target = go->transform();
    scale = engine::Random::Range(0.5f, 2.0f);
    if (!mainParticleSystem) mainParticleSystem = GetComponent<engine::ParticleSystem>();
    // The clamp matters because a negative count cast to size_t would become a huge size.
    mainParticles.resize(static_cast<size_t>(std::max(zigs, 0)));
    oneOverZigs = zigs > 0 ? 1.0f / static_cast<float>(zigs) : 0;
    if (auto* ps = mainParticleSystem.Get()) {
        ps->maxParticles = zigs;
        // No particles flow in over time; the single burst below supplies them all, so index i can
        // stand for a place on the line.
        ps->rateOverTime = 0;
        ps->Emit(zigs);
        ps->Play();
    }
    if (!noise) noise = std::make_shared<Perlin>();
    randomX = engine::Random::Range(0.0f, 1.0f);
    randomY = engine::Random::Range(1.0f, 2.0f);
    randomAlpha = engine::Random::Range(0.5f, 1.0f);
    StartRoutine(DestroyBolt(time));
}

void WLightningBolt::RenderBolt() {
    engine::ParticleSystem* ps = mainParticleSystem.Get();
    if (!ps || !target || !noise) return;
    const int live = ps->GetParticles(mainParticles);
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup);
    const float w = randomAlpha * (now * speed * 1.2f) * 2.5f;
    // Noise can fall below 0, which would not be a valid alpha.
    const float alpha = std::clamp(noise->Noise(w), 0.0f, 1.0f);
    const engine::Vector3 from = target->position();
    const engine::Vector3 self = transform()->position();
    for (int i = 0; i < live; ++i) {
        const float t = std::clamp(static_cast<float>(i) * oneOverZigs, 0.0f, 1.0f);
        const engine::Vector3 base = from + (self - from) * t;
        const float mx = now * speed * randomX, my = now * speed * randomY;
        const float nx = noise->Noise(base.x + mx, base.y + mx, base.z + mx);
        const float ny = noise->Noise(base.x + my, base.y + my, base.z + my);
        auto& p = mainParticles[static_cast<size_t>(i)];
        // The swing grows with the index: with 100 zigs and scale 1, particle 0 stays on the
        // target and particle 50 moves by half the noise. By the same fraction its size is 0.2 +
        // 0.4 * 0.5 = 0.4.
        p.position = base + engine::Vector3{nx, ny, 0} * (scale * static_cast<float>(i) * oneOverZigs);
        p.startSize = startSize + (endSize - startSize) * static_cast<float>(i) * oneOverZigs;
        p.startColor = engine::Color(0.5f, 0.5f, 0.5f, alpha);
    }
    if (sparks) sparks->startColor = engine::Color(1, 1, 1, std::min(alpha * 6, 1.0f));
    ps->SetParticles(mainParticles, live);
}

engine::Routine WLightningBolt::DestroyBolt(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    engine::Destroy(gameObject());
}
