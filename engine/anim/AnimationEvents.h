#pragma once
// Animation events: a clip's timed event names a function; components on the animated object register
// handlers under such names, usually in Awake:
//
//   engine::AnimationEvents::Register(this, "OnShowEnd", [this] { OnShowEnd(); });
//   engine::AnimationEvents::Register(this, "EmiitAt", [this](const engine::AnimationEvent& e) { EmiitAt(e.intParameter); });
//
// Handlers go away with their component; nothing needs unregistering by hand.

#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class Component;
class GameObject;

class AnimationEvents {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    static void Register(Component* owner, const std::string& functionName, Handler handler);
    static void Register(Component* owner, const std::string& functionName, std::function<void()> handler);
    static void Unregister(Component* owner);
    static void Unregister(Component* owner, const std::string& functionName);

    // Calls every handler for e.functionName registered by a live component of target, in component
    // order. Returns false when there is none (the caller reports the missing receiver).
    static bool Dispatch(GameObject* target, const AnimationEvent& e);

    // Sends e to target and logs once per clip and function when nothing receives it.
    static void Send(GameObject* target, const AnimationEvent& e, const std::string& clipName);

    // Sends the events clip crosses between play times from and to (see ForEachEventCrossed), stopping
    // early once stillCurrent() turns false (a handler switched the state or destroyed the player).
    static void SendCrossed(const AnimationClip& clip, GameObject* target, double from, double to, bool includeFrom,
                            const std::function<bool()>& stillCurrent);

    static void Clear();
};

}  // namespace engine
