/*
 * Builds GameObject trees from JSON and writes live trees back to JSON, which is how objects are
 * copied. Builder works in two passes: Build creates the objects and components and queues their
 * fields, then ApplyFields reads the fields, when references between objects can be resolved.
 * Activation comes last, after both passes. InstantiateJson drops the whole tree on any error,
 * while BuildScene keeps what it could build and reports failure. The component registry links a
 * type name in JSON to the functions that add, read and write that component.
 */
#include "engine/core/Template.h"

#include <map>
#include <sstream>

#include "engine/core/JsonMember.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

// ---- component registry -------------------------------------------------------------------------------

namespace {
// Both maps hold indexes into entries, because the vector may move its elements as it grows. For
// the same reason a pointer from Find or FindFor must not be kept across a later Add.
struct RegistryData {
    std::vector<ComponentRegistry::Entry> entries;
    std::unordered_map<std::string, size_t> byName;
    std::unordered_map<std::type_index, size_t> byType;
};
// Allocated once and never freed, so it can still be used while other static objects are being
// destroyed.
RegistryData& RD() {
    static RegistryData* d = new RegistryData;
    return *d;
}
std::map<std::string, std::shared_ptr<const Json>>& TemplateCache() {
    static auto* c = new std::map<std::string, std::shared_ptr<const Json>>;
    return *c;
}
// Root of the tree being written by SerializeTree, null at other times. PathInCloneRoot uses it to
// choose between a path and an id.
thread_local const GameObject* g_cloneRoot = nullptr;
}  // namespace

void ComponentRegistry::Add(Entry e) {
    auto& d = RD();
    if (auto it = d.byName.find(e.name); it != d.byName.end()) {
        // The registration lists may run more than once (start-up and test support); only a second type
        // under a taken name is a mistake.
        if (d.entries[it->second].type != e.type) Log::Error("component type \"{}\" registered twice", e.name);
        return;
    }
    // The size before push_back is the index the new entry is about to get, so both maps must be
    // filled first.
    d.byName[e.name] = d.entries.size();
    d.byType[e.type] = d.entries.size();
    d.entries.push_back(std::move(e));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto& d = RD();
    auto it = d.byName.find(name);
    return it == d.byName.end() ? nullptr : &d.entries[it->second];
}

const ComponentRegistry::Entry* ComponentRegistry::FindFor(const Component& c) {
    auto& d = RD();
    // Looks up the exact type of the object: a component derived from a registered type, but not
    // registered itself, is not found.
    auto it = d.byType.find(std::type_index(typeid(c)));
    return it == d.byType.end() ? nullptr : &d.entries[it->second];
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> n;
    for (auto& e : RD().entries) n.push_back(e.name);
    return n;
}

// Produces the text form of a reference that Builder::Resolve reads back. Inside the tree being
// copied it is a path that starts with the root's name, such as "Car/Body/Wheel", so that the copy
// refers to its own parts.
std::string detail::PathInCloneRoot(const GameObject* go) {
    if (g_cloneRoot && go->transform()->IsChildOf(g_cloneRoot->transform())) {
        std::vector<std::string> parts;
        for (const Transform* t = go->transform(); t; t = t->parent()) {
            parts.push_back(t->gameObject()->name);
            if (t == g_cloneRoot->transform()) break;
        }
        std::string p;
        // The names were collected from the object upwards, so they are joined in reverse.
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) p += (p.empty() ? "" : "/") + *it;
        return p;
    }
    // Outside the copied tree: the copy keeps pointing at the same live object.
    auto id = go->GetInstanceID();
    // Index 12 with generation 3 becomes "#12:3".
    return "#" + std::to_string(id.index) + ":" + std::to_string(id.generation);
}

// ---- building ----------------------------------------------------------------------------------------

