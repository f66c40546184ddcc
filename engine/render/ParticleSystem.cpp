/*
 * Emits, moves and draws particles. Update skips paused systems and hands the frame's time to
 * Simulate, which first ages and moves the living particles, then advances the emission clock
 * through bursts and the steady rate. Both reach Emit, which builds particles with Spawn up to
 * maxParticles. DrawWorld turns the survivors into one batch of textured quads. Play, Stop and
 * Simulate share time_, nextBurst_ and emitAccumulator_, which must be reset together when a run
 * restarts.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <random>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

// Particles draw from their own generator, started again from the game's seed whenever the game is
// seeded, so effects never shift the game's random sequence and a seeded run replays them too.
std::mt19937& Rng() {
    static std::mt19937 rng;
    // Starts at a value no ordinary seed count reaches, so the first call seeds the generator too.
    static uint64_t seeding = ~0ull;
    if (Random::SeedCount() != seeding) {
        seeding = Random::SeedCount();
        rng.seed(static_cast<uint32_t>(Random::CurrentSeed() ^ 0x9E3779B9u));
    }
    return rng;
}
// Accepts the bounds in either order, since the distribution requires low before high. Equal
// bounds return without drawing a number, so making a fixed value a range shifts every later draw
// of a seeded run.
float PRange(float a, float b) {
    if (a == b) return a;
    std::uniform_real_distribution<float> d(std::min(a, b), std::max(a, b));
    return d(Rng());
}

// A soft round dot, for systems with no picture of their own.
const Texture& DefaultParticleTexture() {
    static const Texture t = [] {
        const int n = 64;
        // All bytes start at 255, so the dot is pure white and takes its colour from the particle;
        // only alpha is written below.
        std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4, 255);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Alpha falls with the square of the distance to the centre: halfway out d is 0.5,
                // giving 0.25 * 255, rounded to 64. Corners have d above 1 and clamp to 0.
                float a = Mathf::Clamp01(1.f - d);
                px[(static_cast<size_t>(y) * n + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * a * 255));
            }
        return Texture::FromPixels(n, n, px.data());
    }();
    return t;
}
}  // namespace

float MinMax::Pick() const { return PRange(min, max); }

// A system already started by an explicit Play keeps its clock here.
void ParticleSystem::Start() {
    started_ = true;
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    // Only a stopped or finished run rewinds. After Pause, playing_ is still true, so Play resumes
    // at the same time_ with the same pending bursts.
    if (!playing_ || time_ >= duration) {
        time_ = 0;
        nextBurst_ = 0;
        emitAccumulator_ = 0;
    }
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    // Clearing the pause lets Update go on ageing the particles that are left.
    paused_ = false;
    if (clear) particles_.clear();
}

Particle ParticleSystem::Spawn() const {
    Particle p;
    // The order of the random draws in this method is part of what a seeded run replays;
    // reordering them changes every particle after.
    const float spread = PRange(-shapeAngle, shapeAngle) * Mathf::Deg2Rad;
    const float offset = shapeRadius > 0 ? PRange(-shapeRadius, shapeRadius) : 0.f;
    // Local directions: up is +y; the cone turns it left or right.
    Vector2 dir{-std::sin(spread), std::cos(spread)};
    Vector2 local{offset, 0};
    const float speed = startSpeed.Pick();
    if (simulationSpace == ParticleSpace::World) {
        const Affine2D m = TransformToWorld(transform());
        Vector2 wp = m.Apply(local);
        // Normalizing after the transform keeps its rotation but drops its scale, so a scaled
        // emitter still shoots at startSpeed.
        Vector2 wd = m.ApplyVector(dir).Normalized();
        p.position = {wp.x, wp.y, transform()->position().z};
        p.velocity = Vector3(wd * speed);
    } else {
        p.position = Vector3(local);
        p.velocity = Vector3(dir * speed);
    }
    // The floor keeps the lifetime above zero, so a new particle has a valid normalizedAge.
    p.startLifetime = p.remainingLifetime = std::max(0.001f, startLifetime.Pick());
    p.startSize = startSize.Pick();
    p.rotation = startRotation.Pick();
    p.angularVelocity = angularVelocity.Pick();
    p.startColor = startColor;
    p.randomSeed = Rng()();
    return p;
}

void ParticleSystem::Emit(int count) { Emit(EmitParams{}, count); }

void ParticleSystem::Emit(const EmitParams& params, int count) {
    // At the limit the rest of the count is dropped, not postponed: with 998 of 1000 alive, a
    // burst of 10 adds 2.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Spawn makes all its random draws even when the overrides below replace the results, so
        // overriding a member doesn't shift the sequence.
        Particle p = Spawn();
        if (params.hasPosition) p.position = params.position;
        if (params.hasVelocity) p.velocity = params.velocity;
        if (params.hasStartColor) p.startColor = params.startColor;
        if (params.hasStartSize) p.startSize = params.startSize;
        if (params.hasStartLifetime) p.startLifetime = p.remainingLifetime = std::max(0.001f, params.startLifetime);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (paused_) return;
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

// Ignores the pause flag, which only Update checks, so a direct call advances a paused system.
void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move the living ones first, so particles born this step start fresh.
    const float g = gravityModifier * kGravity * dt;
    // Survivors are packed towards the front in their old order, which is also their drawing
    // order; the resize then cuts off the dead.
    size_t alive = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        p.velocity.y -= g;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        particles_[alive++] = p;
    }
    particles_.resize(alive);

    if (!playing_) return;
    float remaining = dt;
    while (remaining > 0 && playing_) {
        // A step ends at the cycle's end at the latest. With duration 5, time_ 4.9 and dt 0.3, a
        // looping system takes a step of 0.1, wraps to 0 and takes another of 0.2.
        const float step = loop ? std::min(remaining, duration - time_) : std::min(remaining, std::max(0.f, duration - time_));
        const float from = time_, to = time_ + step;
        // Bursts must be listed by ascending time: the scan stops at the first one still ahead,
        // and one that lies before this step is passed without emitting. The tolerance absorbs
        // rounding at step borders, and nextBurst_ keeps a burst on a border from firing twice.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time < to + 1e-6f) {
            if (bursts[nextBurst_].time >= from - 1e-6f) Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        if (rateOverTime > 0) {
            // Carries the fraction between steps: at rate 10 and steps of 0.016 each adds 0.16, so
            // the seventh reaches 1.12, emits one and keeps 0.12.
            emitAccumulator_ += rateOverTime * step;
            int n = static_cast<int>(emitAccumulator_);
            emitAccumulator_ -= static_cast<float>(n);
            Emit(n);
        }
        time_ = to;
        remaining -= step;
        if (time_ >= duration - 1e-6f) {
            if (loop) {
                time_ = 0;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
        // With a duration of 0 a looping system's step is 0 and remaining would never shrink; this
        // ends the loop.
        if (step <= 0) break;
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // The count limits the entries read, before dead ones are dropped: 3 entries with one dead
    // store 2.
    size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(count));
    particles_.clear();
    for (size_t i = 0; i < n; ++i)
        if (in[i].remainingLifetime > 0) particles_.push_back(in[i]);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.startColor;
    if (!colorOverLifetime.colorKeys.empty() || !colorOverLifetime.alphaKeys.empty())
        c = c * colorOverLifetime.Evaluate(p.normalizedAge());
    return c;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    float s = p.startSize;
    if (!sizeOverLifetime.keys.empty()) s *= sizeOverLifetime.Evaluate(p.normalizedAge());
    return s;
}

void ParticleSystem::DrawWorld(const Camera&) {
    const Material& m = effectiveMaterial();
    Texture tex = sprite ? sprite.texture() : m.GetTexture("_MainTex");
    Rect src = sprite ? sprite.rect() : Rect{};
    if (!tex) tex = DefaultParticleTexture();
    if (src.width <= 0) src = {0, 0, static_cast<float>(tex.width()), static_cast<float>(tex.height())};
    const float W = static_cast<float>(tex.width()), H = static_cast<float>(tex.height());
    const float u0 = src.x / W, u1 = src.xMax() / W, v0 = src.y / H, v1 = src.yMax() / H;
    const bool local = simulationSpace == ParticleSpace::Local;
    const Affine2D toWorld = local ? TransformToWorld(transform()) : Affine2D{};
    // Square root of the area scale, so quads stay square under uneven scaling: scales of 2 and 8
    // enlarge a particle 4 times.
    const float localScale = local ? std::sqrt(std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c)) : 1.f;

    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const float half = CurrentSize(p) * localScale * 0.5f;
        if (half <= 0) continue;
        const Color c = m.EffectColor(CurrentColor(p));
        if (c.a <= 0) continue;
        const Vector2 centre = local ? toWorld.Apply(p.position) : Vector2(p.position);
        const float r = p.rotation * Mathf::Deg2Rad;
        // Half-edges of the quad, with ay being ax turned by 90 degrees; at rotation 0 they are
        // (half, 0) and (0, half).
        const Vector2 ax{std::cos(r) * half, std::sin(r) * half}, ay{-ax.y, ax.x};
        const int base = static_cast<int>(vertices_.size());
        // The lower corners take v1, because texture rows run downwards while world y runs up.
        vertices_.push_back({centre - ax - ay, c, {u0, v1}});
        vertices_.push_back({centre + ax - ay, c, {u1, v1}});
        vertices_.push_back({centre + ax + ay, c, {u1, v0}});
        vertices_.push_back({centre - ax + ay, c, {u0, v0}});
        // Two triangles share the diagonal from corner 0 to corner 2; the second particle, with
        // base 4, gives 4, 5, 6 and 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    if (!indices_.empty()) Graphics::DrawGeometry(vertices_, indices_, &tex, m.blendMode());
}

}  // namespace engine
