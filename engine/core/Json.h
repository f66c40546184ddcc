#pragma once
// The Fields visitor and JSON. Every data type that is read, written or edited declares its fields once:
//
//   template <class V> void Fields(V& v) { v("coins", coins, engine::Online); v("stars", stars); }
//
// That one declaration drives JSON reading and writing, the online copy (fields marked Online), template
// instantiation and editor forms. Member order is kept (ordered_json); on reading, unknown members are
// ignored and missing members keep their defaults; enums are numbers, enum-keyed maps use member names.
// Polymorphic values (std::shared_ptr<Base>) go through a closed registry of type names.

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects a document may have. Deeper text is refused before it is
// parsed, and writers check their trees against it, because code that walks a tree recursively would
// otherwise run out of stack on a hostile file.
inline constexpr int kMaxJsonDepth = 256;

// Field flags.
inline constexpr unsigned Online = 1u;      // part of the online copy of a save record
inline constexpr unsigned NoEditor = 2u;    // hidden from editor forms

class GameObject;

// State of one read: errors with the path where they happened, and template reference resolution.
class ReadContext {
public:
    std::string source;  // file or origin, for messages
    std::vector<std::string> errors;
    std::function<GameObject*(const std::string& path)> resolveRef;  // set while instantiating templates

    void Error(const std::string& what) {
        errors.push_back((source.empty() ? "" : source + ": ") + (path_.empty() ? "" : CurrentPath() + ": ") +
                         what);
    }
    bool Ok() const { return errors.empty(); }
    std::string FirstError() const { return errors.empty() ? std::string() : errors.front(); }
    std::string AllErrors() const {
        std::string s;
        for (auto& e : errors) s += (s.empty() ? "" : "; ") + e;
        return s;
    }
    void Push(std::string segment) { path_.push_back(std::move(segment)); }
    // "[i]": built out of line, where GCC's restrict check does not misread the concatenation.
    void PushIndex(size_t index);
    void Pop() { path_.pop_back(); }
    std::string CurrentPath() const {
        std::string p;
        for (auto& s : path_) {
            if (!p.empty() && s[0] != '[') p += '.';
            p += s;
        }
        return p;
    }

private:
    std::vector<std::string> path_;
};

// Specialise for types with their own JSON shape:
//   template <> struct engine::JsonCodec<X> { static void Write(Json&, const X&); static bool Read(const Json&, X&, ReadContext&); };
template <class T, class = void>
struct JsonCodec;

template <class T>
concept HasJsonCodec = requires(Json& j, const Json& cj, T& v, const T& cv, ReadContext& c) {
    JsonCodec<T>::Write(j, cv);
    { JsonCodec<T>::Read(cj, v, c) } -> std::convertible_to<bool>;
};

class JsonWriter;
class JsonReader;

template <class T>
concept HasFields = requires(T& t, JsonWriter& w) { t.Fields(w); };

template <class T>
void WriteJson(Json& out, const T& value);
template <class T>
bool ReadJson(const Json& in, T& value, ReadContext& ctx);

// Writes the visited fields as members of a JSON object, in declaration order.
class JsonWriter {
public:
    explicit JsonWriter(Json& out, unsigned requireFlags = 0) : out_(out), require_(requireFlags) {
        if (!out_.is_object()) out_ = Json::object();
    }
    template <class T>
    void operator()(const char* name, T& value, unsigned flags = 0) {
        if ((flags & require_) != require_) return;
        WriteJson(out_[name], value);
    }
    static constexpr bool IsReading = false;
    static constexpr bool IsWriting = true;

private:
    Json& out_;
    unsigned require_;
};

// Reads the visited fields from a JSON object; missing members keep their values.
class JsonReader {
public:
    JsonReader(const Json& in, ReadContext& ctx, unsigned requireFlags = 0)
        : in_(in), ctx_(ctx), require_(requireFlags) {}
    template <class T>
    void operator()(const char* name, T& value, unsigned flags = 0) {
        if ((flags & require_) != require_) return;
        auto it = in_.find(name);
        if (it == in_.end()) return;
        ctx_.Push(name);
        ReadJson(*it, value, ctx_);
        ctx_.Pop();
    }
    ReadContext& Context() { return ctx_; }
    static constexpr bool IsReading = true;
    static constexpr bool IsWriting = false;

private:
    const Json& in_;
    ReadContext& ctx_;
    unsigned require_;
};

