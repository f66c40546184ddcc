/*
 * Plays clips on one object by keeping a state per clip name and moving the enabled states forward
 * on each update. Update picks the clock, Step walks the states, and Advance moves the time,
 * writes the pose through a BoundClip and then sends the events that were crossed. Event handlers
 * may change the player in the middle of this, so states are shared and carry a serial that
 * changes when they are stopped or restarted.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::EnsureLoaded() {
    // With no clip assigned yet loaded_ stays false, so clips set later are still picked up by the
    // next call.
    if (loaded_ || (!clip && clips.empty())) return;
    loaded_ = true;
    if (clip) {
        AddClip(clip, clip->name);
        defaultName_ = clip->name;
    }
    // The first clip of a name wins here, so a further clip can't replace the default one.
    for (auto& c : clips)
        if (c && !Find(c->name)) AddClip(c, c->name);
}

void Animation::Awake() { EnsureLoaded(); }

void Animation::OnEnable() {
    EnsureLoaded();
    if (playAutomatically && !defaultName_.empty()) Play();
}

void Animation::Update() {
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

AnimationState* Animation::Find(const std::string& name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::Find(const std::string& name) const {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> c, const std::string& name) {
    if (!c) return;
    if (AnimationState* s = Find(name)) {
        s->clip = std::move(c);
        // Dropping the binding makes the next sample bind the new clip's tracks; time and enabled
        // are kept.
        s->bound = BoundClip{};
        return;
    }
    auto s = std::make_shared<AnimationState>();
    s->name = name;
    s->clip = std::move(c);
    states_.push_back(std::move(s));
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](auto& s) { return s->name == name; });
}

std::shared_ptr<const AnimationClip> Animation::GetClip(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s ? s->clip : nullptr;
}

AnimationState* Animation::GetState(const std::string& name) {
    EnsureLoaded();
    return Find(name);
}

bool Animation::Play() {
    EnsureLoaded();
    return !defaultName_.empty() && Play(defaultName_);
}

bool Animation::Play(const std::string& name) {
    EnsureLoaded();
    AnimationState* target = Find(name);
    if (!target) {
        Log::ErrorOnce("animation-play:" + gameObject()->name + ":" + name,
                       "Animation on \"" + gameObject()->name + "\" has no clip \"" + name + "\"");
        return false;
    }
    // Stopped states are rewound here, but the target isn't, so a time set beforehand through
    // GetState survives.
    for (auto& s : states_)
        if (s.get() != target && s->enabled) {
            s->enabled = false;
            s->time = 0;
        }
    // A state that is already playing goes on; a stopped one starts from the time it was given.
    if (!target->enabled) {
        target->enabled = true;
        target->fresh = true;
        ++target->serial;
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0;
        ++s->serial;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = Find(name)) {
        s->enabled = false;
        s->time = 0;
        ++s->serial;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

void Animation::Sample() {
    for (auto& s : states_) {
        if (!s->enabled || !s->clip) continue;
        if (s->bound.clip() != s->clip) s->bound = BoundClip(s->clip, gameObject());
        s->bound.Sample(s->clip->LocalTime(s->time));
    }
}

void Animation::SampleAt(const std::string& name, float time) {
    AnimationState* s = GetState(name);
    if (!s || !s->clip) return;
    if (s->bound.clip() != s->clip) s->bound = BoundClip(s->clip, gameObject());
    s->bound.Sample(time);
}

void Animation::Step(float deltaTime) {
    EnsureLoaded();
    // The copy keeps the loop and each state valid when an event handler adds or removes clips.
    auto states = states_;
    for (auto& s : states)
        if (s->enabled) Advance(*s, deltaTime);
}

void Animation::Advance(AnimationState& s, float deltaTime) {
    auto clip = s.clip;
    if (!clip) return;
    const double length = clip->length;
    const bool fresh = s.fresh;
    s.fresh = false;
    const double prev = s.time;
    s.time += static_cast<double>(deltaTime) * s.speed;
    bool ended = false;
    if (!clip->isLooping()) {
        // With length 2 and speed 1, a step of 0.2 from 1.9 reaches 2.1: ended is set, the time is
        // clamped to 2, the last pose is written, and only then does the state rewind to 0. Other
        // non-looping modes stay enabled at the clamped time.
        if (clip->wrapMode == WrapMode::Once)
            ended = (s.speed > 0 && s.time >= length) || (s.speed < 0 && s.time <= 0) || length <= 0;
        s.time = std::clamp(s.time, 0.0, length);
    }
    if (s.bound.clip() != clip) s.bound = BoundClip(clip, gameObject());
    s.bound.Sample(clip->LocalTime(s.time));

    // A handler may stop and replay this state, leaving it enabled with a new serial; the
    // comparison keeps the code below from ending that new run.
    const unsigned serial = s.serial;
    Ref<Animation> self(this);
    AnimationEvents::SendCrossed(*clip, gameObject(), prev, s.time, fresh,
                                 [&] { return self && s.serial == serial && s.enabled; });
    if (ended && self && s.serial == serial && s.enabled) {
        s.enabled = false;
        s.time = 0;
    }
}

}  // namespace engine
