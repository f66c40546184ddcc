/*
 * Turns controller JSON, or a plain list of clips, into a state machine and keeps loaded ones by
 * game path. Load hands the JSON to FromJson, which reads the fields, gathers the problems it
 * finds in one ReadContext and returns a controller only when there are none. The checks lean on
 * FindState and FindParameter, which scan in order and return the first match. Both builders keep
 * states and clips parallel, so one index serves both. The codec at the end lets a field hold a
 * controller by its path.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
// Created on first use and never deleted, so no destructor runs at exit while other static objects
// may still use a controller. A null entry records a path that failed to load.
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const AnimatorController>>;
    return *cache;
}

// Needs all states and parameters of c to be read already, since a transition may lead to a state
// listed later. It only adds errors to ctx and leaves c as it is.
void CheckTransition(const AnimatorController& c, const AnimatorTransition& t, const std::string& from,
                     ReadContext& ctx) {
    if (c.FindState(t.to) < 0) ctx.Error(from + ": transition to unknown state \"" + t.to + "\"");
    if (t.conditions.empty() && !t.hasExitTime)
        ctx.Error(from + ": transition to \"" + t.to + "\" has neither conditions nor an exit time");
    for (auto& cond : t.conditions) {
        const AnimatorParameter* p = c.FindParameter(cond.parameter);
        if (!p) {
            ctx.Error(from + ": condition on unknown parameter \"" + cond.parameter + "\"");
            // Without a parameter there is no type to compare the mode with, so go on to the next
            // condition.
            continue;
        }
        bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
        bool test = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
        // Both must be on the same side: a Trigger with IfNot passes (true, true), an Int with
        // Greater passes (false, false), a Float with If is an error (false, true).
        if (flag != test)
            ctx.Error(from + ": condition mode " + EnumToString(cond.mode) + " does not suit parameter \"" +
                      cond.parameter + "\"");
    }
}
}  // namespace

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Returns -1 only when there are no states. A default name that matches none falls back to state
// 0.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : FindState(defaultState);
    return i < 0 ? 0 : i;
}

// The result points into parameters, so it is valid only until that vector changes.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, const std::string& source,
                                                                 std::string* error) {
    auto c = std::make_shared<AnimatorController>();
    ReadContext ctx;
    ctx.source = source;
    // The qualification is needed: inside this member function a plain FromJson would find the
    // member and not the free function.
    engine::FromJson(json, *c, ctx);
    std::set<std::string> names;
    // A repeated name is refused because FindState would never reach the second state.
    for (auto& s : c->states)
        if (s.name.empty() || !names.insert(s.name).second)
            ctx.Error("state name \"" + s.name + "\" is empty or used twice");
    std::set<std::string> params;
    for (auto& p : c->parameters)
        if (p.name.empty() || !params.insert(p.name).second)
            ctx.Error("parameter name \"" + p.name + "\" is empty or used twice");
    if (!c->defaultState.empty() && c->FindState(c->defaultState) < 0)
        ctx.Error("default state \"" + c->defaultState + "\" is not a state");
    for (auto& s : c->states) {
        for (auto& t : s.transitions) CheckTransition(*c, t, "state \"" + s.name + "\"", ctx);
        if (!s.speedParameter.empty()) {
            const AnimatorParameter* p = c->FindParameter(s.speedParameter);
            if (!p || p->type != AnimatorParameterType::Float)
                ctx.Error("state \"" + s.name + "\": speed parameter \"" + s.speedParameter + "\" is not a float");
        }
        if (!s.timeParameter.empty()) {
            const AnimatorParameter* p = c->FindParameter(s.timeParameter);
            if (!p || p->type != AnimatorParameterType::Float)
                ctx.Error("state \"" + s.name + "\": time parameter \"" + s.timeParameter + "\" is not a float");
        }
    }
    for (auto& t : c->anyState) CheckTransition(*c, t, "any state", ctx);
    for (auto& s : c->states) {
        std::shared_ptr<const AnimationClip> clip;
        if (!s.clip.empty()) {
            clip = AnimationClip::Load(s.clip);
            if (!clip) ctx.Error("state \"" + s.name + "\": clip \"" + s.clip + "\" is missing or broken");
        }
        // Pushed even when null, so that clips[i] stays with states[i]. If the second of three
        // states has no clip, clips holds a null at index 1 and the third clip stays at index 2.
        c->clips.push_back(std::move(clip));
    }
    if (!ctx.Ok()) {
        if (error) *error = ctx.AllErrors();
        return nullptr;
    }
    c->path = source;
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::FromClips(
    const std::vector<std::shared_ptr<const AnimationClip>>& clips, const std::string& defaultState) {
    auto c = std::make_shared<AnimatorController>();
    for (auto& clip : clips) {
        // Skipping happens before either push, so the two lists stay in step but can be shorter
        // than the input: clips named A, null, A, B give states A and B at 0 and 1.
        if (!clip || c->FindState(clip->name) >= 0) continue;
        AnimatorState s;
        s.name = clip->name;
        c->states.push_back(std::move(s));
        c->clips.push_back(clip);
    }
    // An unknown name is dropped, which leaves DefaultStateIndex at the first state.
    if (c->FindState(defaultState) >= 0) c->defaultState = defaultState;
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AnimatorController> c;
    if (auto json = Resources::LoadJson(path)) {
        std::string error;
        c = FromJson(*json, path, &error);
        if (!c) Log::ErrorOnce("animator:" + path, "animator controller \"" + path + "\" is broken: " + error);
    }
    // Failures are stored too, so a missing or broken controller is not read again until
    // ClearCache.
    cache[path] = c;
    return c;
}

// Controllers still held elsewhere live on through their shared pointers; the next Load builds a
// new object.
void AnimatorController::ClearCache() { Cache().clear(); }

void JsonCodec<std::shared_ptr<const AnimatorController>>::Write(Json& out,
                                                                 const std::shared_ptr<const AnimatorController>& c) {
    // A controller made by FromClips has no path and is therefore written as null.
    out = c && !c->path.empty() ? Json(c->path) : Json(nullptr);
}

// Null and the empty string are valid and mean no controller. A value of another type leaves c
// untouched, while a failed load leaves it null.
bool JsonCodec<std::shared_ptr<const AnimatorController>>::Read(const Json& in,
                                                                std::shared_ptr<const AnimatorController>& c,
                                                                ReadContext& ctx) {
    if (in.is_null() || (in.is_string() && in.get<std::string>().empty())) {
        c = nullptr;
        return true;
    }
    if (!in.is_string()) {
        ctx.Error("expected an animator controller path");
        return false;
    }
    c = AnimatorController::Load(in.get<std::string>());
    if (!c) {
        ctx.Error("animator controller \"" + in.get<std::string>() + "\" is missing or broken");
        return false;
    }
    return true;
}

}  // namespace engine
