#pragma once
// Templates and scene files: JSON object trees instantiated into the scene graph.
//
//   {"name": "PopupSettings", "active": true, "tag": "Untagged", "layer": 0,
//    "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//    "components": [{"type": "Button", "enabled": true, "fields": {"target": {"ref": "PopupSettings/Close"}}}],
//    "children": [ ... ],
//    "template": "Prefabs/Other"}   // optional: this node is an instance of another template
//
// Components register their type name once, in their subsystem's registration list
// (ComponentRegistry::Register<T>("Name")); their serialised fields are the ones their Fields(v) declares. A field that refers to another object of the same tree names it by path
// from the tree's root: {"ref": "Root/Child"}. Unknown components, fields and broken references are
// errors naming the file and the path.

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine {

// Ref fields: {"ref": "Root/Child/Path"} resolved within the tree being instantiated.
template <class T>
struct JsonCodec<Ref<T>> {
    static void Write(Json& out, const Ref<T>& ref);
    static bool Read(const Json& in, Ref<T>& ref, ReadContext& ctx) {
        if (in.is_null()) {
            ref = nullptr;
            return true;
        }
        if (!in.is_object() || !in.contains("ref") || !in["ref"].is_string()) {
            ctx.Error("expected {\"ref\": \"path\"}");
            return false;
        }
        std::string path = in["ref"].get<std::string>();
        GameObject* go = ctx.resolveRef ? ctx.resolveRef(path) : nullptr;
        if (!go) {
            ctx.Error("broken reference \"" + path + "\"");
            return false;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            ref = go;
        } else {
            T* c = go->GetComponent<T>();
            if (!c) {
                ctx.Error("reference \"" + path + "\" has no component of the field's type");
                return false;
            }
            ref = c;
        }
        return true;
    }
};

namespace detail {
// Set while a tree is being written for cloning: references inside it are written as paths.
std::string PathInCloneRoot(const GameObject* go);
}

template <class T>
void JsonCodec<Ref<T>>::Write(Json& out, const Ref<T>& ref) {
    T* p = ref.Get();
    if (!p) {
        out = nullptr;
        return;
    }
    const GameObject* go;
    if constexpr (std::is_same_v<T, GameObject>) go = p;
    else go = p->gameObject();
    out = Json::object();
    out["ref"] = detail::PathInCloneRoot(go);
}

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<Component*(GameObject&)> add;
        std::function<bool(Component&, const Json&, ReadContext&)> read;
        std::function<void(Component&, Json&)> write;
        std::function<std::vector<std::string>()> fieldNames;
        // Where the named serialised field of c lives and its C++ type; address is null when absent.
        std::function<FieldFinder(Component& c, std::string_view field)> findField;
    };

    template <class T>
    static void Register(const std::string& name) {
        Entry e;
        e.name = name;
        e.type = typeid(T);
        e.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        if constexpr (HasFields<T>) {
            e.read = [](Component& c, const Json& j, ReadContext& ctx) {
                size_t before = ctx.errors.size();
                FieldLister lister;
                static_cast<T&>(c).Fields(lister);
                for (auto it = j.begin(); it != j.end(); ++it) {
                    bool known = false;
                    for (auto& f : lister.entries) known = known || f.name == it.key();
                    if (!known) ctx.Error("unknown field \"" + it.key() + "\"");
                }
                JsonReader r(j, ctx);
                static_cast<T&>(c).Fields(r);
                return ctx.errors.size() == before;
            };
            e.write = [](Component& c, Json& j) {
                JsonWriter w(j);
                static_cast<T&>(c).Fields(w);
            };
            e.findField = [](Component& c, std::string_view field) {
                FieldFinder finder(field);
                T& object = static_cast<T&>(c);
                object.Fields(finder);
                auto* begin = reinterpret_cast<const char*>(&object);
                auto* at = static_cast<const char*>(finder.address);
                finder.isMember = at && std::less_equal<const char*>()(begin, at) &&
                                  std::less<const char*>()(at, begin + sizeof(T));
                return finder;
            };
            e.fieldNames = [] {
                T probe;
                FieldLister lister;
                probe.Fields(lister);
                std::vector<std::string> names;
                for (auto& f : lister.entries) names.push_back(f.name);
                return names;
            };
        } else {
            e.read = [](Component&, const Json& j, ReadContext& ctx) {
                for (auto it = j.begin(); it != j.end(); ++it) ctx.Error("unknown field \"" + it.key() + "\"");
                return j.empty();
            };
            e.write = [](Component&, Json& j) { j = Json::object(); };
            e.fieldNames = [] { return std::vector<std::string>{}; };
            e.findField = [](Component&, std::string_view field) { return FieldFinder(field); };
        }
        Add(std::move(e));
    }

    static const Entry* Find(const std::string& name);
    static const Entry* FindFor(const Component& c);
    static std::vector<std::string> Names();

private:
    static void Add(Entry e);
};

class Templates {
public:
    // The parsed template at a game path ("Prefabs/Popups/PopupSettings"), cached; nullptr when missing.
    static const Json* Load(const std::string& path);

    // Builds the tree, runs Awake/OnEnable on its active parts and returns the root, named "Name(Clone)".
    // Returns nullptr (and logs the errors) when the template is missing or broken.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr,
                                   std::string* error = nullptr);
    static GameObject* InstantiateJson(const Json& node, const std::string& source, Transform* parent = nullptr,
                                       std::string* error = nullptr, bool cloneName = true);

    // Builds the roots of a scene file's "objects" array into the active scene (no clone names) and
    // activates them together.
    static bool BuildScene(const Json& sceneJson, const std::string& source, std::string* error = nullptr);

    // Instantiates a template in isolation and destroys it again; returns the problems found.
    static std::vector<std::string> Check(const std::string& path);
    static std::vector<std::string> CheckJson(const Json& json, const std::string& source, bool isScene);

    static void ClearCache();
};

// Copies a live object tree (its registered components and their fields), as the engine's Instantiate.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
// Writes a live tree as template JSON.
Json SerializeTree(GameObject* root);

}  // namespace engine
