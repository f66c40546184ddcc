#pragma once
// Binding animation tracks to live objects: a track's path, component type and field name are looked up
// once (through the component registry and the component's Fields), then written directly each frame.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace engine {

// One resolved field of one component (or a transform member, an enabled flag, an object's active flag).
class FieldBinding {
public:
    FieldBinding() = default;
    // Resolves target under root; on failure the binding is invalid and error says why.
    static FieldBinding Resolve(GameObject* root, const TrackTarget& target, std::string* error = nullptr);

    // False when resolution failed or the object has gone since.
    bool IsValid() const;
    // Writes a float to a float, int, bool, vector or colour channel field; false when it can't.
    bool SetFloat(float value) const;
    // Writes a string field, or any field whose JSON form is a string (sprite references).
    bool SetString(const std::string& value) const;
    // Reads the bound value as a float (tests, blending); 0 when it can't.
    float GetFloat() const;
    bool AcceptsFloat() const;
    bool AcceptsString() const;

private:
    // Field: a member written in place. Computed: a value Fields makes on the fly (a property), set by
    // reading it as JSON. Enabled / Active: the component's or object's flag.
    enum class Kind { None, Field, Computed, Enabled, Active };
    Kind kind_ = Kind::None;
    Ref<GameObject> object_;
    Ref<Component> component_;
    void* address_ = nullptr;
    std::type_index type_ = typeid(void);
    int channel_ = -1;  // x/r 0, y/g 1, z/b 2, a 3; -1 for the whole field
    const ComponentRegistry::Entry* entry_ = nullptr;
    std::string fieldName_;
};

// A clip bound to one animated object: every track resolved once, sampled many times.
class BoundClip {
public:
    BoundClip() = default;
    BoundClip(std::shared_ptr<const AnimationClip> clip, GameObject* root);

    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    // Writes every track's value at clip time `time`.
    void Sample(float time);

private:
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<FieldBinding> floats_;
    std::vector<FieldBinding> sprites_;
    std::vector<int> spriteKeys_;  // key last written per sprite track, so unchanged frames write nothing
};

}  // namespace engine
