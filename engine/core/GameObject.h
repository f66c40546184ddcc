/*
 * Declares an object tree in which a scene owns its game objects and a game object owns its
 * components, while the links back and across are plain pointers that own nothing. Parent and
 * child links live in Transform, so searches up or down the tree walk transforms and step from
 * each to its game object to look at the components there. Lookups match with dynamic_cast, so
 * asking for a base class also finds components derived from it. World has only static members and
 * is a friend of the other classes here, which opens their private state to it; the type-wide
 * searches at the end go through its ForEachObject.
 */
#pragma once
// The scene graph: GameObject, Component, Transform and Scene, with the engine's usual life cycle.
//
// When a scene loads, every Awake/OnEnable runs before any Start; Start runs before the component's first
// Update or FixedUpdate. Destroy is deferred to the end of the frame. Objects are owned by their scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Null while the component has no game object. The body stands further down because it needs
    // the full GameObject type.
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Life cycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Lower runs earlier in every phase (the engine's script execution order).
    virtual int ExecutionOrder() const { return 0; }
    // Whether the component takes part in the per-frame phases at all (Transform and renderers do not).
    virtual bool WantsUpdates() const { return true; }

    // Routines owned by this component: stopped when the object is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class World;
    // Null during construction: AddComponent builds the component first and attaches it
    // afterwards, so a component's constructor cannot reach its object or its siblings.
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
};

class Transform : public Component {
public:
    bool WantsUpdates() const override { return false; }

    // The three local values are plain public fields, so writing one runs no code and nothing is
    // told of the change.
    Vector3 localPosition{0, 0, 0};
    float localRotation = 0;  // degrees about z, counter-clockwise
    Vector3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // The live list, not a copy. Adding or removing a child during a loop over it can invalidate
    // the loop, so copy it first in that case.
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(const std::string& path) const;  // "Child/Grandchild"
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  // world rotation, degrees
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 right() const;
    Vector3 up() const;

    // Moves in world space, because delta is added to the world position: under a parent turned by
    // 90 degrees, (1, 0, 0) still moves along the world's x axis.
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    // Turns in local space and does not wrap the angle: 350 rotated by 20 becomes 370.
    void Rotate(float degrees) { localRotation += degrees; }

private:
    friend class GameObject;
    friend class World;
    // Null for a root, which is what ends the upward walk in GetComponentInParent.
    Transform* parent_ = nullptr;
    // Non-owning. A transform has to leave this list before it is freed, or the recursive searches
    // would follow a dangling pointer.
    std::vector<Transform*> children_;
};

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // The object's own flag alone; the tree searches test activeInHierarchy() instead.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        // Taken before the move, which leaves c empty. The pointer stays good for as long as the
        // object keeps the component.
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Takes over a component that was built elsewhere, for example when its concrete type is known
    // only at run time. T of the template above cannot be deduced from arguments, so a call
    // without an explicit type lands here.
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // Returns the first match in list order, or null. Disabled components match too, but one whose
    // destruction is pending is passed over even though it is still in the list, so a replacement
    // added meanwhile is found instead.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    // Applies the same test as GetComponent and gives an empty vector when nothing matches. The
    // result is a snapshot, so adding components while looping over it is fine.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Unlike the lookups, this exposes the raw list, including components whose destruction is
    // pending.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    // A new object in the active scene (or under parent).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // Active objects only, in the active and persistent scenes.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class World;
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);

    // The downward searches dereference this without a null test, so it must be set before they
    // run.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    // Held through unique_ptr so that growth of the vector moves only the pointers; the components
    // stay where they are and raw pointers to them remain valid.
    std::vector<std::unique_ptr<Component>> components_;
};

class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    ~Scene();
    std::string name;
    int buildIndex = -1;

    std::vector<GameObject*> GetRootGameObjects() const;
    size_t ObjectCount() const { return objects_.size(); }

private:
    friend class World;
    friend class GameObject;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// Free functions, as the engine's usual global API.
void Destroy(Object* object, float delaySeconds = 0);
// The cast picks the Object* overload; without it the call would resolve to this function again
// and recurse without end.
inline void Destroy(GameObject* go, float delaySeconds = 0) { Destroy(static_cast<Object*>(go), delaySeconds); }
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* go);