// Lists the visited fields' names and flags (editor forms, online-copy checks).
class FieldLister {
public:
    struct Entry {
        std::string name;
        unsigned flags;
    };
    template <class T>
    void operator()(const char* name, T&, unsigned flags = 0) {
        entries.push_back({name, flags});
    }
    std::vector<Entry> entries;
    static constexpr bool IsReading = false;
    static constexpr bool IsWriting = false;
};

// Finds one visited field by name and records where it lives, so code that knows a field only by its
// name (animation tracks) can write it directly afterwards.
class FieldFinder {
public:
    explicit FieldFinder(std::string_view name) : name_(name) {}
    template <class T>
    void operator()(const char* name, T& value, unsigned = 0) {
        if (!address && name_ == name) {
            address = &value;
            type = std::type_index(typeid(T));
        }
    }
    void* address = nullptr;
    std::type_index type = typeid(void);
    // False when Fields passed something other than a member of the object (a computed value): the
    // address is then not worth keeping, and the field can only be set by reading it.
    bool isMember = true;
    static constexpr bool IsReading = false;
    static constexpr bool IsWriting = false;

private:
    std::string_view name_;
};

// ---- polymorphic registry -------------------------------------------------------------------------------

// A closed set of concrete types under one base, by name. Text from a file or a server can only pick a
// registered name; anything else is refused.
template <class Base>
class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::shared_ptr<Base>()> create;
        std::function<void(const Base&, Json&)> write;
        std::function<bool(Base&, const Json&, ReadContext&)> read;
    };

    static TypeRegistry& Instance() {
        static TypeRegistry registry;
        return registry;
    }

    // The member that carries the type name ("$type" unless a base chooses another).
    std::string typeKey = "$type";

    // Called from the owning subsystem's registration list; registering the same pair again is a no-op.
    template <class Derived>
    void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Base, Derived>);
        if (auto it = byName_.find(name); it != byName_.end()) {
            auto known = byType_.find(std::type_index(typeid(Derived)));
            if (known != byType_.end() && known->second == it->second) return;
        }
        Entry e;
        e.name = name;
        e.create = [] { return std::static_pointer_cast<Base>(std::make_shared<Derived>()); };
        e.write = [](const Base& b, Json& j) {
            JsonWriter w(j);
            const_cast<Derived&>(static_cast<const Derived&>(b)).Fields(w);
        };
        e.read = [](Base& b, const Json& j, ReadContext& c) {
            size_t before = c.errors.size();
            JsonReader r(j, c);
            static_cast<Derived&>(b).Fields(r);
            return c.errors.size() == before;
        };
        byName_[name] = entries_.size();
        byType_[std::type_index(typeid(Derived))] = entries_.size();
        entries_.push_back(std::move(e));
    }

    const Entry* Find(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &entries_[it->second];
    }
    const Entry* FindFor(const Base& obj) const {
        auto it = byType_.find(std::type_index(typeid(obj)));
        return it == byType_.end() ? nullptr : &entries_[it->second];
    }
    std::shared_ptr<Base> Create(const std::string& name) const {
        auto* e = Find(name);
        return e ? e->create() : nullptr;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (auto& e : entries_) n.push_back(e.name);
        return n;
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> byName_;
    std::unordered_map<std::type_index, size_t> byType_;
};

// ---- generic write and read -----------------------------------------------------------------------------

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class K>
std::string KeyToString(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (NamedEnum<K>) {
        return EnumToString(key);
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<long long>(ToUnderlying(key)));
    } else {
        static_assert(std::is_arithmetic_v<K>, "unsupported map key type");
        return std::to_string(key);
    }
}

template <class K>
bool KeyFromString(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            if (auto e = EnumFromString<K>(text)) {
                key = *e;
                return true;
            }
        }
        char* end = nullptr;
        long long n = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0') return false;
        key = static_cast<K>(n);
        return true;
    } else if constexpr (std::is_integral_v<K>) {
        char* end = nullptr;
        long long n = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0') return false;
        key = static_cast<K>(n);
        return true;
    } else {
        char* end = nullptr;
        double d = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0') return false;
        key = static_cast<K>(d);
        return true;
    }
}

const char* JsonTypeName(const Json& j);
}  // namespace detail

