#pragma once
// Particles: emitted over time and in bursts from a cone around the transform's up direction, moving
// with gravity, coloured and sized over their lifetime, drawn as camera-facing quads of the sprite (or
// the material's "_MainTex", or a soft round dot).

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Particle {
    Vector3 position;  // world space, or local to the system in Local simulation space
    Vector3 velocity;
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
    float startSize = 1;
    Color startColor = Color::white();
    float startLifetime = 1;
    float remainingLifetime = 1;
    uint32_t randomSeed = 0;

    float age() const { return startLifetime - remainingLifetime; }
    float normalizedAge() const { return startLifetime > 0 ? Mathf::Clamp01(age() / startLifetime) : 1.f; }
};

// A value fixed or picked evenly between two constants for each particle.
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally as a range
    MinMax(float a, float b) : min(a), max(b) {}
    float Pick() const;
    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
    }
};

struct ParticleBurst {
    float time = 0;
    int count = 1;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("count", count);
    }
};

enum class ParticleSpace { World, Local };
ENGINE_ENUM_NAMES(ParticleSpace, World, Local)

// Overrides for one Emit call; unset members come from the system.
struct EmitParams {
    bool hasPosition = false;
    Vector3 position;  // in the simulation space
    bool hasVelocity = false;
    Vector3 velocity;
    bool hasStartColor = false;
    Color startColor;
    bool hasStartSize = false;
    float startSize = 1;
    bool hasStartLifetime = false;
    float startLifetime = 1;
    void SetPosition(Vector3 p) { hasPosition = true, position = p; }
    void SetVelocity(Vector3 v) { hasVelocity = true, velocity = v; }
    void SetStartColor(Color c) { hasStartColor = true, startColor = c; }
    void SetStartSize(float s) { hasStartSize = true, startSize = s; }
    void SetStartLifetime(float s) { hasStartLifetime = true, startLifetime = s; }
};

class ParticleSystem : public Renderer {
public:
    bool WantsUpdates() const override { return true; }
    void Start() override;
    void Update() override;

    // Main
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    MinMax startLifetime{5};
    MinMax startSpeed{5};
    MinMax startSize{1};
    MinMax startRotation{0};
    MinMax angularVelocity{0};
    Color startColor = Color::white();
    float gravityModifier = 0;  // times 9.81 world units per second squared, downwards
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::World;
    bool useUnscaledTime = false;
    // Emission
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Shape: a cone of this half-angle around the transform's up, from a disc of this radius.
    float shapeAngle = 25;
    float shapeRadius = 0;
    // Over lifetime (applied when they have keys).
    Gradient colorOverLifetime;
    AnimationCurve sizeOverLifetime;
    // Look
    Sprite sprite;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startRotation", startRotation);
        v("angularVelocity", angularVelocity);
        v("startColor", startColor);
        v("gravityModifier", gravityModifier);
        v("maxParticles", maxParticles);
        v("simulationSpace", simulationSpace);
        v("useUnscaledTime", useUnscaledTime);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
        v("shapeAngle", shapeAngle);
        v("shapeRadius", shapeRadius);
        v("colorOverLifetime", colorOverLifetime);
        v("sizeOverLifetime", sizeOverLifetime);
        v("sprite", sprite);
    }

    void Play();
    // Stops emitting; the living particles play out (or vanish with clear).
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    // Advances the system by dt seconds (Update does this every frame while playing).
    void Simulate(float dt);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && !paused_ && (loop || time_ < duration); }
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Copies of the living particles, and writing them back (count may drop particles; a remaining
    // lifetime of 0 or less kills one).
    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& in, int count = -1);

    // Colour and size a particle is drawn with now.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    bool IsVisible() const override { return !particles_.empty(); }
    void DrawWorld(const Camera& camera) override;

private:
    Particle Spawn() const;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool started_ = false;
    float time_ = 0;
    float emitAccumulator_ = 0;
    size_t nextBurst_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
