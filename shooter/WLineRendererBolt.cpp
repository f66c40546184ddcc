/*
 * Enabling prepares each line, its random speeds and the shared amplitude table, then starts two
 * routines: one shakes the ball, the other ends the effect. Each late update rebuilds every line
 * from the clock and the noise. The tables are sized only on enabling, so Ziggz and the number of
 * bolts must not grow afterwards. The last alpha drawn for a line is shared with the rim's colour.
 */
#include "shooter/WLineRendererBolt.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

std::vector<int> WLineRendererBolt::Envelope(int n) {
    std::vector<int> out(static_cast<size_t>(std::max(n, 0)));
    int sum = 0;
    for (int k = 0; k < n; ++k) sum += k;
    const int a = n > 0 ? sum / n : 0;
    // The peak a is the whole-number mean of 0 to n - 1, and the falling side mirrors values
    // already written. For n = 12 the sum is 66 and a is 5, giving 0 1 2 3 4 5 4 3 2 1 0 1.
    for (int j = 0; j < n; ++j) out[static_cast<size_t>(j)] = j <= a ? j : a - out[static_cast<size_t>(j - a)];
    return out;
}

void WLineRendererBolt::OnEnable() {
    const size_t lines = electricBolts.size();
    randomX.assign(lines, 0);
    randomY.assign(lines, 0);
    randomZ.assign(lines, 0);
    // A tutorial copy relies on the target set in its fields; with no target at all the lines are
    // not updated.
    if (!tutorial)
        if (auto* go = engine::GameObject::Find("LightningBoltTarget")) target = go->transform();
    for (size_t i = 0; i < lines; ++i) {
        if (auto* line = electricBolts[i].Get()) {
            line->SetPositionCount(Ziggz);
            line->sortingLayerName = "BallOver";
            line->sortingOrder = 20;
        }
        // The ranges for x and y do not overlap, so the two directions of a line drift through the
        // noise at different speeds.
        randomX[i] = engine::Random::Range(0.1f, 1.0f);
        randomY[i] = engine::Random::Range(1.0f, 2.0f);
        randomZ[i] = engine::Random::Range(2.0f, 3.0f);
    }
    OneOverZiggz = Ziggz > 0 ? 1.0f / static_cast<float>(Ziggz) : 0;
    if (!noise) noise = std::make_shared<Perlin>();
    _iterator.resize(static_cast<size_t>(std::max(Ziggz, 0)));
    _sum = 0;
    for (int k = 0; k < Ziggz; ++k) {
        _iterator[static_cast<size_t>(k)] = k;
        _sum += k;
    }
    sineArray = Envelope(Ziggz);
    StartRoutine(Shake());
    StartRoutine(DestroyMe());
}

void WLineRendererBolt::LateUpdate() {
    for (int i = 0; i < static_cast<int>(electricBolts.size()); ++i) RenderLine(i);
}

void WLineRendererBolt::RenderLine(int index) {
    engine::LineRenderer* line = electricBolts[static_cast<size_t>(index)].Get();
    if (!target || !line || !noise) return;
    const float now = static_cast<float>(engine::Time::realtimeSinceStartup);
    const float u = now * Speed * randomX[static_cast<size_t>(index)];
    const float v = now * Speed * randomY[static_cast<size_t>(index)];
    const engine::Vector3 self = transform()->position();
    const engine::Vector3 end = target->position();
    const engine::Vector3 from = switchDirection ? self : end;
    const engine::Vector3 to = switchDirection ? end : self;
    std::vector<engine::Vector3> points(static_cast<size_t>(Ziggz));
    for (int k = 0; k < Ziggz; ++k) {
        const float t = std::clamp(static_cast<float>(k) * OneOverZiggz, 0.0f, 1.0f);
        const engine::Vector3 base = from + (to - from) * t;
        const float nx = noise->Noise(u + base.x, u + base.y, u + base.z);
        const float ny = noise->Noise(v + base.x, v + base.y, v + base.z);
        offset = {nx, ny, 0};
        // With 12 points and Scale 1, point 5 moves by 5/12 of its noise, while point 0 stays
        // exactly on the starting end.
        points[static_cast<size_t>(k)] =
            base + engine::Vector3{nx, ny, 0} * (Scale * static_cast<float>(sineArray[static_cast<size_t>(k)]) * OneOverZiggz);
        lineAlpha = engine::Random::Range(0.3f, 1.0f);
    }
    line->useWorldSpace = true;
    line->SetWidth(engine::Random::Range(0.1f, 1.7f), 0.1f);
    line->SetPositions(points);
    line->SetColors({1, 1, 1, lineAlpha}, {0, 1, 1, lineAlpha});
}

void WLineRendererBolt::ShakeEletricBall() {
    // The ball jumps about its parent's origin, by at most rangeX on each axis.
    if (electroBall)
        electroBall->localPosition = {engine::Random::Range(-rangeX, rangeX), engine::Random::Range(-rangeX, rangeX), 0};
    if (electricRim) electricRim->color = {1, 1, 1, lineAlpha};
}

engine::Routine WLineRendererBolt::Shake() {
    // The loop has no end of its own; it is meant to run for as long as the effect lives.
    while (true) {
        ShakeEletricBall();
        co_await engine::Wait::Seconds(0.05);
    }
}

engine::Routine WLineRendererBolt::DestroyMe() {
    if (tutorial) co_return;
    co_await engine::Wait::Seconds(1.5);
    if (!ballExplosionSpecial.empty())
        if (engine::GameObject* burst = engine::Templates::Instantiate(ballExplosionSpecial, transform()->parent())) {
            burst->transform()->localPosition = transform()->localPosition;
            engine::Destroy(burst, 2);
        }
    engine::Destroy(gameObject());
}
