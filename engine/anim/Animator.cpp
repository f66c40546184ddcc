/*
 * Plays the states of a controller: each Step advances the current state's time, writes its clip's
 * pose, sends the events passed and then looks for a transition. The controller is loaded lazily,
 * so the public calls go through EnsureLoaded first. state_ indexes both the controller's states
 * and its parallel clips, and time_ is unwrapped play time in that state. Event handlers can call
 * back into the animator or destroy it; serial_ changes with every state entry and controller
 * change, so code that has sent events can tell whether its state is still current.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::EnsureLoaded() const {
    if (loaded_) return;
    if (!ctrl_) {
        // An assigned controller wins over the clips list. With neither, loaded_ stays false and a
        // later call tries again.
        if (controller) ctrl_ = controller;
        else if (!clips.empty()) ctrl_ = AnimatorController::FromClips(clips);
        else return;  // nothing configured yet: fields may still be set by code
    }
    loaded_ = true;
    params_.clear();
    if (!ctrl_) return;
    for (auto& p : ctrl_->parameters) {
        Param v;
        v.type = p.type;
        v.f = p.defaultValue;
        // The default is stored in both number slots whatever the type, rounded for the integer:
        // 2.5 becomes 3. A trigger starts unset, whatever its default.
        v.i = static_cast<int>(std::lround(p.defaultValue));
        v.b = p.type == AnimatorParameterType::Bool && p.defaultValue != 0;
        params_[p.name] = v;
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = c;
    ctrl_ = std::move(c);
    loaded_ = false;
    bound_.clear();
    // No state is entered here; the next Step, or OnEnable, enters the default one.
    state_ = -1;
    ++serial_;  // events of the old controller's state stop firing
    playRequested_ = false;
    EnsureLoaded();
    // EnsureLoaded leaves the flag false when it finds neither a controller nor clips; setting it
    // here keeps later calls from searching again.
    loaded_ = true;
}

const AnimatorController* Animator::runtimeController() const {
    EnsureLoaded();
    return ctrl_.get();
}

void Animator::Awake() { EnsureLoaded(); }

void Animator::OnEnable() {
    // A Play made before the component was enabled is kept; otherwise enabling starts the default
    // state from 0.
    if (!playRequested_) EnterDefault();
}

void Animator::EnterDefault() {
    EnsureLoaded();
    if (!ctrl_) return;
    int def = defaultState.empty() ? ctrl_->DefaultStateIndex() : ctrl_->FindState(defaultState);
    // A defaultState name the controller doesn't have falls back to the controller's own default.
    if (def < 0) def = ctrl_->DefaultStateIndex();
    if (def >= 0) Enter(def, 0, false);
}

// Forgets the request, so disabling and enabling again restarts at the default state.
void Animator::OnDisable() { playRequested_ = false; }

float Animator::StateLength(int state) const {
    if (!ctrl_ || state < 0) return 0.f;
    const auto& clip = ctrl_->clips[static_cast<size_t>(state)];
    return clip ? clip->length : 0.f;
}

BoundClip& Animator::Bound(int state) {
    // Bindings are made on first use, one slot per state.
    if (bound_.size() != ctrl_->states.size()) bound_.assign(ctrl_->states.size(), BoundClip{});
    auto& b = bound_[static_cast<size_t>(state)];
    const auto& clip = ctrl_->clips[static_cast<size_t>(state)];
    // Binds again when the state's clip is a different object from the one bound, since the
    // resolved fields belong to that clip's tracks.
    if (clip && b.clip() != clip) b = BoundClip(clip, gameObject());
    return b;
}

void Animator::Enter(int state, double time, bool applyNow) {
    state_ = state;
    time_ = time;
    // While fresh_ is set, the next Step counts events lying exactly at the entry time, which it
    // would otherwise take as already passed. With applyNow that is done below, so the flag is
    // cleared.
    fresh_ = true;
    ++serial_;
    if (!applyNow) return;
    fresh_ = false;
    SampleCurrent();
    // A copy of the pointer, not a reference: a handler may replace the controller, and the clip
    // must outlive the sending.
    auto clip = ctrl_->clips[static_cast<size_t>(state)];
    if (!clip) return;
    unsigned serial = serial_;
    Ref<Animator> self(this);
    // The range is the single point time_, so this sends just the events at the entry time. self
    // is tested before serial_ because a handler may have destroyed the animator.
    AnimationEvents::SendCrossed(*clip, gameObject(), time_, time_, true,
                                 [&] { return self && serial_ == serial; });
}

void Animator::SampleCurrent() {
    const auto& clip = ctrl_->clips[static_cast<size_t>(state_)];
    if (clip) Bound(state_).Sample(clip->LocalTime(time_));
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    EnsureLoaded();
    if (layer > 0) {
        Log::ErrorOnce("animator-layer:" + gameObject()->name,
                       "Animator on \"" + gameObject()->name + "\" has only layer 0");
        return;
    }
    int index = ctrl_ ? ctrl_->FindState(state) : -1;
    if (index < 0) {
        Log::ErrorOnce("animator-state:" + gameObject()->name + ":" + state,
                       "Animator on \"" + gameObject()->name + "\" has no state \"" + state + "\"");
        return;
    }
    playRequested_ = true;
    // Negative infinity stands for no requested time: the current state plays on undisturbed, and
    // another one starts at 0. Any other value restarts even the current state.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (index != state_) Enter(index, 0, false);
        return;
    }
    float n = std::isfinite(normalizedTime) ? normalizedTime : 0.f;
    // The time is a fraction of the clip: 0.5 in a 2 s clip starts at 1 s. NaN and positive
    // infinity were turned into 0 above.
    Enter(index, static_cast<double>(n) * StateLength(index), false);
}

void Animator::Update() {
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void Animator::Step(float deltaTime) {
    EnsureLoaded();
    if (!ctrl_ || ctrl_->states.empty()) return;
    if (state_ < 0) {
        EnterDefault();
        if (state_ < 0) return;
    }
    const AnimatorState& st = ctrl_->states[static_cast<size_t>(state_)];
    // Held by value so that the clip survives handlers that change the controller.
    auto clip = ctrl_->clips[static_cast<size_t>(state_)];
    const float length = clip ? clip->length : 0.f;
    double rate = static_cast<double>(speed) * st.speed;
    if (!st.speedParameter.empty()) rate *= GetFloat(st.speedParameter);

    const bool fresh = fresh_;
    fresh_ = false;
    const double prev = time_;
    if (!st.timeParameter.empty()) {
        // Toward the parameter's point of the clip, at the state's speed at most.
        const double target = std::clamp(static_cast<double>(GetFloat(st.timeParameter)), 0.0, 1.0) * length;
        const double step = std::abs(static_cast<double>(deltaTime) * rate);
        // Moves toward the target without overshooting. At 0 with target 1, a delta of 0.1 at rate
        // 1 gives 0.1; the sign of the rate doesn't matter because step is absolute.
        time_ = std::clamp(target, prev - step, prev + step);
    } else {
        time_ += static_cast<double>(deltaTime) * rate;
    }
    // A looping clip keeps its unwrapped time, which the event walk and the exit times need to
    // count cycles. In the other cases time stops at the clip's ends.
    if (!clip || !clip->isLooping() || !st.timeParameter.empty())
        time_ = std::clamp(time_, 0.0, static_cast<double>(length));

    SampleCurrent();
    if (clip) {
        unsigned serial = serial_;
        Ref<Animator> self(this);
        AnimationEvents::SendCrossed(*clip, gameObject(), prev, time_, fresh,
                                     [&] { return self && serial_ == serial; });
        // prev and the new time describe the state this step began with, so they mustn't be used
        // for transitions out of another.
        if (!self || serial_ != serial) return;  // a handler switched state or removed the animator
    }
    // A state without a clip, or with one of zero length, counts as fully played, so an exit time
    // up to 1 is reached at once.
    double prevN = length > 0 ? prev / length : 1.0;
    double curN = length > 0 ? time_ / length : 1.0;
    TryTransitions(prevN, curN, fresh);
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold; an empty list passes, and a parameter that doesn't exist fails.
    for (auto& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!p->b) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (p->b) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(p->type == AnimatorParameterType::Int ? p->i > c.threshold : p->f > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(p->type == AnimatorParameterType::Int ? p->i < c.threshold : p->f < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                // Integers are compared with the rounded threshold, floats exactly.
                if (!(p->type == AnimatorParameterType::Int ? p->i == std::lround(c.threshold) : p->f == c.threshold))
                    return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (!(p->type == AnimatorParameterType::Int ? p->i != std::lround(c.threshold) : p->f != c.threshold))
                    return false;
                break;
        }
    }
    return true;
}

bool Animator::TryTransitions(double prevN, double curN, bool fresh) {
    const bool looping = ctrl_->clips[static_cast<size_t>(state_)] && ctrl_->clips[static_cast<size_t>(state_)]->isLooping();
    auto exitReached = [&](float exitTime) {
        const double e = exitTime;
        // Outside a loop, or for exit times of 1 and up, the exit stays reached once passed, so
        // conditions may come true later.
        if (!looping || e >= 1) return curN >= e;
        // A looping state reaches a fractional exit time once per loop.
        double n = std::floor(curN - e) + e;
        return n >= 0 && (fresh ? n >= prevN : n > prevN) && n <= curN;
    };
    auto take = [&](const AnimatorTransition& t) {
        // Clears just the triggers this transition tested; others stay set. This comes before
        // Enter, whose event handlers may set a trigger again.
        for (auto& c : t.conditions)
            if (auto it = params_.find(c.parameter); it != params_.end() && it->second.type == AnimatorParameterType::Trigger)
                it->second.b = false;
        int to = ctrl_->FindState(t.to);
        // The offset is a fraction of the new clip: 0.25 of 2 s enters at 0.5 s. The new pose is
        // written at once, so this frame doesn't show the old state. Handlers run inside Enter may
        // destroy the animator, so no member is touched afterwards.
        Enter(to, static_cast<double>(t.offset) * StateLength(to), true);
    };
    // Any-state transitions are tried before the state's own, in list order, and the first match
    // ends the search.
    for (auto& t : ctrl_->anyState) {
        if (!t.canTransitionToSelf && ctrl_->FindState(t.to) == state_) continue;
        if ((!t.hasExitTime || exitReached(t.exitTime)) && ConditionsHold(t)) {
            take(t);
            return true;
        }
    }
    for (auto& t : ctrl_->states[static_cast<size_t>(state_)].transitions) {
        if ((!t.hasExitTime || exitReached(t.exitTime)) && ConditionsHold(t)) {
            take(t);
            return true;
        }
    }
    return false;
}

// ---- parameters --------------------------------------------------------------------------------------

Animator::Param* Animator::FindParam(const std::string& name, const char* caller) {
    // Used by the setters and logs an unknown name once per object name and parameter; the const
    // overload stays silent, and the getters built on it return false or 0.
    EnsureLoaded();
    auto it = params_.find(name);
    if (it != params_.end()) return &it->second;
    Log::ErrorOnce("animator-param:" + gameObject()->name + ":" + name,
                   std::string("Animator.") + caller + " on \"" + gameObject()->name + "\": no parameter \"" + name +
                       "\"");
    return nullptr;
}

const Animator::Param* Animator::FindParam(const std::string& name) const {
    EnsureLoaded();
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name) {
    // Stays set until a transition that tests it is taken or ResetTrigger clears it.
    if (auto* p = FindParam(name, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = FindParam(name, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = FindParam(name, "SetBool")) p->b = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = FindParam(name);
    return p && p->b;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = FindParam(name, "SetFloat")) p->f = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = FindParam(name);
    return p ? p->f : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = FindParam(name, "SetInteger")) p->i = value;
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = FindParam(name);
    return p ? p->i : 0;
}

// ---- queries -----------------------------------------------------------------------------------------

bool Animator::HasState(const std::string& state) const {
    EnsureLoaded();
    return ctrl_ && ctrl_->FindState(state) >= 0;
}

float Animator::GetClipLength(const std::string& clipName) const {
    EnsureLoaded();
    if (!ctrl_) return 0.f;
    // When clips share a name, the first in state order answers.
    for (auto& clip : ctrl_->clips)
        if (clip && clip->name == clipName) return clip->length;
    return 0.f;
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::animationClips() const {
    EnsureLoaded();
    std::vector<std::shared_ptr<const AnimationClip>> out;
    if (!ctrl_) return out;
    // Several states may use one clip, so repeats are dropped, keeping the order of first use.
    for (auto& clip : ctrl_->clips)
        if (clip && std::find(out.begin(), out.end(), clip) == out.end()) out.push_back(clip);
    return out;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    EnsureLoaded();
    if (layer > 0 || !ctrl_ || state_ < 0) return info;
    const AnimatorState& st = ctrl_->states[static_cast<size_t>(state_)];
    const auto& clip = ctrl_->clips[static_cast<size_t>(state_)];
    info.name = st.name;
    info.length = clip ? clip->length : 0.f;
    info.loop = clip && clip->isLooping();
    info.speed = st.speed * speed;
    // Not wrapped: 2.5 in a looping state means halfway through the third cycle. With no length it
    // reads 1, as finished.
    info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1.f;
    return info;
}

const std::string& Animator::currentStateName() const {
    // A static empty string, so the returned reference stays valid when there is no current state.
    static const std::string none;
    EnsureLoaded();
    if (!ctrl_ || state_ < 0) return none;
    return ctrl_->states[static_cast<size_t>(state_)].name;
}

}  // namespace engine