template <class T>
void WriteJson(Json& out, const T& value) {
    if constexpr (HasJsonCodec<T>) {
        JsonCodec<T>::Write(out, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<long long>(ToUnderlying(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        if constexpr (std::is_floating_point_v<T>) {
            out = std::isfinite(value) ? Json(value) : Json(0.0);
        } else {
            out = value;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value) WriteJson(out, *value);
        else out = nullptr;
    } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
        out = Json::array();
        for (const auto& item : value) {
            Json j;
            WriteJson(j, static_cast<const typename T::value_type&>(item));
            out.push_back(std::move(j));
        }
    } else if constexpr (detail::IsMap<T>::value) {
        out = Json::object();
        for (const auto& [k, v] : value) WriteJson(out[detail::KeyToString(k)], v);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (!value) {
            out = nullptr;
        } else if constexpr (std::is_polymorphic_v<E>) {
            auto& reg = TypeRegistry<E>::Instance();
            auto* entry = reg.FindFor(*value);
            out = Json::object();
            if (!entry) return;  // unregistered types are never written
            out[reg.typeKey] = entry->name;
            entry->write(*value, out);
        } else {
            WriteJson(out, *value);
        }
    } else if constexpr (HasFields<T>) {
        out = Json::object();
        JsonWriter w(out);
        const_cast<T&>(value).Fields(w);
    } else {
        static_assert(sizeof(T) == 0, "type has no Fields, no JsonCodec and no built-in JSON form");
    }
}

template <class T>
bool ReadJson(const Json& in, T& value, ReadContext& ctx) {
    auto mismatch = [&](const char* expected) {
        ctx.Error(std::string("expected ") + expected + ", found " + detail::JsonTypeName(in));
        return false;
    };
    if constexpr (HasJsonCodec<T>) {
        return JsonCodec<T>::Read(in, value, ctx);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = in;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (in.is_boolean()) value = in.get<bool>();
        else if (in.is_number_integer()) value = in.get<long long>() != 0;
        else return mismatch("a boolean");
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        if (in.is_number_integer()) {
            using U = std::underlying_type_t<T>;
            U n{};
            if (!ReadJson(in, n, ctx)) return false;
            value = static_cast<T>(n);
            return true;
        }
        if constexpr (NamedEnum<T>) {
            if (in.is_string()) {
                if (auto e = EnumFromString<T>(in.get<std::string>())) {
                    value = *e;
                    return true;
                }
                ctx.Error("unknown name \"" + in.get<std::string>() + "\"");
                return false;
            }
        }
        return mismatch("an enum number");
    } else if constexpr (std::is_integral_v<T>) {
        if (in.is_number_unsigned()) {
            // Kept apart from signed numbers: above the signed range they would wrap negative.
            auto n = in.get<unsigned long long>();
            if (n > static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
                ctx.Error("number out of range");
                return false;
            }
            value = static_cast<T>(n);
            return true;
        }
        if (in.is_number_integer()) {
            long long n = in.get<long long>();
            if (n < static_cast<long long>(std::numeric_limits<T>::min()) ||
                (n > 0 && static_cast<unsigned long long>(n) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))) {
                ctx.Error("number out of range");
                return false;
            }
            value = static_cast<T>(n);
            return true;
        }
        if (in.is_number_float()) {
            double d = in.get<double>();
            if (std::floor(d) == d && std::fabs(d) < 9e15) {
                if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
                    d > static_cast<double>(std::numeric_limits<T>::max())) {
                    ctx.Error("number out of range");
                    return false;
                }
                value = static_cast<T>(d);
                return true;
            }
        }
        return mismatch("an integer");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return mismatch("a number");
        double d = in.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
            ctx.Error("number out of range");
            return false;
        }
        value = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string()) value = in.get<std::string>();
        else if (in.is_null()) value.clear();
        else return mismatch("a string");
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type v{};
        if (!ReadJson(in, v, ctx)) return false;
        value = std::move(v);
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (in.is_null()) {
            value.clear();
            return true;
        }
        if (!in.is_array()) return mismatch("an array");
        T result;
        bool ok = true;
        for (size_t i = 0; i < in.size(); ++i) {
            typename T::value_type item{};
            ctx.PushIndex(i);
            ok = ReadJson(in[i], item, ctx) && ok;
            ctx.Pop();
            result.push_back(std::move(item));
        }
        value = std::move(result);
        return ok;
    } else if constexpr (detail::IsArray<T>::value) {
        if (!in.is_array()) return mismatch("an array");
        bool ok = true;
        for (size_t i = 0; i < in.size() && i < value.size(); ++i) {
            ctx.PushIndex(i);
            ok = ReadJson(in[i], value[i], ctx) && ok;
            ctx.Pop();
        }
        return ok;
    } else if constexpr (detail::IsMap<T>::value) {
        if (in.is_null()) {
            value.clear();
            return true;
        }
        if (!in.is_object()) return mismatch("an object");
        T result;
        bool ok = true;
        for (auto it = in.begin(); it != in.end(); ++it) {
            typename T::key_type key{};
            if (!detail::KeyFromString(it.key(), key)) {
                ctx.Error("unknown key \"" + it.key() + "\"");
                ok = false;
                continue;
            }
            typename T::mapped_type v{};
            ctx.Push(it.key());
            ok = ReadJson(it.value(), v, ctx) && ok;
            ctx.Pop();
            result[key] = std::move(v);
        }
        value = std::move(result);
        return ok;
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (in.is_null()) {
            value.reset();
            return true;
        }
        if (!in.is_object()) return mismatch("an object");
        if constexpr (std::is_polymorphic_v<E>) {
            auto& reg = TypeRegistry<E>::Instance();
            auto t = in.find(reg.typeKey);
            if (t == in.end() || !t->is_string()) {
                ctx.Error("missing \"" + reg.typeKey + "\"");
                return false;
            }
            auto* entry = reg.Find(t->template get<std::string>());
            if (!entry) {
                ctx.Error("unknown type \"" + t->template get<std::string>() + "\"");
                return false;
            }
            auto obj = entry->create();
            bool ok = entry->read(*obj, in, ctx);
            value = std::move(obj);
            return ok;
        } else {
            auto obj = std::make_shared<E>();
            bool ok = ReadJson(in, *obj, ctx);
            value = std::move(obj);
            return ok;
        }
    } else if constexpr (HasFields<T>) {
        if (!in.is_object()) return mismatch("an object");
        size_t before = ctx.errors.size();
        JsonReader r(in, ctx);
        value.Fields(r);
        return ctx.errors.size() == before;
    } else {
        static_assert(sizeof(T) == 0, "type has no Fields, no JsonCodec and no built-in JSON form");
    }
}

