#pragma once
// Base of the managers that live for the whole run: the first instance to wake registers itself and
// survives scene changes; every later copy destroys its object.
//
//   class AudioManager : public MonoBehaviourSingletonPersistent<AudioManager> {
//       void Awake() override {
//           MonoBehaviourSingletonPersistent::Awake();
//           if (!IsInstance()) return;  // a second copy, going away
//           ...
//       }
//   };

#include "engine/core/GameObject.h"

namespace Pellwick::Patterns::Singleton {

template <class T>
class MonoBehaviourSingletonPersistent : public engine::Component {
public:
    // Null until the first copy wakes, and once its object has been destroyed.
    static T* Instance() { return instance_.Get(); }

    void Awake() override {
        if (T* existing = Instance(); existing && existing != static_cast<T*>(this)) {
            engine::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        engine::DontDestroyOnLoad(gameObject());
    }

    bool IsInstance() const { return Instance() == static_cast<const T*>(this); }

    // Forgets the registered instance (tests).
    static void ResetInstance() { instance_.Reset(); }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Pellwick::Patterns::Singleton
