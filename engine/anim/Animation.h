#pragma once
// Animation: the simple clip player. Clips are registered by name (their own name, or one given to
// AddClip); each has a state whose time and speed may be set before playing, so
//
//   auto* s = anim->GetState("Show"); s->speed = -1; s->time = s->length(); anim->Play("Show");
//
// plays "Show" backwards from its end. A clip that does not loop stops at its end (its last pose stays)
// and its state's time goes back to 0.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace engine {

class AnimationState {
public:
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    double time = 0;  // seconds of play, unwrapped
    float speed = 1;
    bool enabled = false;  // playing

    float length() const { return clip ? clip->length : 0.f; }
    float normalizedTime() const { return length() > 0 ? static_cast<float>(time / length()) : 0.f; }
    void SetNormalizedTime(float n) { time = static_cast<double>(n) * length(); }

private:
    friend class Animation;
    BoundClip bound;
    bool fresh = true;
    unsigned serial = 0;
};

class Animation : public Component {
public:
    std::shared_ptr<const AnimationClip> clip;                // the default clip
    std::vector<std::shared_ptr<const AnimationClip>> clips;  // further clips
    bool playAutomatically = true;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("clips", clips);
        v("playAutomatically", playAutomatically);
        v("updateMode", updateMode);
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    int ExecutionOrder() const override { return 1000; }

    // Plays the default clip, or the named one, stopping the others; false when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    // Adds (or replaces) the clip under name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The default clip's name.
    const std::string& defaultClipName() const { return defaultName_; }

    // Writes the pose of every playing state at its current time, without advancing.
    void Sample();
    // Writes the named clip's pose at clip time `time`, playing or not (a clip driven by another clip).
    void SampleAt(const std::string& name, float time);
    // Advances the playing states by deltaTime seconds (before their speed).
    void Step(float deltaTime);

private:
    void EnsureLoaded();
    AnimationState* Find(const std::string& name);
    const AnimationState* Find(const std::string& name) const;
    void Advance(AnimationState& s, float deltaTime);

    std::vector<std::shared_ptr<AnimationState>> states_;  // shared: an event handler may remove a clip mid-step
    std::string defaultName_;
    bool loaded_ = false;
};

}  // namespace engine