namespace {

// Reads [x, y(, z)] or {"x", "y", "z"}; a member of another type is reported and keeps its default 0.
bool ReadVec3(const Json& j, Vector3& v, ReadContext& ctx) {
    if (j.is_array() && j.size() >= 2 && j.size() <= 3) {
        for (auto& e : j)
            if (!e.is_number()) {
                ctx.Error("must be [x, y, z] of numbers");
                return false;
            }
        // Two numbers are enough: [4, 5] gives (4, 5, 0).
        v = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
        return true;
    }
    if (j.is_object()) {
        // The three reads below report into ctx, so a longer error list afterwards means that one
        // of them failed.
        size_t before = ctx.errors.size();
        v = {JsonMember(j, "x", 0.f, ctx), JsonMember(j, "y", 0.f, ctx), JsonMember(j, "z", 0.f, ctx)};
        return ctx.errors.size() == before;
    }
    ctx.Error("must be [x, y, z]");
    return false;
}

// Both names are needed because a template's root may be renamed by the node that uses it. With a
// root "Button" renamed to "Play", the template's own reference "Button/Label" still has to work.
struct Tree {
    GameObject* root = nullptr;
    std::string rootName;  // the name refs use, before "(Clone)"
};

// One component whose fields wait for ApplyFields. The JSON is copied, and the scope is kept with
// it because each nested template resolves its references from its own root.
struct PendingFields {
    Component* component;
    const ComponentRegistry::Entry* entry;
    Json fields;
    std::string where;
    std::vector<Tree> scope;  // trees a ref may name, innermost first
};

// Collects errors instead of stopping at the first, so one run can report several mistakes. Call
// Build for each root, then ApplyFields once, then look at Errors.
class Builder {
public:
    explicit Builder(std::string source) : source_(std::move(source)) {}

    GameObject* Build(const Json& node, Transform* parent, const std::string& where, std::vector<Tree> scope,
                      int depth) {
        // depth grows by one for each template inside a template, not for each level of children.
        // Without the limit a template that contains itself would recurse without end.
        if (depth > 16) {
            Error(where, "templates nest too deeply (a template that contains itself?)");
            return nullptr;
        }
        if (!node.is_object()) {
            Error(where, "an object node must be a JSON object");
            return nullptr;
        }
        GameObject* go = nullptr;
        if (auto t = node.find("template"); t != node.end()) {
            if (!t->is_string()) {
                Error(where, "\"template\" must be a path");
                return nullptr;
            }
            const Json* inner = Templates::Load(t->get<std::string>());
            if (!inner) {
                Error(where, "template \"" + t->get<std::string>() + "\" not found or invalid");
                return nullptr;
            }
            // The inner template is built first, with an empty scope so that it gets its own. The
            // rest of this function then applies the outer node on top: members it names override
            // the template's values, and its components and children are added to those already
            // there.
            go = Build(*inner, parent, where, {}, depth + 1);
            if (!go) return nullptr;
        } else {
            ReadContext ctx;
            go = GameObject::Create(JsonMember<std::string>(node, "name", "GameObject", ctx), parent);
            for (auto& e : ctx.errors) Error(where, e);
        }
        if (scope.empty() || depth == 0 || node.contains("template")) {
            // The root of each (nested) template is where its refs start.
        }
        if (auto n = node.find("name"); n != node.end() && n->is_string()) go->name = n->get<std::string>();
        // Only the root of a template or scene object gets here with an empty scope; children
        // receive their parent's. The name is taken after the line above, so it includes a rename
        // by this node.
        if (scope.empty()) scope.push_back({go, go->name});
        // The path shown in error messages, for example "Car/Body".
        std::string here = where.empty() ? go->name : where + "/" + go->name;

        if (auto a = node.find("active"); a != node.end()) {
            if (a->is_boolean()) go->SetActive(a->get<bool>());
            else Error(here, "\"active\" must be true or false");
        }
        if (auto tg = node.find("tag"); tg != node.end() && tg->is_string()) go->tag = tg->get<std::string>();
        if (auto l = node.find("layer"); l != node.end() && l->is_number_integer()) go->layer = l->get<int>();
        auto* tr = go->transform();
        for (auto [member, target] : {std::pair{"position", &tr->localPosition}, std::pair{"scale", &tr->localScale}}) {
            auto it = node.find(member);
            // A member that is left out keeps its current value, which for a nested template is
            // the one the template set.
            if (it == node.end()) continue;
            ReadContext ctx;
            ctx.Push(member);
            ReadVec3(*it, *target, ctx);
            for (auto& e : ctx.errors) Error(here, e);
        }
        if (auto r = node.find("rotation"); r != node.end()) {
            if (r->is_number()) tr->localRotation = r->get<float>();
            else Error(here, "\"rotation\" must be a number");
        }

        // Any other member is an error, so that a misspelt name is reported rather than ignored.
        // "comment" is accepted but not used.
        static const char* known[] = {"name", "active", "tag", "layer", "position", "rotation",
                                      "scale", "components", "children", "template", "comment"};
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool ok = false;
            for (auto* k : known) ok = ok || it.key() == k;
            if (!ok) Error(here, "unknown member \"" + it.key() + "\"");
        }

