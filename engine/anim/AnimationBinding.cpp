/*
 * Connects animation tracks to the live values they drive. FieldBinding::Resolve turns a track's
 * path, component type and field name into one of four kinds of target: an object's active flag, a
 * component's enabled flag, a field in memory, or a computed field reached through the component's
 * own read and write functions. BoundClip resolves every track of a clip once, then Sample
 * evaluates the tracks at a time and writes them through those bindings. Tracks that fail to
 * resolve are reported and skipped while the others go on playing.
 */
#include "engine/anim/AnimationBinding.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An unknown letter gives -2 rather than -1, because -1 is the value Resolve uses for a field
// without a channel.
int ChannelIndex(std::string_view c) {
    if (c == "x" || c == "r") return 0;
    if (c == "y" || c == "g") return 1;
    if (c == "z" || c == "b") return 2;
    if (c == "a" || c == "w") return 3;
    return -2;
}

// Hands back the registry entry as well as the component. For "Transform" the entry stays null,
// which later code must allow for. Other types must match the entry exactly, and components about
// to be destroyed are passed over.
Component* FindComponent(GameObject* go, const std::string& type, const ComponentRegistry::Entry*& entry) {
    entry = nullptr;
    if (type == "Transform") return go->transform();
    entry = ComponentRegistry::Find(type);
    if (!entry) return nullptr;
    for (auto& c : go->Components())
        if (!c->IsDestroyPending() && ComponentRegistry::FindFor(*c) == entry) return c.get();
    return nullptr;
}

template <class T>
bool Is(std::type_index t) {
    return t == std::type_index(typeid(T));
}

}  // namespace

// Works from the outside in: object, channel, then component and field. "color.a" splits into base
// "color" and channel "a", index 3. Each failure returns an empty binding, so a half-filled one
// never gets out, and the reason goes to error if the caller gave one.
FieldBinding FieldBinding::Resolve(GameObject* root, const TrackTarget& target, std::string* error) {
    FieldBinding b;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return FieldBinding{};
    };
    if (!root) return fail("no animated object");
    GameObject* go = root;
    if (!target.path.empty()) {
        Transform* t = root->transform()->Find(target.path);
        if (!t) return fail("no child \"" + target.path + "\"");
        go = t->gameObject();
    }
    std::string_view field = target.field;
    std::string_view base = field, channel;
    // Splits at the first dot only, so "a.b.c" leaves "b.c" as the channel, which is refused.
    if (auto dot = field.find('.'); dot != std::string_view::npos) {
        base = field.substr(0, dot);
        channel = field.substr(dot + 1);
    }
    if (!channel.empty()) {
        b.channel_ = ChannelIndex(channel);
        if (b.channel_ < 0) return fail("unknown channel \"" + std::string(channel) + "\" in \"" + target.field + "\"");
    }
    b.fieldName_ = std::string(base);

    if (target.type == "GameObject") {
        if (base != "active" || !channel.empty()) return fail("a GameObject track animates \"active\" only");
        b.kind_ = Kind::Active;
        b.object_ = go;
        return b;
    }
    Component* c = FindComponent(go, target.type, b.entry_);
    if (!c) {
        if (target.type != "Transform" && !ComponentRegistry::Find(target.type))
            return fail("unknown component type \"" + target.type + "\"");
        return fail("no " + target.type + " on \"" + go->name + "\"");
    }
    b.object_ = go;
    b.component_ = c;
    if (b.entry_ && b.entry_->findField) {
        FieldFinder found = b.entry_->findField(*c, base);
        // A computed value isn't stored in the component, so its address is not kept; reads and
        // writes go by field name instead.
        if (found.address && !found.isMember) {
            b.kind_ = Kind::Computed;
            b.type_ = found.type;
            bool scalar = Is<float>(b.type_) || Is<double>(b.type_) || Is<int>(b.type_) || Is<bool>(b.type_) ||
                          Is<std::string>(b.type_);
            if (!scalar || b.channel_ >= 0)
                return fail("\"" + target.field + "\" is computed by its component; only whole numbers, flags and "
                            "strings of that kind can be animated");
            return b;
        }
        b.address_ = found.address;
        b.type_ = found.type;
    }
    if (!b.address_) {
        // Transform members are not serialised fields, and registered transforms (RectTransform) inherit them.
        if (auto* t = dynamic_cast<Transform*>(c)) {
            auto bind = [&](void* address, std::type_index type) {
                b.address_ = address;
                b.type_ = type;
            };
            // Rotation is bound as a single float. "localEulerAngles.z" arrives with channel 2 and
            // is reset to -1, or the check below would refuse a channel on a plain number; ".x"
            // and ".y" are refused there.
            if (base == "localPosition") bind(&t->localPosition, typeid(Vector3));
            else if (base == "localScale") bind(&t->localScale, typeid(Vector3));
            else if (base == "localRotation" || base == "localEulerAngles") bind(&t->localRotation, typeid(float));
            // The engine's rotation is about z only; an authored "localEulerAngles.z" means the same.
            if (base == "localEulerAngles" && b.channel_ == 2) b.channel_ = -1;
        }
    }
    if (b.address_) {
        b.kind_ = Kind::Field;
        // SetFloat and GetFloat index from the first component without checking, so the channel
        // must be settled here. "w" gives index 3, which fits a Color but would land beyond a
        // Vector3.
        bool vector = Is<Vector2>(b.type_) || Is<Vector3>(b.type_) || Is<Color>(b.type_);
        if (vector && b.channel_ < 0) return fail("\"" + target.field + "\" needs a channel (\".x\", \".a\")");
        if (!vector && b.channel_ >= 0) return fail("\"" + std::string(base) + "\" has no channels");
        if ((Is<Vector2>(b.type_) && b.channel_ > 1) || (Is<Vector3>(b.type_) && b.channel_ > 2))
            return fail("\"" + target.field + "\" is not a channel of its field");
        return b;
    }
    // Reached only when the component has no field of its own called "enabled", so such a field
    // takes precedence.
    if (base == "enabled" && channel.empty()) {
        b.kind_ = Kind::Enabled;
        return b;
    }
    return fail("no field \"" + std::string(base) + "\" on " + target.type);
}

