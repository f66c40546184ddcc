#pragma once
// Animator: plays the states of a controller (or one state per clip of a plain clip list) on its object,
// after the game's own Update. Template fields:
//
//   {"type": "Animator", "fields": {"controller": "Animators/LoadingOverlay", "updateMode": "UnscaledTime"}}
//   {"type": "Animator", "fields": {"clips": ["Animations/StartLoad", "Animations/EndLoad"]}}
//
// A negative speed plays backwards, and events then fire backwards too. With UnscaledTime the animator
// runs on real time, so it keeps moving while the game is paused with a time scale of 0.

#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
ENGINE_ENUM_NAMES(AnimatorUpdateMode, Normal, UnscaledTime)

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // time / length; counts loops past 1
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;  // written as its game path
    std::vector<std::shared_ptr<const AnimationClip>> clips;  // without a controller: one state per clip
    std::string defaultState;        // overrides the controller's default when set
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    template <class V>
    void Fields(V& v) {
        v("controller", controller);
        v("clips", clips);
        v("defaultState", defaultState);
        v("speed", speed);
        v("updateMode", updateMode);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // After the game's scripts, so a pose set by the animator is what LateUpdate and drawing see.
    int ExecutionOrder() const override { return 1000; }

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Switches to state. With the default normalizedTime a state that is already playing goes on;
    // otherwise it starts at that normalised time. Only layer 0 exists (-1 means it too).
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    bool HasState(const std::string& state) const;
    bool HasState(int layer, const std::string& state) const { return layer <= 0 && HasState(state); }
    // Length in seconds of the animator's clip with that name; 0 when it has none.
    float GetClipLength(const std::string& clipName) const;
    std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName() const;
    float normalizedTime() const { return GetCurrentAnimatorStateInfo().normalizedTime; }

    // Advances by deltaTime seconds (before speed): samples the state, fires events, takes transitions.
    void Step(float deltaTime);
    // Switches to another controller (its default state on the next update).
    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* runtimeController() const;
    // Binds the clips again (after the animated tree changed shape).
    void Rebind() { bound_.clear(); }

private:
    struct Param {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    void EnsureLoaded() const;
    void EnterDefault();
    void Enter(int state, double time, bool applyNow);
    void SampleCurrent();
    BoundClip& Bound(int state);
    bool TryTransitions(double prevNormalized, double normalized, bool fresh);
    bool ConditionsHold(const AnimatorTransition& t) const;
    Param* FindParam(const std::string& name, const char* caller);
    const Param* FindParam(const std::string& name) const;
    float StateLength(int state) const;

    mutable std::shared_ptr<const AnimatorController> ctrl_;
    mutable bool loaded_ = false;
    mutable std::unordered_map<std::string, Param> params_;
    std::vector<BoundClip> bound_;
    int state_ = -1;
    double time_ = 0;
    bool fresh_ = true;          // the state has not been sampled since it was entered
    bool playRequested_ = false; // Play since the last disable: OnEnable keeps that state
    unsigned serial_ = 0;        // bumps on every state entry, so events of a left state stop firing
};

}  // namespace engine