template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- the world: scenes, component lists, life-cycle passes --------------------------------------------

class World {
public:
    static Scene& ActiveScene();
    static Scene& PersistentScene();
    // Replaces the active scene with an empty one named name; the old one's objects are destroyed.
    static Scene& ReplaceActiveScene(const std::string& name);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ProcessDestroys();
    static void BroadcastApplicationPause(bool paused);
    static void BroadcastApplicationQuit();
    // Destroys every object in every scene now (engine shutdown, test teardown).
    static void Clear();

    // While set, AddComponent and SetActive do not run Awake/OnEnable (templates being built).
    static void BeginConstruction();
    static void EndConstruction();
    // Runs Awake/OnEnable over a tree that was built under construction.
    static void Activate(GameObject* root);
    static void ActivateAll(const std::vector<GameObject*>& roots);

    static size_t ComponentCount();
    static void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive);

    static Object* Lookup(ObjectId id);

private:
    friend class GameObject;
    friend class Component;
    friend class Object;
    friend class Transform;
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);
    friend void DontDestroyOnLoad(GameObject*);
    static void Register(Component* c);
    static void Unregister(Component* c);
    static void SetActiveRecursive(GameObject* go, bool wasActive);
    static void EnableComponent(Component* c);
    static void DisableComponent(Component* c);
    static void DestroyNow(Object* object);
    static void QueueDestroy(Object* object, float delaySeconds);
    static void MoveTree(GameObject* root, Scene* to);
    static bool Constructing();
};

// ---- inline and template members ---------------------------------------------------------------------

inline Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

namespace detail {
// Searches depth first, a parent before its children and siblings in list order. With children A
// and B under the start, a match on a child of A is returned before one on B itself. self tells
// whether the components of t's own object are looked at.
template <class T>
T* FindInChildren(const Transform* t, bool includeInactive, bool self) {
    GameObject* go = t->gameObject();
    if (self && (includeInactive || go->activeInHierarchy()))
        if (auto* c = go->GetComponent<T>()) return c;
    for (Transform* child : t->children()) {
        // Skips the whole branch, not just this child, so nothing below an inactive object is
        // looked at.
        if (!includeInactive && !child->gameObject()->activeInHierarchy()) continue;
        if (auto* c = FindInChildren<T>(child, includeInactive, true)) return c;
    }
    return nullptr;
}
// Visits in the same order as FindInChildren but gathers every match. The one vector is passed
// down by reference, so no level has to merge results.
template <class T>
void CollectInChildren(const Transform* t, bool includeInactive, std::vector<T*>& out) {
    GameObject* go = t->gameObject();
    // Tested on entry, so an inactive starting object yields nothing at all.
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (auto* c : go->GetComponents<T>()) out.push_back(c);
    for (Transform* child : t->children()) CollectInChildren(child, includeInactive, out);
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return detail::FindInChildren<T>(transform_, includeInactive, true);
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren<T>(transform_, includeInactive, out);
    return out;
}
// Starts at this object, so its own component wins over an ancestor's. Activity is not tested: a
// match on an inactive ancestor counts.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

// Needs an attached component: unlike transform(), this and the three forwards below follow
// gameObject_ without a null test.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
// The search starts at the component's own object, so the result can contain the calling component
// itself.
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World::ForEachObject(
        [&](GameObject* go) {
            // GetComponents tests only each component's own pending flag, so the object's flag has
            // to be tested here.
            if (go->IsDestroyPending()) return;
            for (auto* c : go->GetComponents<T>())
                if (includeInactive || c->isActiveAndEnabled()) out.push_back(c);
        },
        includeInactive);
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::ForEachObject(
        [&](GameObject* go) {
            // The callback cannot stop the walk, so once something is found the remaining objects
            // are visited but ignored.
            if (found || go->IsDestroyPending()) return;
            // Looks at all matches on the object because the first may be disabled: with a
            // disabled T followed by an enabled one, the second is returned.
            for (auto* c : go->GetComponents<T>())
                if (includeInactive || c->isActiveAndEnabled()) {
                    found = c;
                    return;
                }
        },
        includeInactive);
    return found;
}

}  // namespace engine
