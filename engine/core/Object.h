#pragma once
// Object identity and Ref<T>: a generation-checked handle that reads as null once its object has been
// destroyed. Code never keeps a raw pointer to a GameObject or Component across frames.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Json.h"

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }
    // True from Destroy until the end of the frame, when the object goes away.
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class World;
    ObjectId id_;
    bool destroyPending_ = false;
};

namespace detail {
// The identity table: one slot per object index, its generation bumped when the object goes. Plain
// and trivially destructible, so handles may still be read while statics are torn down at exit.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectSlots {
    ObjectSlot* slots = nullptr;
    uint32_t size = 0;
    uint32_t capacity = 0;
};
inline ObjectSlots objectSlots;

// Inline: every handle read asks it, in the game's hottest loops.
inline bool IsLive(ObjectId id) {
    const ObjectSlots& t = objectSlots;
    return id.index < t.size && t.slots[id.index].generation == id.generation && t.slots[id.index].object != nullptr;
}
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* object) {        // NOLINT: handles are made from pointers everywhere
        if (object) {
            id_ = object->GetInstanceID();
            ptr_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return ptr_ && detail::IsLive(id_) ? ptr_ : nullptr; }
    // Where the object is or was, unchecked: only for prefetching, never to read through.
    const void* Address() const { return ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        id_ = {};
    }

private:
    ObjectId id_;
    T* ptr_ = nullptr;
};

}  // namespace engine
