#pragma once
// UI events (a button's onClick, a toggle's onValueChanged) with two kinds of listener:
//  - persistent listeners, authored in templates: a target object and a method name, with an optional
//    fixed argument. In JSON the event is a list:
//      "onClick": [{"target": {"ref": "Root/Popup"}, "method": "Close"},
//                  {"target": {"ref": "Root/Bar"}, "method": "SwitchTab", "arg": 2},
//                  {"target": {"ref": "Root"}, "method": "OnToggleChanged", "argObject": {"ref": "Root/T"}}]
//    Without "arg"/"argObject" the event's own value (a toggle's bool, a field's text) is passed on.
//  - run-time listeners, added by code with AddListener. RemoveAllListeners removes only these.
//
// A component makes a method callable by name in its subsystem's registration list:
//      engine::UiMethods::Register("ResumeGame", &PopupSettings::ResumeGame);
// Methods take no argument or one of: bool, an integer or enum, float, std::string, a component pointer
// or GameObject* (given by "argObject"). "SetActive" works on any object.

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/MathJson.h"
#include "engine/core/Template.h"

namespace engine {

// One argument value passed to a named method.
struct UiCallArg {
    enum class Kind { None, Bool, Int, Float, String, Object, Vector };
    Kind kind = Kind::None;
    bool b = false;
    long long i = 0;
    double f = 0;
    std::string s;
    GameObject* object = nullptr;
    Vector2 v;

    static UiCallArg From(bool value) { UiCallArg a; a.kind = Kind::Bool; a.b = value; return a; }
    static UiCallArg From(int value) { UiCallArg a; a.kind = Kind::Int; a.i = value; return a; }
    static UiCallArg From(float value) { UiCallArg a; a.kind = Kind::Float; a.f = value; return a; }
    static UiCallArg From(const std::string& value) { UiCallArg a; a.kind = Kind::String; a.s = value; return a; }
    static UiCallArg From(Vector2 value) { UiCallArg a; a.kind = Kind::Vector; a.v = value; return a; }
    static UiCallArg FromJson(const Json& j);
};

class UiMethods {
public:
    using Invoker = std::function<bool(Component&, const UiCallArg&)>;  // false: the argument does not fit

    // Registering the same name for the same class again is a no-op.
    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(name, typeid(T), [](Component* c) -> Component* { return dynamic_cast<T*>(c); },
            [method](Component& c, const UiCallArg&) {
                (static_cast<T&>(c).*method)();
                return true;
            });
    }
    template <class T, class P>
    static void Register(const std::string& name, void (T::*method)(P)) {
        Add(name, typeid(T), [](Component* c) -> Component* { return dynamic_cast<T*>(c); },
            [method](Component& c, const UiCallArg& arg) {
                using D = std::remove_cvref_t<P>;
                D value{};
                if (!Convert(arg, value)) return false;
                (static_cast<T&>(c).*method)(value);
                return true;
            });
    }

    // Calls the named method on the first component of target that has it. False (and logged) when none
    // has it or the argument does not fit.
    static bool Invoke(GameObject* target, const std::string& method, const UiCallArg& arg);
    static bool Has(GameObject* target, const std::string& method);

private:
    static void Add(const std::string& name, std::type_index owner, std::function<Component*(Component*)> cast,
                    Invoker invoke);

