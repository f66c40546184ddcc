/*
 * Keeps named handlers per component and delivers a clip's events to them. SendCrossed gathers the
 * events passed in a step and hands them one by one to Send, which reports those that Dispatch
 * finds no handler for. The registry is a single table shared by all callers, with no locking.
 * Handlers may change the registry or destroy objects while events are being delivered, so lists
 * are copied first and liveness is checked before each call.
 */
#include "engine/anim/AnimationEvents.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Entry {
    std::string functionName;
    AnimationEvents::Handler handler;
};
struct Registry {
    std::unordered_map<uint64_t, std::vector<Entry>> byOwner;
    // Owner count at which the next registration sweeps out dead owners.
    size_t sweepAt = 64;
};
Registry& R() {
    static auto* r = new Registry;
    return *r;
}
// Packs both halves of the id, index above generation: index 3 and generation 7 give
// 0x0000000300000007. IdOf reverses this, so a sweep can test liveness without holding a component
// pointer.
uint64_t Key(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
ObjectId IdOf(uint64_t key) { return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key & 0xffffffffu)}; }

// Destroyed components leave their handlers behind; drop them once the table has grown.
void SweepIfLarge() {
    auto& r = R();
    if (r.byOwner.size() < r.sweepAt) return;
    std::erase_if(r.byOwner, [](auto& kv) { return !detail::IsLive(IdOf(kv.first)); });
    // Doubling the survivors keeps sweeps rare as the table grows: 40 left sets the next at 80, 20
    // left sets it at 64.
    r.sweepAt = std::max<size_t>(64, r.byOwner.size() * 2);
}
}  // namespace

void AnimationEvents::Register(Component* owner, const std::string& functionName, Handler handler) {
    if (!owner || !handler) return;
    SweepIfLarge();
    // Registering a name twice for one owner adds a second entry, and Dispatch calls both.
    R().byOwner[Key(owner->GetInstanceID())].push_back({functionName, std::move(handler)});
}

void AnimationEvents::Register(Component* owner, const std::string& functionName, std::function<void()> handler) {
    if (!handler) return;
    Register(owner, functionName, Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void AnimationEvents::Unregister(Component* owner) {
    if (owner) R().byOwner.erase(Key(owner->GetInstanceID()));
}

void AnimationEvents::Unregister(Component* owner, const std::string& functionName) {
    if (!owner) return;
    auto it = R().byOwner.find(Key(owner->GetInstanceID()));
    if (it != R().byOwner.end())
        std::erase_if(it->second, [&](const Entry& e) { return e.functionName == functionName; });
}

bool AnimationEvents::Dispatch(GameObject* target, const AnimationEvent& e) {
    if (!target) return false;
    // Collect first: a handler may register, unregister or add components.
    std::vector<std::pair<Ref<Component>, Handler>> calls;
    auto& r = R();
    for (auto& c : target->Components()) {
        if (c->IsDestroyPending()) continue;
        auto it = r.byOwner.find(Key(c->GetInstanceID()));
        if (it == r.byOwner.end()) continue;
        for (auto& entry : it->second)
            if (entry.functionName == e.functionName) calls.emplace_back(c.get(), entry.handler);
    }
    // An earlier handler may have destroyed this owner, so its Ref is tested just before the call.
    // The handlers are copies, so one unregistered during this loop still runs.
    for (auto& [owner, handler] : calls)
        if (owner) handler(e);
    return !calls.empty();
}

void AnimationEvents::Send(GameObject* target, const AnimationEvent& e, const std::string& clipName) {
    if (Dispatch(target, e)) return;
    std::string objectName = target ? target->name : "?";
    // The key leaves out the object, so the same clip and function failing on several objects is
    // logged once.
    Log::ErrorOnce("animevent:" + clipName + ":" + e.functionName,
                   "animation event \"" + e.functionName + "\" of clip \"" + clipName + "\" on \"" + objectName +
                       "\" has no receiver");
}

void AnimationEvents::SendCrossed(const AnimationClip& clip, GameObject* target, double from, double to,
                                  bool includeFrom, const std::function<bool()>& stillCurrent) {
    // Holds pointers into the clip's own event list, so the caller must keep the clip alive until
    // this returns.
    std::vector<const AnimationEvent*> crossed;
    clip.ForEachEventCrossed(from, to, includeFrom, [&](const AnimationEvent& e) { crossed.push_back(&e); });
    Ref<GameObject> alive(target);
    for (const AnimationEvent* e : crossed) {
        if (!alive || !stillCurrent()) return;
        Send(target, *e, clip.name);
    }
}

void AnimationEvents::Clear() {
    R().byOwner.clear();
    R().sweepAt = 64;
}

}  // namespace engine
