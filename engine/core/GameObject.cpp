/*
 * Keeps the tree of objects and their components alive and decides when each callback runs. Scenes
 * own objects, objects own components, and one leaked WorldState holds the scenes, the update list
 * and the queues for starts and destroys. A component goes through Register, Awake, OnEnable and
 * later Start, and SetActive, SetEnabled and SetParent all end in the same EnableComponent and
 * DisableComponent pair. Destroy only marks and queues, and ProcessDestroys later frees through
 * DestroyNow. Callbacks can change the tree at almost any point, so loops here work on copies,
 * indices or ids and check the state again after a callback.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// ---- object identity ----------------------------------------------------------------------------------

namespace {
struct Registry {
    // Slots whose objects are gone; the one freed last is reused first.
    std::vector<uint32_t> freeList;
};
// Leaked on purpose: objects may still be released while statics are torn down at exit.
Registry& Reg() {
    static Registry* r = new Registry;
    return *r;
}

// A new slot at the end of the identity table (never freed, like the registry).
uint32_t GrowSlots() {
    detail::ObjectSlots& t = detail::objectSlots;
    // The first call allocates 1024 slots and later growth doubles, 1024 to 2048 and so on.
    // Growing moves the table, so a reference to a slot must not be held while another object is
    // created.
    if (t.size == t.capacity) {
        const uint32_t capacity = t.capacity ? t.capacity * 2 : 1024;
        auto* grown = new detail::ObjectSlot[capacity];
        std::copy(t.slots, t.slots + t.size, grown);
        delete[] t.slots;
        t.slots = grown;
        t.capacity = capacity;
    }
    // The first call therefore uses up index 0 here and returns 1.
    if (t.size == 0) t.slots[t.size++] = {nullptr, 0xffffffffu};  // index 0 is never live
    t.slots[t.size] = {};
    return t.size++;
}

struct WorldState {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::vector<Component*> updatables;  // sorted by execution order, stable
    // Components registered while a pass is running; ForEachUpdatable merges them before the next
    // outermost pass.
    std::vector<Component*> pendingAdds;
    // Enabled components whose Start has not run. One that is disabled and enabled again before
    // RunStarts appears twice, and started_ makes the second entry harmless.
    std::vector<Component*> pendingStarts;
    // Tells the outermost pass that updatables holds null entries to sweep out.
    bool removedDuringIteration = false;
    // Depth of nested ForEachUpdatable passes; updatables may change size only while this is 0.
    int iterating = 0;
    // Depth of nested construction. Above 0, components are attached without Awake or OnEnable,
    // which Activate or ActivateAll delivers afterwards.
    int constructing = 0;
    // Ids rather than pointers, so an entry whose object was freed in the meantime is looked up as
    // null and skipped.
    std::vector<ObjectId> destroyQueue;
    std::vector<std::pair<ObjectId, float>> delayedDestroys;
};
WorldState& W() {
    static WorldState* w = new WorldState;
    return *w;
}

// Cached on each object: true when it and all its parents are active.
struct ActiveCache {
    // Walks the parent chain on every call and stores nothing, so the answer follows any change of
    // flag or parent at once, at a cost that grows with depth.
    static bool Compute(const GameObject* go) {
        for (const Transform* t = go->transform(); t; t = t->parent())
            if (!t->gameObject()->activeSelf()) return false;
        return true;
    }
};

// Lists a parent before its children and includes inactive objects. The result holds raw pointers,
// valid only while the tree is not freed.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) CollectTree(child->gameObject(), out);
}

// Compares with strict less, so with stable_sort and upper_bound components of equal order keep
// the order in which they were added.
bool OrderLess(const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); }
}  // namespace

Object::Object() {
    auto& r = Reg();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = GrowSlots();
    }
    // Fetched only after GrowSlots, which may have replaced the table.
    detail::ObjectSlot& slot = detail::objectSlots.slots[index];
    slot.object = this;
    id_ = {index, slot.generation};
}

Object::~Object() {
    detail::ObjectSlot& slot = detail::objectSlots.slots[id_.index];
    slot.object = nullptr;
    // Raising the generation makes old ids stale: if index 5 was handed out with generation 3, the
    // next object in that slot gets {5, 4}, which differs from a stored {5, 3}.
    ++slot.generation;
    Reg().freeList.push_back(id_.index);
}

Object* World::Lookup(ObjectId id) { return detail::IsLive(id) ? detail::objectSlots.slots[id.index].object : nullptr; }

// ---- Component ----------------------------------------------------------------------------------------

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // During construction only the flag is stored, and ActivateAll reads it later. A component
    // waiting to be destroyed gets its OnDisable from DestroyNow instead.
    if (World::Constructing() || IsDestroyPending()) return;
    if (value && gameObject_->activeInHierarchy()) World::EnableComponent(this);
    if (!value) World::DisableComponent(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object has to be active: a disabled component on an active object can still start a
    // routine. On refusal the caller gets an empty handle.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyPending()) {
        Log::Error("routine not started: object \"{}\" is inactive", gameObject_ ? gameObject_->name : "?");
        return {};
    }
    return Routines::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    Routines::Stop(handle);
    // Clears the caller's own handle, so it no longer refers to the stopped routine.
    handle = {};
}

void Component::StopAllRoutines() { Routines::StopAllOwnedBy(this); }

// ---- Transform ----------------------------------------------------------------------------------------

namespace {
// Maps a point from t's space to its parent's by scaling, then turning about z, then moving; the
// order matters. With scale 2, rotation 90 and position (5,0,0), the point (1,0,0) becomes
// (2,0,0), then (0,2,0), then (5,2,0).
Vector3 ApplyLocal(const Transform* t, Vector3 p) {
    p = Vector3::Scale(p, t->localScale);
    if (t->localRotation != 0) {
        float r = t->localRotation * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
        p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    }
    return p + t->localPosition;
}
// Undoes ApplyLocal step by step in reverse: (5,2,0) from the example there goes to (0,2,0),
// (2,0,0) and back to (1,0,0).
Vector3 InverseLocal(const Transform* t, Vector3 p) {
    p = p - t->localPosition;
    if (t->localRotation != 0) {
        float r = -t->localRotation * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
        p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    }
    // A scale of nearly zero is replaced by 1e-8 so that the division stays finite; a point
    // flattened by a zero scale cannot be recovered exactly.
    auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
    return {p.x / safe(t->localScale.x), p.y / safe(t->localScale.y), p.z / safe(t->localScale.z)};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    for (const Transform* t = this; t; t = t->parent_) local = ApplyLocal(t, local);
    return local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The chain is gathered from this transform up to the root but undone from the root down,
    // since the outermost transform was applied last.
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) world = InverseLocal(*it, world);
    return world;
}

// Applies only the summed rotation, so neither position nor scale affects the result and the
// vector keeps its length.
Vector3 Transform::TransformDirection(Vector3 local) const {
    float r = rotation() * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {local.x * c - local.y * s, local.x * s + local.y * c, local.z};
}

// localPosition is expressed in the parent's space, so the conversion starts at the parent, not at
// this transform.
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    // A plain sum of degrees up the chain, not wrapped: 270 under 180 gives 450.
    float r = 0;
    for (const Transform* t = this; t; t = t->parent_) r += t->localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.f);
}

// Multiplies scales per axis up the chain and ignores rotations between the levels, so it is only
// approximate when a turned child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s{1, 1, 1};
    for (const Transform* t = this; t; t = t->parent_) s = Vector3::Scale(s, t->localScale);
    return s;
}

Vector3 Transform::right() const { return TransformDirection({1, 0, 0}); }
Vector3 Transform::up() const { return TransformDirection({0, 1, 0}); }

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // A root has no parent list, so its index is its place among the scene's roots, in the
        // order the scene stores its objects.
        auto roots = gameObject()->scene()->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == gameObject()) return static_cast<int>(i);
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Roots cannot be reordered; the call does nothing for them.
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the index counts the remaining siblings. With three children,
    // index 5 becomes 2, which is the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Any index beyond the child count is clamped to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes one path part per level and the first direct child with that name, so "a/b" finds b under
// a but not a deeper b. Inactive children are found too. An empty part, as in "a/", looks for a
// child with an empty name, and a missing part gives null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, which is also how SetParent refuses to parent an object
// to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: \"{}\" cannot become a child of its own descendant", gameObject()->name);
        return;
    }
    // World values and the active state must be read before the link changes, because all of them
    // are computed through parent_.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject()->activeInHierarchy();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    // With a null parent the object becomes a root and stays in its present scene.
    if (newParent) {
        newParent->children_.push_back(this);
        Scene* target = newParent->gameObject()->scene();
        // Ownership follows the parent's scene.
        if (target != gameObject()->scene()) World::MoveTree(gameObject(), target);
    }
    // Rewrites the local values so the object stays where it was: world scale 4 under a new parent
    // of scale 2 gives local scale 2. Without the flag the local values are kept, and the object
    // moves with its new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
        localScale = {worldScale.x / safe(ps.x), worldScale.y / safe(ps.y), worldScale.z / safe(ps.z)};
    }
    // Moving between an active and an inactive parent changes the state of the whole subtree, so
    // callbacks run here, once links, scene and position are final.
    World::SetActiveRecursive(gameObject(), wasActive);
}

// ---- GameObject ---------------------------------------------------------------------------------------

GameObject::GameObject(std::string n) : name(std::move(n)) {
    // The Transform is put in directly rather than through Attach, so it is not registered for
    // updates. Being first in the list, it is the last component the destructor removes.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go first, while their object is still whole.
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::activeInHierarchy() const { return ActiveCache::Compute(this); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Taken before the flag changes so SetActiveRecursive can compare. Under an inactive parent
    // both states are false and no callback runs.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    World::SetActiveRecursive(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // Registered even when the object is inactive; ForEachUpdatable passes over it until it is
    // active and enabled.
    World::Register(raw);
    if (World::Constructing()) return;
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled the component, deactivated its object or queued its destruction,
        // so everything is checked again. On an inactive object Awake waits until
        // SetActiveRecursive or ActivateAll reaches it.
        if (raw->enabled_ && activeInHierarchy() && !raw->IsDestroyPending()) World::EnableComponent(raw);
    }
}

// Only builds and links the object and runs no callbacks. The scene owns it, and the returned
// pointer is a plain reference; a child goes into its parent's scene.
GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    Scene* scene = parent ? parent->gameObject()->scene() : &World::ActiveScene();
    auto owned = std::make_unique<GameObject>(name);
    GameObject* go = owned.get();
    go->scene_ = scene;
    scene->objects_.push_back(std::move(owned));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    return go;
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    World::ForEachObject(
        [&](GameObject* go) {
            // ForEachObject cannot be stopped early, so the check on found keeps the first match.
            // Inactive objects and those waiting to be destroyed are not returned.
            if (!found && go->name == name && !go->IsDestroyPending()) found = go;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    World::ForEachObject(
        [&](GameObject* go) {
            if (!found && go->tag == tag && !go->IsDestroyPending()) found = go;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    World::ForEachObject(
        [&](GameObject* go) {
            if (go->tag == tag && !go->IsDestroyPending()) out.push_back(go);
        },
        false);
    return out;
}

// ---- Scene --------------------------------------------------------------------------------------------

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform()->parent()) roots.push_back(o.get());
    return roots;
}

// ---- World --------------------------------------------------------------------------------------------

Scene& World::ActiveScene() { return *W().active; }
Scene& World::PersistentScene() { return *W().persistent; }

bool World::Constructing() { return W().constructing > 0; }
void World::BeginConstruction() { ++W().constructing; }
void World::EndConstruction() {
    assert(W().constructing > 0);
    --W().constructing;
}

void World::Register(Component* c) {
    // Components that want no updates stay out of the list but still get Awake, OnEnable and
    // Start.
    if (!c->WantsUpdates()) return;
    auto& w = W();
    // Inserting now would shift the indices of the running pass, which could call a component
    // twice or skip one.
    if (w.iterating > 0) {
        w.pendingAdds.push_back(c);
        return;
    }
    auto pos = std::upper_bound(w.updatables.begin(), w.updatables.end(), c, OrderLess);
    w.updatables.insert(pos, c);
}

void World::Unregister(Component* c) {
    auto& w = W();
    std::erase(w.pendingAdds, c);
    std::erase(w.pendingStarts, c);
    if (w.iterating > 0) {
        auto it = std::find(w.updatables.begin(), w.updatables.end(), c);
        // The entry is set to null instead of erased, so the positions the running pass relies on
        // do not move.
        if (it != w.updatables.end()) *it = nullptr;
        w.removedDuringIteration = true;
    } else {
        std::erase(w.updatables, c);
    }
}

void World::EnableComponent(Component* c) {
    // enableCalled_ keeps OnEnable and OnDisable strictly paired, so several paths may ask for the
    // same change and the callback still runs once.
    if (c->enableCalled_) return;
    c->enableCalled_ = true;
    // Start runs once for every component, also for those that take no part in the per-frame phases.
    if (!c->started_ && !dynamic_cast<Transform*>(c)) W().pendingStarts.push_back(c);
    c->OnEnable();
}

void World::DisableComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->OnDisable();
}

void World::SetActiveRecursive(GameObject* root, bool wasActive) {
    bool now = root->activeInHierarchy();
    // Only the root's state is compared: if it has not changed, its descendants have not changed
    // because of it either.
    if (now == wasActive || Constructing()) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* go : tree) {
        if (go->IsDestroyPending()) continue;
        // Only objects whose own flags allow it change state along with the root.
        if (now && !go->activeInHierarchy()) continue;
        // An index loop, because Awake or OnEnable may attach components to this object and
        // reallocate the vector.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->IsDestroyPending()) continue;
            if (now) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                if (c->enabled_ && go->activeInHierarchy()) EnableComponent(c);
            } else {
                // Deactivating an object ends the routines of its components, whereas
                // SetEnabled(false) leaves them running.
                Routines::StopAllOwnedBy(c);
                DisableComponent(c);
            }
        }
    }
}

void World::Activate(GameObject* root) { ActivateAll({root}); }

// Sorts the components of all the roots together, so execution order holds across objects;
// SetActiveRecursive goes object by object instead. Awake and OnEnable run back to back for one
// component before the next gets its turn.
void World::ActivateAll(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> tree;
    for (GameObject* r : roots) CollectTree(r, tree);
    std::vector<Component*> comps;
    for (GameObject* go : tree)
        if (go->activeInHierarchy())
            for (auto& c : go->components_) comps.push_back(c.get());
    std::stable_sort(comps.begin(), comps.end(), OrderLess);
    // Ids are taken while every component is still alive, so a pointer freed by a callback can be
    // recognised without being dereferenced.
    std::vector<ObjectId> ids;
    ids.reserve(comps.size());
    for (Component* c : comps) ids.push_back(c->GetInstanceID());
    for (size_t i = 0; i < comps.size(); ++i) {
        // An earlier Awake may have destroyed or deactivated this one.
        if (!detail::IsLive(ids[i])) continue;
        Component* c = comps[i];
        if (c->IsDestroyPending() || !c->gameObject_->activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (detail::IsLive(ids[i]) && c->enabled_ && c->gameObject_->activeInHierarchy()) EnableComponent(c);
    }
}

void World::RunStarts() {
    auto& w = W();
    // A Start may enable further components, which are queued and started in the next round of the
    // same call. After 16 rounds the rest wait for the next call, so an endless chain cannot hang
    // the frame.
    for (int round = 0; round < 16 && !w.pendingStarts.empty(); ++round) {
        auto batch = std::move(w.pendingStarts);
        w.pendingStarts.clear();
        std::stable_sort(batch.begin(), batch.end(), OrderLess);
        std::vector<ObjectId> ids;
        for (Component* c : batch) ids.push_back(c->GetInstanceID());
        for (size_t i = 0; i < batch.size(); ++i) {
            if (!detail::IsLive(ids[i])) continue;
            Component* c = batch[i];
            // A component disabled before its turn is dropped here; enabling it again queues it
            // anew, because started_ is still false.
            if (c->started_ || !c->enableCalled_ || c->IsDestroyPending()) continue;
            // Set before the call, so disabling and enabling the component inside its own Start
            // does not queue it again.
            c->started_ = true;
            c->Start();
        }
    }
}

namespace {
template <class F>
void ForEachUpdatable(F&& call) {
    auto& w = W();
    // Late additions are merged only outside any pass, so a component attached during Update can
    // join as early as the LateUpdate pass.
    if (!w.pendingAdds.empty() && w.iterating == 0) {
        for (Component* c : w.pendingAdds)
            w.updatables.insert(std::upper_bound(w.updatables.begin(), w.updatables.end(), c, OrderLess), c);
        w.pendingAdds.clear();
    }
    ++w.iterating;
    for (size_t i = 0; i < w.updatables.size(); ++i) {
        Component* c = w.updatables[i];
        // Checked right before each call, so a component disabled or destroyed earlier in this
        // pass is skipped.
        if (c && c->isActiveAndEnabled() && !c->IsDestroyPending()) call(c);
    }
    --w.iterating;
    // In nested passes only the outermost one removes the nulls; an inner one would shift the
    // entries under the outer loop.
    if (w.iterating == 0 && w.removedDuringIteration) {
        std::erase(w.updatables, nullptr);
        w.removedDuringIteration = false;
    }
}
}  // namespace

// Start has run for every component that reaches these loops, because RunStarts precedes each phase.
void World::RunFixedUpdate() {
    ForEachUpdatable([](Component* c) {
        // A component enabled earlier in this same pass may already be in the list without its
        // Start having run; the flag holds it back until then.
        if (c->started_) c->FixedUpdate();
    });
}
void World::RunUpdate() {
    ForEachUpdatable([](Component* c) {
        if (c->started_) c->Update();
    });
}
void World::RunLateUpdate() {
    ForEachUpdatable([](Component* c) {
        if (c->started_) c->LateUpdate();
    });
}

void World::BroadcastApplicationPause(bool paused) {
    // Unlike the frame phases this does not ask for started_, but it reaches only components that
    // want updates and are active and enabled.
    ForEachUpdatable([paused](Component* c) { c->OnApplicationPause(paused); });
}
void World::BroadcastApplicationQuit() {
    ForEachUpdatable([](Component* c) { c->OnApplicationQuit(); });
}

// Counts components registered for updates, not all components.
size_t World::ComponentCount() { return W().updatables.size() + W().pendingAdds.size(); }

void World::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
    // The active scene is visited before the persistent one, so Find prefers a match in the active
    // scene.
    for (Scene* s : {W().active.get(), W().persistent.get()}) {
        // Index loop: fn may create objects.
        for (size_t i = 0; i < s->objects_.size(); ++i) {
            GameObject* go = s->objects_[i].get();
            if (includeInactive || go->activeInHierarchy()) fn(go);
        }
    }
}

void Destroy(Object* object, float delaySeconds) { World::QueueDestroy(object, delaySeconds); }

void World::QueueDestroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyPending()) return;
    auto& w = W();
    // A delayed object is not marked yet: it keeps updating and can still be found until its time
    // comes. Destroy with a delay of 2 at time 10 falls due at 12.
    if (delaySeconds > 0) {
        w.delayedDestroys.push_back({object->GetInstanceID(), Time::time + delaySeconds});
        return;
    }
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroy: a Transform cannot be destroyed on its own");
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        // Marking the whole tree now hides it from Find and from the update passes for the rest of
        // the frame, though the memory is freed later. Only the root's id is queued, as DestroyNow
        // collects the tree again.
        for (GameObject* g : tree) {
            g->destroyPending_ = true;
            for (auto& c : g->components_) c->destroyPending_ = true;
        }
    } else {
        object->destroyPending_ = true;
    }
    w.destroyQueue.push_back(object->GetInstanceID());
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    World::DestroyNow(object);
}

void World::DestroyNow(Object* object) {
    auto& w = W();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> tree;
        CollectTree(go, tree);
        std::vector<Component*> comps;
        for (GameObject* g : tree) {
            g->destroyPending_ = true;
            for (auto& c : g->components_) {
                c->destroyPending_ = true;
                comps.push_back(c.get());
            }
        }
        // Each stage finishes for the whole tree before the next begins, so every OnDestroy runs
        // after all the OnDisable calls, while the objects and components of the tree still exist.
        for (Component* c : comps) {
            Routines::StopAllOwnedBy(c);
            DisableComponent(c);
        }
        // A component that never had Awake gets no OnDestroy either.
        for (Component* c : comps)
            if (c->awoken_) c->OnDestroy();
        for (Component* c : comps) {
            Routines::StopAllOwnedBy(c);  // OnDestroy may have started one
            Unregister(c);
        }
        // Unlinks the tree from a parent that survives, which would otherwise keep a dangling
        // child pointer.
        if (Transform* p = go->transform_->parent_) std::erase(p->children_, go->transform_);
        go->transform_->parent_ = nullptr;
        Scene* scene = go->scene_;
        std::unordered_set<GameObject*> doomed(tree.begin(), tree.end());
        // Ownership is taken out of the scene first, so the scene's list is already complete and
        // free of nulls when the destructors run.
        std::vector<std::unique_ptr<GameObject>> owned;
        for (auto& o : scene->objects_)
            if (doomed.count(o.get())) owned.push_back(std::move(o));
        std::erase(scene->objects_, nullptr);
        // Children first, so no object outlives the parent it points at.
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
            (*it)->transform_->children_.clear();
            it->reset();
        }
        (void)w;
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || dynamic_cast<Transform*>(c)) return;
    c->destroyPending_ = true;
    Routines::StopAllOwnedBy(c);
    DisableComponent(c);
    if (c->awoken_) c->OnDestroy();
    Routines::StopAllOwnedBy(c);
    Unregister(c);
    GameObject* go = c->gameObject_;
    auto it = std::find_if(go->components_.begin(), go->components_.end(), [&](auto& p) { return p.get() == c; });
    // Frees the component, so c must not be used after this line.
    if (it != go->components_.end()) go->components_.erase(it);
}

void World::ProcessDestroys() {
    auto& w = W();
    // An OnDestroy may queue more destroys, which the next round handles. After 8 rounds the
    // remainder stays queued for the next call.
    for (int round = 0; round < 8; ++round) {
        std::vector<ObjectId> queue = std::move(w.destroyQueue);
        w.destroyQueue.clear();
        for (auto it = w.delayedDestroys.begin(); it != w.delayedDestroys.end();) {
            if (Time::time >= it->second) {
                if (Object* o = Lookup(it->first)) {
                    // Without this, an object already marked would make Destroy return early and
                    // its entry would be lost.
                    o->destroyPending_ = false;  // let Destroy mark the whole tree
                    Destroy(o);
                    // Moves what Destroy has just queued into this round's batch, so a due object
                    // is freed now and not one round later.
                    queue.insert(queue.end(), w.destroyQueue.begin(), w.destroyQueue.end());
                    w.destroyQueue.clear();
                }
                it = w.delayedDestroys.erase(it);
            } else {
                ++it;
            }
        }
        if (queue.empty()) break;
        // An id may be queued twice, or its object freed along with a parent; the lookup then
        // gives null.
        for (ObjectId id : queue)
            if (Object* o = Lookup(id)) DestroyNow(o);
    }
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The whole tree moves from its root, because a child must stay in the same scene as its
    // parent.
    GameObject* root = go->transform()->root()->gameObject();
    if (root->scene() == &World::PersistentScene()) return;
    World::MoveTree(root, &World::PersistentScene());
}

void World::MoveTree(GameObject* root, Scene* to) {
    Scene* from = root->scene_;
    if (from == to) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::unordered_set<GameObject*> moving(tree.begin(), tree.end());
    for (auto& o : from->objects_) {
        if (!moving.count(o.get())) continue;
        o->scene_ = to;
        // Only the owning pointer moves. The object stays at its address, so component, parent and
        // child pointers remain valid, and the tree keeps its relative order.
        to->objects_.push_back(std::move(o));
    }
    std::erase(from->objects_, nullptr);
}

Scene& World::ReplaceActiveScene(const std::string& name) {
    auto& w = W();
    // GetRootGameObjects returns a copy, so destroying roots while looping is fine. Going through
    // DestroyNow gives components their OnDisable and OnDestroy, and the old scene is released
    // only afterwards. Persistent objects are untouched.
    for (GameObject* root : w.active->GetRootGameObjects()) DestroyNow(root);
    w.active = std::make_unique<Scene>(name);
    return *w.active;
}

void World::Clear() {
    auto& w = W();
    for (Scene* s : {w.active.get(), w.persistent.get()})
        for (GameObject* root : s->GetRootGameObjects()) DestroyNow(root);
    // Cleared after the objects are gone, because their callbacks may have queued new entries.
    w.destroyQueue.clear();
    w.delayedDestroys.clear();
    w.pendingStarts.clear();
    w.pendingAdds.clear();
    Routines::StopAll();
    w.active = std::make_unique<Scene>("Untitled");
}

}  // namespace engine
