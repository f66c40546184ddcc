#pragma once
// The core package's general singleton base, steered by two marker attributes
// (SingletonAttributes.h): with AutocreateSingletonInstanceAttribute, Instance() makes an instance when
// none exists; with PersistentSingletonAttribute the instance is kept across scene changes. Derived
// classes hook in through PostAwake, PostDestroy and PostOnApplicationQuit. No manager of the game
// uses it; the game's managers use the getter and the persistent bases.

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/singleton/SingletonAttributes.h"
#include "foundation/singleton/SingletonName.h"

namespace Pellwick::Patterns::Singleton {

template <class T>
class MonoBehaviourSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!_instance || !initialized) {
            if (isAppQuitting) return nullptr;
            if (T* found = engine::FindObjectOfType<T>()) {
                _instance = found;
                if (IsPersistent()) engine::DontDestroyOnLoad(found->gameObject());
                initialized = true;
            } else if (IsAutocreatingInstance()) {
                // The new component's wake takes it as the instance.
                engine::GameObject* go = engine::GameObject::Create(detail::FullTypeName<T>());
                _instance = go->AddComponent<T>();
            } else {
                return nullptr;
            }
        }
        return _instance.Get();
    }

    void Awake() override {
        // One subscription for the class: a later wake replaces the earlier one.
        sceneUnloaded_ = engine::SceneManager::sceneUnloaded.Connect([](const std::string&) { inDestroyPhase = false; });
        if (!_instance && !initialized) {
            _instance = GetComponent<T>();
            if (IsPersistent()) engine::DontDestroyOnLoad(gameObject());
            initialized = true;
            PostAwake();
        } else if (_instance.Get() == static_cast<T*>(this)) {
            PostAwake();
        } else {
            engine::Destroy(gameObject());
        }
    }

    void OnDestroy() override {
        inDestroyPhase = true;
        if (!IsPersistent()) {
            initialized = false;
            _instance.Reset();
        }
        PostDestroy();
    }

    void OnApplicationQuit() override { PostOnApplicationQuit(); }

    // Forgets the instance and the flags (tests).
    static void ResetInstance() {
        _instance.Reset();
        initialized = false;
        inDestroyPhase = false;
    }

protected:
    virtual void PostAwake() {}
    virtual void PostDestroy() {}
    virtual void PostOnApplicationQuit() {}

private:
    static bool IsAutocreatingInstance() {
        return Extensions::AttributeExtensions::ContainsAttribute<AutocreateSingletonInstanceAttribute, T>() &&
               !inDestroyPhase;
    }
    static bool IsPersistent() {
        return Extensions::AttributeExtensions::ContainsAttribute<PersistentSingletonAttribute, T>();
    }

    static inline bool initialized = false;
    static inline bool inDestroyPhase = false;
    static inline engine::Ref<T> _instance;
    // Nothing sets it; a quitting application would answer empty.
    static inline bool isAppQuitting = false;
    static inline engine::Connection sceneUnloaded_;
};

}  // namespace Pellwick::Patterns::Singleton