// address_ points into the component, so the reads and writes below ask this first and use the
// address only while the component reference holds.
bool FieldBinding::IsValid() const {
    switch (kind_) {
        case Kind::None: return false;
        case Kind::Active: return static_cast<bool>(object_);
        case Kind::Field:
        case Kind::Computed:
        case Kind::Enabled: return static_cast<bool>(component_);
    }
    return false;
}

namespace {
// Wraps the value in a JSON object with one field and lets the component read it, so the component
// applies the value by its own rules. False means that the read reported an error.
bool ReadComputed(const ComponentRegistry::Entry* entry, Component& c, const std::string& name, Json value) {
    Json fields = Json::object();
    fields[name] = std::move(value);
    ReadContext ctx;
    entry->read(c, fields, ctx);
    return ctx.Ok();
}
}  // namespace

bool FieldBinding::AcceptsFloat() const {
    if (kind_ == Kind::Active || kind_ == Kind::Enabled) return true;
    if (kind_ == Kind::Computed) return !Is<std::string>(type_);
    if (kind_ != Kind::Field) return false;
    return Is<float>(type_) || Is<double>(type_) || Is<int>(type_) || Is<bool>(type_) || Is<Vector2>(type_) ||
           Is<Vector3>(type_) || Is<Color>(type_);
}

// A string can go to a whole field only. entry_ is required because types other than std::string
// are set through the entry's read function; a plain Transform has none.
bool FieldBinding::AcceptsString() const {
    if (kind_ == Kind::Computed) return Is<std::string>(type_);
    return kind_ == Kind::Field && channel_ < 0 && entry_ != nullptr;
}

bool FieldBinding::SetFloat(float v) const {
    if (!IsValid()) return false;
    switch (kind_) {
        case Kind::Active:
            // Sampling may repeat the same value on many frames, so SetActive is called only on a
            // change. The threshold is strict: 0.5 counts as off, 0.51 as on.
            if (object_->activeSelf() != (v > 0.5f)) object_->SetActive(v > 0.5f);
            return true;
        case Kind::Enabled:
            if (component_->enabled() != (v > 0.5f)) component_->SetEnabled(v > 0.5f);
            return true;
        case Kind::None: return false;
        case Kind::Computed:
            // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3.
            if (Is<int>(type_)) return ReadComputed(entry_, *component_.Get(), fieldName_, std::lround(v));
            if (Is<bool>(type_)) return ReadComputed(entry_, *component_.Get(), fieldName_, v > 0.5f);
            if (Is<std::string>(type_)) return false;
            return ReadComputed(entry_, *component_.Get(), fieldName_, v);
        case Kind::Field: break;
    }
    // The vector cases below treat the members as consecutive floats in declaration order, so
    // channel 1 of a Vector3 is y and channel 3 of a Color is a. Reordering those members would
    // break this and GetFloat.
    if (Is<float>(type_)) *static_cast<float*>(address_) = v;
    else if (Is<double>(type_)) *static_cast<double*>(address_) = v;
    else if (Is<int>(type_)) *static_cast<int*>(address_) = static_cast<int>(std::lround(v));
    else if (Is<bool>(type_)) *static_cast<bool*>(address_) = v > 0.5f;
    else if (Is<Vector2>(type_)) (&static_cast<Vector2*>(address_)->x)[channel_] = v;
    else if (Is<Vector3>(type_)) (&static_cast<Vector3*>(address_)->x)[channel_] = v;
    else if (Is<Color>(type_)) (&static_cast<Color*>(address_)->r)[channel_] = v;
    else return false;
    return true;
}

