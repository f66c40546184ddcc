#pragma once
// Base of the scene managers: the instance is looked up in the loaded scenes on first use, and created
// on a new object when the scene has none. That fallback object belongs to the scene that was active
// when it was made, so it goes away with that scene and never shadows the real manager of a later one.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/singleton/SingletonName.h"

namespace Pellwick::Patterns::Singleton {

template <class T>
class MonoBehaviourGetterSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!_instance) {
            auto found = engine::FindObjectsOfType<T>();
            if (!found.empty()) {
                _instance = found.front();
                if (found.size() > 1)
                    engine::Log::Error("There is more than one {} in the scene.", detail::ShortTypeName<T>());
            }
        }
        if (!_instance) {
            engine::GameObject* go = engine::GameObject::Create(detail::ShortTypeName<T>());
            _instance = go->AddComponent<T>();
        }
        return _instance.Get();
    }

    // Forgets the cached instance (tests).
    static void ResetInstance() { _instance.Reset(); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Pellwick::Patterns::Singleton