// ---- convenience --------------------------------------------------------------------------------------

// Writes the fields of a Fields type; with requireFlags only the top-level fields carrying those flags.
template <class T>
Json ToJson(const T& value, unsigned requireFlags = 0) {
    Json out;
    if constexpr (HasFields<T> && !HasJsonCodec<T>) {
        out = Json::object();
        JsonWriter w(out, requireFlags);
        const_cast<T&>(value).Fields(w);
    } else {
        WriteJson(out, value);
    }
    return out;
}

// Reads into value; with requireFlags only the top-level fields carrying those flags are read.
// A library error thrown by a codec (a member read with the wrong type) becomes the read's failure.
template <class T>
bool FromJson(const Json& in, T& value, ReadContext& ctx, unsigned requireFlags = 0) {
    try {
        if constexpr (HasFields<T> && !HasJsonCodec<T>) {
            if (!in.is_object()) {
                ctx.Error(std::string("expected an object, found ") + detail::JsonTypeName(in));
                return false;
            }
            size_t before = ctx.errors.size();
            JsonReader r(in, ctx, requireFlags);
            value.Fields(r);
            return ctx.errors.size() == before;
        } else {
            return ReadJson(in, value, ctx);
        }
    } catch (const Json::exception& e) {
        ctx.Error(e.what());
        return false;
    }
}

template <class T>
bool FromJson(const Json& in, T& value, std::string* error = nullptr, unsigned requireFlags = 0) {
    ReadContext ctx;
    bool ok = FromJson(in, value, ctx, requireFlags);
    if (!ok && error) *error = ctx.AllErrors();
    return ok;
}

// Parses text; on any failure (syntax, a number out of range, nesting deeper than kMaxJsonDepth) returns
// nullopt and the reason. Nothing the library throws gets past it.
std::optional<Json> ParseJson(const std::string& text, std::string* error = nullptr);

// How deeply the tree's arrays and objects nest (a scalar is 0), walked without recursion.
int JsonNestingDepth(const Json& j);

template <class T>
std::string ToJsonText(const T& value, bool pretty = false, unsigned requireFlags = 0) {
    return ToJson(value, requireFlags).dump(pretty ? 4 : -1);
}

template <class T>
bool FromJsonText(const std::string& text, T& value, std::string* error = nullptr, unsigned requireFlags = 0) {
    auto j = ParseJson(text, error);
    if (!j) return false;
    return FromJson(*j, value, error, requireFlags);
}

}  // namespace engine