        if (auto cs = node.find("components"); cs != node.end()) {
            if (!cs->is_array()) {
                Error(here, "\"components\" must be an array");
            } else {
                for (auto& cj : *cs) AddComponent(go, cj, here, scope);
            }
        }
        if (auto ch = node.find("children"); ch != node.end()) {
            if (!ch->is_array()) {
                Error(here, "\"children\" must be an array");
            } else {
                // A null result needs no handling, since Build has already recorded the error. For
                // InstantiateJson that one error is enough to reject the whole tree.
                for (auto& child : *ch) Build(child, go->transform(), here, scope, depth);
            }
        }
        return go;
    }

    void AddComponent(GameObject* go, const Json& cj, const std::string& here, const std::vector<Tree>& scope) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            Error(here, "a component needs a \"type\"");
            return;
        }
        std::string type = cj["type"].get<std::string>();
        const auto* entry = ComponentRegistry::Find(type);
        if (!entry) {
            Error(here, "unknown component \"" + type + "\"");
            return;
        }
        Component* c = nullptr;
        // The object already has its transform, so an entry of this type only sets values on the
        // existing one.
        if (type == "Transform") c = go->transform();
        else c = entry->add(*go);
        if (auto en = cj.find("enabled"); en != cj.end() && en->is_boolean()) c->SetEnabled(en->get<bool>());
        if (auto f = cj.find("fields"); f != cj.end()) {
            // here and type together give the place for messages, such as "Car/Body:Transform".
            if (!f->is_object()) Error(here, type + ": \"fields\" must be an object");
            else pending_.push_back({c, entry, *f, here + ":" + type, scope});
        }
    }

    // Fields are read once every object of the tree exists, so refs can point anywhere in it.
    void ApplyFields(const std::vector<GameObject*>& sceneRoots) {
        for (auto& p : pending_) {
            ReadContext ctx;
            ctx.source = source_ + ": " + p.where;
            // The lambda refers to p and sceneRoots, so it must not be used after this turn of the
            // loop.
            ctx.resolveRef = [&](const std::string& path) { return Resolve(path, p.scope, sceneRoots); };
            p.entry->read(*p.component, p.fields, ctx);
            for (auto& e : ctx.errors) errors_.push_back(e);
        }
        pending_.clear();
    }

    // Resolves a reference, or returns null when nothing fits. A path is tried first from a scope
    // root whose name matches its first part, then from the scene roots, and last as a path below
    // a scope root that leaves out the root's name. In a tree "Car" with a child "Body", both
    // "Car/Body" and "Body" find the child.
    static GameObject* Resolve(const std::string& path, const std::vector<Tree>& scope,
                               const std::vector<GameObject*>& sceneRoots) {
        if (!path.empty() && path[0] == '#') {
            unsigned idx = 0, gen = 0;
            if (std::sscanf(path.c_str(), "#%u:%u", &idx, &gen) == 2)
                return dynamic_cast<GameObject*>(World::Lookup({idx, gen}));
            return nullptr;
        }
        std::vector<std::string> parts;
        std::stringstream ss(path);
        std::string part;
        while (std::getline(ss, part, '/')) parts.push_back(part);
        if (parts.empty()) return nullptr;
        // Walks down from start, matching one name per level from parts[from] on. With no parts
        // left it returns start itself, which is how the single name "Car" finds the root.
        auto descend = [&](GameObject* start, size_t from) -> GameObject* {
            Transform* t = start->transform();
            for (size_t i = from; i < parts.size() && t; ++i) {
                Transform* next = nullptr;
                // Among children of the same name, the first one is taken.
                for (Transform* c : t->children())
                    if (c->gameObject()->name == parts[i]) {
                        next = c;
                        break;
                    }
                t = next;
            }
            return t ? t->gameObject() : nullptr;
        };
        for (auto& tree : scope) {
            if (parts[0] == tree.rootName || parts[0] == tree.root->name)
                if (auto* go = descend(tree.root, 1)) return go;
        }
        for (GameObject* r : sceneRoots)
            if (parts[0] == r->name)
                if (auto* go = descend(r, 1)) return go;
        for (auto& tree : scope)
            if (auto* go = descend(tree.root, 0)) return go;
        return nullptr;
    }

    void Error(const std::string& where, const std::string& what) {
        errors_.push_back(source_ + ": " + (where.empty() ? "" : where + ": ") + what);
    }
    std::vector<std::string>& Errors() { return errors_; }