float FieldBinding::GetFloat() const {
    if (!IsValid()) return 0.f;
    if (kind_ == Kind::Active) return object_->activeSelf() ? 1.f : 0.f;
    if (kind_ == Kind::Enabled) return component_->enabled() ? 1.f : 0.f;
    // Serialises the whole component to get one value, which costs far more than the direct reads
    // below. A missing or non-numeric value reads as 0.
    if (kind_ == Kind::Computed) {
        Json all;
        entry_->write(*component_.Get(), all);
        auto it = all.find(fieldName_);
        if (it == all.end()) return 0.f;
        if (it->is_boolean()) return it->get<bool>() ? 1.f : 0.f;
        return it->is_number() ? it->get<float>() : 0.f;
    }
    if (Is<float>(type_)) return *static_cast<float*>(address_);
    if (Is<double>(type_)) return static_cast<float>(*static_cast<double*>(address_));
    if (Is<int>(type_)) return static_cast<float>(*static_cast<int*>(address_));
    if (Is<bool>(type_)) return *static_cast<bool*>(address_) ? 1.f : 0.f;
    if (Is<Vector2>(type_)) return (&static_cast<Vector2*>(address_)->x)[channel_];
    if (Is<Vector3>(type_)) return (&static_cast<Vector3*>(address_)->x)[channel_];
    if (Is<Color>(type_)) return (&static_cast<Color*>(address_)->r)[channel_];
    return 0.f;
}

bool FieldBinding::SetString(const std::string& value) const {
    if (IsValid() && kind_ == Kind::Computed && Is<std::string>(type_))
        return ReadComputed(entry_, *component_.Get(), fieldName_, value);
    if (!IsValid() || kind_ != Kind::Field || channel_ >= 0) return false;
    if (Is<std::string>(type_)) {
        *static_cast<std::string*>(address_) = value;
        return true;
    }
    if (!entry_) return false;
    // Other field types (a sprite handle) read themselves from their JSON form, a path.
    Json fields = Json::object();
    // Only this field is in the object, unlike a full load of the component.
    fields[fieldName_] = value;
    ReadContext ctx;
    entry_->read(*component_.Get(), fields, ctx);
    return ctx.Ok();
}

// ---- bound clips -------------------------------------------------------------------------------------

BoundClip::BoundClip(std::shared_ptr<const AnimationClip> clip, GameObject* root) : clip_(std::move(clip)) {
    if (!clip_) return;
    auto report = [&](const TrackTarget& t, const std::string& why) {
        // The key holds clip, object and track, so binding the same clip again doesn't repeat the
        // message.
        Log::ErrorOnce("clipbind:" + clip_->name + ":" + (root ? root->name : "") + ":" + t.path + ":" + t.type +
                           ":" + t.field,
                       "animation \"" + clip_->name + "\" on \"" + (root ? root->name : "?") + "\": track " +
                           t.type + " \"" + t.path + "\" " + t.field + ": " + why);
    };
    for (auto& track : clip_->tracks) {
        std::string why;
        auto b = FieldBinding::Resolve(root, track.target, &why);
        if (b.IsValid() && !b.AcceptsFloat()) {
            why = "the field can't take a number";
            b = FieldBinding{};
        }
        if (!b.IsValid()) report(track.target, why);
        // Failed bindings are stored too: Sample pairs floats_[i] with tracks[i], and leaving one
        // out would shift every later track onto the wrong target.
        floats_.push_back(std::move(b));
    }
    for (auto& track : clip_->spriteTracks) {
        std::string why;
        auto b = FieldBinding::Resolve(root, track.target, &why);
        if (b.IsValid() && !b.AcceptsString()) {
            why = "the field can't take a sprite";
            b = FieldBinding{};
        }
        if (!b.IsValid()) report(track.target, why);
        sprites_.push_back(std::move(b));
    }
    // No usable key index is -2, so the first sample always writes its sprite.
    spriteKeys_.assign(sprites_.size(), -2);
}

void BoundClip::Sample(float time) {
    if (!clip_) return;
    for (size_t i = 0; i < floats_.size(); ++i)
        if (floats_[i].IsValid()) floats_[i].SetFloat(clip_->tracks[i].curve.Evaluate(time));
    for (size_t i = 0; i < sprites_.size(); ++i) {
        const auto& track = clip_->spriteTracks[i];
        int k = track.KeyAt(time);
        // A sprite is written only when the key changes, which avoids reading it from its path on
        // each frame. A sprite set by other code therefore stays until the track reaches a
        // different key.
        if (k < 0 || k == spriteKeys_[i] || !sprites_[i].IsValid()) continue;
        // The key is remembered only after a successful write, so a failed one is tried again on
        // the next sample.
        if (sprites_[i].SetString(track.keys[static_cast<size_t>(k)].value)) spriteKeys_[i] = k;
    }
}

}  // namespace engine