    template <class D>
    static bool Convert(const UiCallArg& a, D& out) {
        using K = UiCallArg::Kind;
        if constexpr (std::is_same_v<D, bool>) {
            if (a.kind == K::Bool) out = a.b;
            else if (a.kind == K::Int) out = a.i != 0;
            else return false;
        } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
            if (a.kind == K::Int) out = static_cast<D>(a.i);
            else return false;
        } else if constexpr (std::is_floating_point_v<D>) {
            if (a.kind == K::Float) out = static_cast<D>(a.f);
            else if (a.kind == K::Int) out = static_cast<D>(a.i);
            else return false;
        } else if constexpr (std::is_same_v<D, std::string>) {
            if (a.kind == K::String) out = a.s;
            else return false;
        } else if constexpr (std::is_same_v<D, Vector2>) {
            if (a.kind == K::Vector) out = a.v;
            else return false;
        } else if constexpr (std::is_same_v<D, GameObject*>) {
            if (a.kind != K::Object || !a.object) return false;
            out = a.object;
        } else if constexpr (std::is_pointer_v<D>) {
            using C = std::remove_pointer_t<D>;
            static_assert(std::is_base_of_v<Component, C>, "UI methods take components by pointer");
            if (a.kind != K::Object || !a.object) return false;
            out = a.object->GetComponent<C>();
            if (!out) return false;
        } else {
            static_assert(sizeof(D) == 0, "unsupported UI method argument type");
        }
        return true;
    }
};

struct PersistentListener {
    Ref<GameObject> target;
    std::string method;
    Json arg;                  // null: pass the event's value
    Ref<GameObject> argObject; // an object (or its component) as the argument

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("method", method);
        v("arg", arg);
        v("argObject", argObject);
    }
};

using ListenerId = int;

template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "UI events carry at most one value");

public:
    using Handler = std::function<void(Args...)>;

    ListenerId AddListener(Handler handler) {
        runtime_.push_back({++nextId_, std::move(handler)});
        return nextId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(runtime_, [id](auto& l) { return l.first == id; });
    }
    // Removes the run-time listeners; the persistent (template) ones stay.
    void RemoveAllListeners() { runtime_.clear(); }

    void AddPersistentListener(PersistentListener listener) { persistent_.push_back(std::move(listener)); }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    GameObject* GetPersistentTarget(int index) const {
        return index >= 0 && index < GetPersistentEventCount() ? persistent_[static_cast<size_t>(index)].target.Get()
                                                               : nullptr;
    }
    std::string GetPersistentMethodName(int index) const {
        return index >= 0 && index < GetPersistentEventCount() ? persistent_[static_cast<size_t>(index)].method
                                                               : std::string();
    }
    const std::vector<PersistentListener>& persistentListeners() const { return persistent_; }
    int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

    // Persistent listeners first, in their order, then run-time ones; a listener may change the lists.
    void Invoke(Args... args) {
        auto persistent = persistent_;
        for (size_t i = 0; i < persistent.size(); ++i) CallPersistent(persistent[i], args...);
        auto runtime = runtime_;
        for (auto& [id, fn] : runtime)
            if (fn) fn(args...);
    }
    // Calls one persistent listener (animation-clip bridges pick listeners by index).
    void InvokePersistent(int index, Args... args) {
        if (index < 0 || index >= GetPersistentEventCount()) return;
        CallPersistent(persistent_[static_cast<size_t>(index)], args...);
    }

private:
    static void CallPersistent(const PersistentListener& l, Args... args) {
        GameObject* target = l.target.Get();
        if (!target || l.method.empty()) return;
        UiCallArg arg;
        if (!l.arg.is_null()) arg = UiCallArg::FromJson(l.arg);
        else if (l.argObject) {
            arg.kind = UiCallArg::Kind::Object;
            arg.object = l.argObject.Get();
        } else if constexpr (sizeof...(Args) == 1) {
            ((arg = UiCallArg::From(args)), ...);
        }
        UiMethods::Invoke(target, l.method, arg);
    }

    std::vector<PersistentListener> persistent_;
    std::vector<std::pair<ListenerId, Handler>> runtime_;
    ListenerId nextId_ = 0;
};

template <class... Args>
struct JsonCodec<UiEvent<Args...>> {
    static void Write(Json& out, const UiEvent<Args...>& e) { WriteJson(out, e.persistentListeners()); }
    static bool Read(const Json& in, UiEvent<Args...>& e, ReadContext& ctx) {
        std::vector<PersistentListener> list;
        if (!ReadJson(in, list, ctx)) return false;
        e = UiEvent<Args...>{};
        for (auto& l : list) e.AddPersistentListener(std::move(l));
        return true;
    }
};

}  // namespace engine