private:
    std::string source_;
    std::vector<PendingFields> pending_;
    std::vector<std::string> errors_;
};

std::string JoinErrors(const std::vector<std::string>& errors) {
    std::string s;
    for (auto& e : errors) s += (s.empty() ? "" : "\n") + e;
    return s;
}

}  // namespace

// The pointer belongs to the cache and stays valid until ClearCache, even when further templates
// are loaded; Build relies on this while it walks one template and loads another. A failed load is
// not remembered, so the next call tries again.
const Json* Templates::Load(const std::string& path) {
    auto& cache = TemplateCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    auto j = Resources::LoadJson(path);
    if (!j) return nullptr;
    return (cache[path] = std::move(j)).get();
}

// Returns the finished tree, or null after logging all errors together. error is written only on
// failure.
GameObject* Templates::InstantiateJson(const Json& node, const std::string& source, Transform* parent,
                                       std::string* error, bool cloneName) {
    Builder b(source);
    World::BeginConstruction();
    GameObject* root = b.Build(node, parent, "", {}, 0);
    // No scene roots are passed, so a reference by path can only reach objects of the template
    // itself; an id can reach any live object that Lookup finds.
    if (root) b.ApplyFields({});
    World::EndConstruction();
    if (!root || !b.Errors().empty()) {
        std::string all = JoinErrors(b.Errors());
        Log::Error("template {} not instantiated:\n{}", source, all);
        if (error) *error = all;
        // The tree has not been activated yet at this point, so a faulty one is removed without
        // having gone through World::Activate.
        if (root) DestroyImmediate(root);
        return nullptr;
    }
    // Added after the fields are read, so references were matched against the plain name.
    if (cloneName) root->name += "(Clone)";
    // A root that is inactive, or sits under an inactive parent, is left unactivated here.
    if (root->activeInHierarchy()) World::Activate(root);
    return root;
}

GameObject* Templates::Instantiate(const std::string& path, Transform* parent, std::string* error) {
    const Json* j = Load(path);
    if (!j) {
        if (error) *error = "template \"" + path + "\" not found";
        return nullptr;
    }
    return InstantiateJson(*j, path, parent, error, true);
}

// Unlike InstantiateJson it does not throw away a faulty result: the objects that could be built
// are activated and only the return value tells of the errors.
bool Templates::BuildScene(const Json& sceneJson, const std::string& source, std::string* error) {
    Builder b(source);
    std::vector<GameObject*> roots;
    // contains() must come before the [] lookups, because reading a missing key of a const Json is
    // undefined.
    if (!sceneJson.is_object() || !sceneJson.contains("objects") || !sceneJson["objects"].is_array()) {
        b.Error("", "a scene needs an \"objects\" array");
    } else {
        World::BeginConstruction();
        for (auto& node : sceneJson["objects"])
            if (auto* go = b.Build(node, nullptr, "", {}, 0)) roots.push_back(go);
        // Runs after all roots are built, so that an object may refer to one that comes later in
        // the file.
        b.ApplyFields(roots);
        World::EndConstruction();
    }
    if (!b.Errors().empty()) {
        std::string all = JoinErrors(b.Errors());
        Log::Error("scene {} has errors:\n{}", source, all);
        if (error) *error = all;
    }
    // Inactive roots are left out but stay in the scene. The others are handed over in one call,
    // once all fields have been read.
    std::vector<GameObject*> active;
    for (auto* r : roots)
        if (r->activeInHierarchy()) active.push_back(r);
    World::ActivateAll(active);
    return b.Errors().empty();
}

// Does a real build with real objects, then destroys them without activating them. An empty list
// means that no errors were found.
std::vector<std::string> Templates::CheckJson(const Json& json, const std::string& source, bool isScene) {
    Builder b(source);
    std::vector<GameObject*> roots;
    World::BeginConstruction();
    if (isScene) {
        if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
            b.Error("", "a scene needs an \"objects\" array");
        else
            for (auto& node : json["objects"])
                if (auto* go = b.Build(node, nullptr, "", {}, 0)) roots.push_back(go);
    } else if (auto* go = b.Build(json, nullptr, "", {}, 0)) {
        roots.push_back(go);
    }
    b.ApplyFields(roots);
    World::EndConstruction();
    for (auto* r : roots) DestroyImmediate(r);
    return b.Errors();
}

std::vector<std::string> Templates::Check(const std::string& path) {
    const Json* j = Load(path);
    if (!j) return {path + ": not found or not valid JSON"};
    return CheckJson(*j, path, false);
}

// Pointers returned by Load are invalid afterwards, so this must not run while a template is being
// built.
void Templates::ClearCache() { TemplateCache().clear(); }

// ---- cloning -------------------------------------------------------------------------------------------

namespace {
// The counterpart of Builder::Build: it writes the members that Build reads and goes down through
// the children. Active state, tag and layer are left out when they have their usual values.
Json WriteNode(GameObject* go) {
    Json n = Json::object();
    n["name"] = go->name;
    if (!go->activeSelf()) n["active"] = false;
    if (go->tag != "Untagged") n["tag"] = go->tag;
    if (go->layer != 0) n["layer"] = go->layer;
    auto* t = go->transform();
    n["position"] = {t->localPosition.x, t->localPosition.y, t->localPosition.z};
    n["rotation"] = t->localRotation;
    n["scale"] = {t->localScale.x, t->localScale.y, t->localScale.z};
    Json comps = Json::array();
    for (auto& c : go->Components()) {
        // The transform is skipped because position, rotation and scale above already carry its
        // state. Parts about to be destroyed are not copied.
        if (c.get() == t || c->IsDestroyPending()) continue;
        const auto* entry = ComponentRegistry::FindFor(*c);
        // Without an entry there is no function to write the fields, so the copy goes on without
        // this component.
        if (!entry) {
            Log::Warning("copy of \"{}\": a component of an unregistered type is left out", go->name);
            continue;
        }
        Json cj = Json::object();
        cj["type"] = entry->name;
        if (!c->enabled()) cj["enabled"] = false;
        Json fields = Json::object();
        entry->write(*c, fields);
        cj["fields"] = std::move(fields);
        comps.push_back(std::move(cj));
    }
    n["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* child : t->children())
        if (!child->gameObject()->IsDestroyPending()) children.push_back(WriteNode(child->gameObject()));
    n["children"] = std::move(children);
    return n;
}
}  // namespace

Json SerializeTree(GameObject* root) {
    // Saved and put back, so that a call made while another tree is being written does not lose
    // the outer root.
    const GameObject* previous = g_cloneRoot;
    g_cloneRoot = root;
    Json j = WriteNode(root);
    g_cloneRoot = previous;
    return j;
}

// Copies by writing the original to JSON and building that, so a copy has the registered
// components and the fields their write functions store. Copying "Car" gives "Car(Clone)", and an
// error while building gives null.
GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    return Templates::InstantiateJson(SerializeTree(original), "copy of " + original->name, parent, nullptr, true);
}

}  // namespace engine
