/*
 * Turns values into Json and back, with the handling of each picked from its static type at
 * compile time. WriteValue and ReadValue are twins: for a class with Fields they pass it a
 * SaveWriter or SaveReader, whose call operator goes back into WriteValue or ReadValue for the
 * member, so the recursion follows the shape of the record. Writing shares one static counter,
 * SaveWriteDepth, which the caller resets before a record and asks about afterwards. Reading
 * gathers errors in the ReadContext and carries on where it can. A new kind of value needs a
 * branch in both twins, and one in TypeName unless it declares kSaveTypeName.
 */
#pragma once
// The JSON forms of save records, driven by each type's Fields declaration.
//
// Local text (the preferences store): every object and collection carries its type name in "$type",
// first; a list or set is {"$type", "$values": [...]}, a dictionary {"$type", one member per entry}.
// Online copy (the web service): the same values without type names; an SSafeInt also carries
// "safeInt", a UnixDateTime its derived "Utc", "Local" and "UnixSeconds" (readers ignore them).
// Reading accepts both forms: the static type decides what is built, nested "$type" members are only
// informative, missing members keep their defaults and unknown members are ignored. Only polymorphic
// values (std::shared_ptr of a registered base) are chosen by name, through the closed type registry.

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "foundation/collections/SDictionary.h"
#include "foundation/collections/SHashSet.h"
#include "foundation/debug/NumberText.h"
#include "foundation/player/SSafeInt.h"
#include "foundation/time/UnixDateTime.h"

namespace Pellwick::Save {

using engine::Json;
using engine::ReadContext;

enum class SaveForm { Local, Online };

// Field flag of the online copy.
inline constexpr unsigned OnlineCopy = engine::Online;

// The name written into "$type" of a nested value. Classes declare
//   static constexpr const char* kSaveTypeName = "Tansy.Cookbook.Recipe";
// enums used inside collections declare PELLWICK_SAVE_ENUM_NAME(E, "Tansy.Cookbook.RecipeType") in their
// namespace.
#define PELLWICK_SAVE_ENUM_NAME(E, Name) \
    [[maybe_unused]] inline const char* PellwickSaveEnumName(E) { return Name; }

namespace detail {
// These traits match the exact std templates, whatever the allocator or comparator. A class
// derived from std::vector or std::map does not match, because partial specialization looks at the
// type itself and not at its bases.
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStdMap : std::false_type {};
template <class K, class V, class C, class A> struct IsStdMap<std::map<K, V, C, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// An inherited name counts as well: a class without its own kSaveTypeName takes that of its base,
// so a derived class that needs a distinct name has to declare one.
template <class T>
concept HasSaveTypeName = requires { T::kSaveTypeName; };
// The function is found by argument-dependent lookup at the point of use, which is why the macro
// has to stand in the namespace of the enum.
template <class E>
concept HasEnumSaveName = std::is_enum_v<E> && requires(E e) { PellwickSaveEnumName(e); };

// Dictionary and set bases, found through the named subclasses that derive from them.
template <class K, class V>
std::true_type DictProbe(const Pellwick::Inspector::SDictionary<K, V>*);
// The ellipsis ranks last in overload resolution, so it is picked only when the pointer leads to
// no SDictionary base. The probes have no bodies; decltype needs just their return types.
std::false_type DictProbe(...);
template <class U>
std::true_type SetProbe(const Pellwick::Inspector::SHashSet<U>*);
std::false_type SetProbe(...);
// The null pointer gives the probe an argument of the right type. Nothing is called at run time.
template <class T>
inline constexpr bool IsSDictionary = decltype(DictProbe(static_cast<const T*>(nullptr)))::value;
template <class T>
inline constexpr bool IsSHashSet = decltype(SetProbe(static_cast<const T*>(nullptr)))::value;

// Declared ahead because CollectionTypeName and TypeName use each other: the name of a list
// contains the name of its item, which may itself be a list.
template <class T>
std::string TypeName();

// With kind "List" and int this gives "List<Int32>"; for a vector of vectors of int the recursion
// gives "List<List<Int32>>".
template <class T>
std::string CollectionTypeName(const char* kind) {
    return std::string(kind) + "<" + TypeName<T>() + ">";
}

template <class T>
std::string TypeName() {
    // The first matching branch wins, so a class that declares kSaveTypeName keeps that name even
    // if a later branch would fit it too.
    if constexpr (HasSaveTypeName<T>) return T::kSaveTypeName;
    else if constexpr (std::is_same_v<T, bool>) return "Boolean";
    else if constexpr (std::is_same_v<T, int>) return "Int32";
    else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
    else if constexpr (std::is_same_v<T, float>) return "Single";
    else if constexpr (std::is_same_v<T, double>) return "Double";
    else if constexpr (std::is_same_v<T, std::string>) return "String";
    else if constexpr (std::is_same_v<T, Tansy::UnixDateTime>) return "Tansy.UnixDateTime";
    else if constexpr (std::is_same_v<T, Tansy::Serialization::SSafeInt>) return "Tansy.Serialization.SSafeInt";
    else if constexpr (std::is_same_v<T, engine::Vector2>) return "Vector2";
    else if constexpr (HasEnumSaveName<T>) return PellwickSaveEnumName(T{});
    else if constexpr (std::is_enum_v<T>) return "Int32";
    else if constexpr (IsVector<T>::value) return CollectionTypeName<typename T::value_type>("List");
    else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        // Optionals and shared pointers leave no trace in the name: a vector of std::optional<int>
        // is still "List<Int32>". The empty state is carried by a null in the value.
        if constexpr (IsOptional<T>::value) return TypeName<typename T::value_type>();
        else if constexpr (std::is_polymorphic_v<typename T::element_type> &&
                           !HasSaveTypeName<typename T::element_type>)
            return "Object";  // the item's own "$type" names its kind
        else return TypeName<typename T::element_type>();
    } else if constexpr (IsStdMap<T>::value) {
        return "Dictionary<" + TypeName<typename T::key_type>() + "," + TypeName<typename T::mapped_type>() + ">";
    } else {
        // The condition depends on T, so it fires only when this branch is instantiated. A set or
        // dictionary without kSaveTypeName ends here as well, so it can be a field but not the
        // item type of a list.
        static_assert(sizeof(T) == 0, "save value without a type name: add kSaveTypeName");
        return {};
    }
}

// Must stay the inverse of KeyFromText. JSON member names are texts, so a key of 12 becomes "12",
// a named enum its name and any other enum its underlying number.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) return key;
    else if constexpr (engine::NamedEnum<K>) return engine::EnumToString(key);
    else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<long long>(engine::ToUnderlying(key)));
    else return std::to_string(key);
}

// Returns false and leaves key alone when the text is neither a known name nor a number; the
// dictionary reader then reports the entry and skips it.
template <class K>
bool KeyFromText(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else {
        // The name is tried first. A text that matches none falls through to the number below, so
        // "3" is accepted for a named enum too.
        if constexpr (engine::NamedEnum<K>) {
            if (auto e = engine::EnumFromString<K>(text)) {
                key = *e;
                return true;
            }
        }
        long long n = 0;
        if (!Tansy::ParseExactNumber(text, n)) return false;
        key = static_cast<K>(n);
        return true;
    }
}

// Floats are written with their shortest round-trip text, so 0.1f reads "0.1" and not 0.10000000149.
inline Json FloatJson(float f) {
    // JSON has no text for NaN or infinity, and the dump would turn them into null, which the
    // float reader refuses. Zero can be read back.
    if (!std::isfinite(f)) return Json(0.0);
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
    (void)ec;
    // to_chars writes no terminating zero, so the characters up to p go through a std::string
    // before strtod sees them. The double nearest to the short text is what gets stored, and
    // dumping it gives the short text again.
    return Json(std::strtod(std::string(buf, p).c_str(), nullptr));
}

bool Mismatch(const Json& in, ReadContext& ctx, const char* expected);
// The items of a list in either form: a plain array or {"$type", "$values": [...]}.
const Json* ListItems(const Json& in);
}  // namespace detail

// The deepest nesting a save text may have: the reader refuses deeper documents, so a deeper text could
// never be read back.
inline constexpr int kMaxSaveTextDepth = engine::kMaxJsonDepth;

// How deep the writers are in the value being written. Past kMaxSaveTextDepth they write null instead of
// descending and note the cut, so no record, however it was built in memory, makes a text the reader
// would refuse or runs the stack out on the way. Main thread only, like the store.
class SaveWriteDepth {
public:
    // Clears the note before a record is written.
    static void Reset() { cut_ = false; }
    // True when something of the last write was left out for its depth.
    static bool WasCut() { return cut_; }

    // Each WriteValue call holds one Scope, so current_ is the number of calls now open. The
    // destructor takes the level back on every way out, early returns included. Copies are
    // forbidden because a copy would count down twice.
    struct Scope {
        Scope() { ++current_; }
        ~Scope() { --current_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // The limit itself is still allowed: the call at level kMaxSaveTextDepth writes its value
        // and the one below it writes null. Levels are calls and not brackets, so an optional or
        // shared pointer uses one more for its content and the count can run ahead of the nesting
        // of the text.
        bool TooDeep() const {
            if (current_ <= kMaxSaveTextDepth) return false;
            cut_ = true;
            return true;
        }
    };

private:
    static inline int current_ = 0;
    // Once set it stays set until Reset, so one cut anywhere in a record is still visible when the
    // whole record has been written.
    static inline bool cut_ = false;
};

template <class T>
void WriteValue(Json& out, const T& value, SaveForm form);
template <class T>
bool ReadValue(const Json& in, T& value, ReadContext& ctx);

// Writes visited fields as members; with required flags only the fields carrying them.
class SaveWriter {
public:
    // Keeps a reference to out, so the writer must not outlive the object it fills.
    SaveWriter(Json& out, SaveForm form, unsigned require = 0) : out_(out), form_(form), require_(require) {}
    template <class T>
    void operator()(const char* name, T& value, unsigned flags = 0) {
        // With require_ at 0 every field passes. With OnlineCopy required, a field visited with
        // flags 0 fails the test and is left out.
        if ((flags & require_) != require_) return;
        WriteValue(out_[name], value, form_);
    }
    // Known at compile time, so a Fields template that serves both directions can branch on it
    // with if constexpr.
    static constexpr bool IsReading = false;
    static constexpr bool IsWriting = true;

private:
    Json& out_;
    SaveForm form_;
    unsigned require_;
};

// The reading counterpart of SaveWriter. The branches of ReadValue that lead here check first that
// the value is an object.
class SaveReader {
public:
    SaveReader(const Json& in, ReadContext& ctx, unsigned require = 0) : in_(in), ctx_(ctx), require_(require) {}
    template <class T>
    void operator()(const char* name, T& value, unsigned flags = 0) {
        // A field without the required flags is passed over untouched, which lets a merge change
        // some members of a live record and leave the others as they are.
        if ((flags & require_) != require_) return;
        auto it = in_.find(name);
        if (it == in_.end()) return;
        // The name is on the context only while its own value is read, so Push and Pop have to
        // stay paired. The result of ReadValue is dropped here because a failure is also noted in
        // ctx_.errors, which the callers count.
        ctx_.Push(name);
        ReadValue(*it, value, ctx_);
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

template <class T>
void WriteValue(Json& out, const T& value, SaveForm form) {
    using namespace detail;
    // Opened before anything else, so that each nested call counts, and tested before descending:
    // a chain of objects that leads back to itself ends in a null instead of recursing without
    // end.
    SaveWriteDepth::Scope depth;
    if (depth.TooDeep()) {
        out = nullptr;
        return;
    }
    const bool typed = form == SaveForm::Local;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<long long>(engine::ToUnderlying(value));
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatJson(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Guards doubles as FloatJson guards floats. Integers are finite after the conversion and
        // are written unchanged.
        out = std::isfinite(static_cast<double>(value)) ? Json(value) : Json(0);
    } else if constexpr (std::is_same_v<T, Tansy::UnixDateTime>) {
        out = Json::object();
        if (typed) out["$type"] = TypeName<T>();
        out["UnixMilliseconds"] = value.UnixMilliseconds;
        // The additional members are derived from UnixMilliseconds, the one member that ReadValue
        // looks at.
        if (!typed) {
            out["Utc"] = value.Utc().ToString();
            out["Local"] = value.Local().ToString();
            out["UnixSeconds"] = value.UnixSeconds();
        }
    } else if constexpr (std::is_same_v<T, Tansy::Serialization::SSafeInt>) {
        out = Json::object();
        if (typed) out["$type"] = TypeName<T>();
        out["value"] = value.value();
        // The braces build an object, so the online copy of 7 is {"value": 7, "safeInt": {"value":
        // 7}}.
        if (!typed) out["safeInt"] = Json{{"value", value.value()}};
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        out = Json::object();
        if (typed) out["$type"] = TypeName<T>();
        out["x"] = FloatJson(value.x);
        out["y"] = FloatJson(value.y);
    } else if constexpr (IsOptional<T>::value) {
        // A filled optional is written as its bare content, with no wrapper. An empty one becomes
        // null, which ReadValue turns back into an empty optional.
        if (value) WriteValue(out, *value, form);
        else out = nullptr;
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (!value) {
            out = nullptr;
        } else if constexpr (std::is_polymorphic_v<E> && !HasSaveTypeName<E>) {
            // A polymorphic base without a name of its own is written by kind. The static type
            // says nothing of the fields, so the object writes them itself through the virtual
            // WriteSaveFields.
            auto& reg = engine::TypeRegistry<E>::Instance();
            auto* entry = reg.FindFor(*value);
            out = Json::object();
            if (!entry) return;  // an unregistered kind is never written
            out[reg.typeKey] = entry->name;
            Json fields = Json::object();
            value->WriteSaveFields(fields, form);
            // Copied in after the type name, so a field called like reg.typeKey would overwrite
            // the kind and the object could not be created again.
            for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = it.value();
        } else {
            // The pointed-to value is written in full at each place. Two pointers to one object
            // therefore come back as two separate objects.
            WriteValue(out, *value, form);
        }
    } else if constexpr (IsSHashSet<T> || IsVector<T>::value) {
        // Collected first, because the array is the whole value in the online form and only a
        // member of it in the local form.
        Json items = Json::array();
        for (const auto& item : value) {
            Json j;
            WriteValue(j, item, form);
            items.push_back(std::move(j));
        }
        if (typed) {
            out = Json::object();
            // TypeName has no branch for a set, so the fallback name is put together here; an
            // unnamed set of int becomes "HashSet<Int32>".
            if constexpr (IsSHashSet<T>) {
                if constexpr (HasSaveTypeName<T>) out["$type"] = T::kSaveTypeName;
                else out["$type"] = CollectionTypeName<typename T::value_type>("HashSet");
            } else {
                out["$type"] = TypeName<T>();
            }
            out["$values"] = std::move(items);
        } else {
            out = std::move(items);
        }
    } else if constexpr (IsSDictionary<T> || IsStdMap<T>::value) {
        out = Json::object();
        if (typed) {
            if constexpr (HasSaveTypeName<T>) out["$type"] = T::kSaveTypeName;
            else out["$type"] = "Dictionary<" + TypeName<typename T::key_type>() + "," +
                                TypeName<typename T::mapped_type>() + ">";
        }
        // Each entry becomes a member next to "$type", without a list of pairs in between.
        for (const auto& [k, v] : value) WriteValue(out[KeyText(k)], v, form);
    } else if constexpr (engine::HasFields<T>) {
        out = Json::object();
        if (typed) out["$type"] = TypeName<T>();
        SaveWriter w(out, form);
        // Fields is not const since the same method serves the reader. The writer only hands the
        // members on to WriteValue, which takes them by const reference.
        const_cast<T&>(value).Fields(w);
    } else {
        static_assert(sizeof(T) == 0, "type has no save form");
    }
}

template <class T>
bool ReadValue(const Json& in, T& value, ReadContext& ctx) {
    using namespace detail;
    // Has to come before the integral branch: bool is an integral type as well, and would there be
    // asked for a number and refuse true and false.
    if constexpr (std::is_same_v<T, bool>) {
        if (in.is_boolean()) value = in.get<bool>();
        else return Mismatch(in, ctx, "a boolean");
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string()) value = in.get<std::string>();
        else if (in.is_null()) value.clear();
        else return Mismatch(in, ctx, "a string");
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        if (!in.is_number_integer()) return Mismatch(in, ctx, "an enum number");
        value = static_cast<T>(in.get<long long>());
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!in.is_number_integer()) return Mismatch(in, ctx, "an integer");
        // The parser keeps whole numbers without a sign as unsigned. They are compared as
        // unsigned, since a value above the long long range would turn negative when fetched as
        // one. For an int, 3000000000 is above 2147483647 and is refused here.
        if (in.is_number_unsigned()) {
            auto n = in.get<unsigned long long>();
            if (n > static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
                ctx.Error("number out of range");
                return false;
            }
            value = static_cast<T>(n);
            return true;
        }
        long long n = in.get<long long>();
        // Reached by signed values such as negative ones: for an int, -3000000000 lies below
        // -2147483648 and is refused instead of wrapping round.
        if (n < static_cast<long long>(std::numeric_limits<T>::min()) ||
            n > static_cast<long long>(std::numeric_limits<T>::max())) {
            ctx.Error("number out of range");
            return false;
        }
        value = static_cast<T>(n);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!in.is_number()) return Mismatch(in, ctx, "a number");
        double d = in.get<double>();
        if (!std::isfinite(d)) return Mismatch(in, ctx, "a finite number");
        value = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, Tansy::UnixDateTime>) {
        // Accepts the object or the bare number of milliseconds. The const operator[] requires
        // that the member exists, so contains is asked first.
        const Json* ms = in.is_object() ? (in.contains("UnixMilliseconds") ? &in["UnixMilliseconds"] : nullptr) : &in;
        if (!ms) return Mismatch(in, ctx, "a time value");
        int64_t v = 0;
        if (!ReadValue(*ms, v, ctx)) return false;
        // Checked before the time value is built; on a failure the old value stays.
        if (v < Tansy::UnixDateTime::MinMilliseconds || v > Tansy::UnixDateTime::MaxMilliseconds) {
            ctx.Error("time value out of range");
            return false;
        }
        value = Tansy::UnixDateTime(v);
        return true;
    } else if constexpr (std::is_same_v<T, Tansy::Serialization::SSafeInt>) {
        // Takes {"value": 7} and a bare 7 alike. Reading through an int brings the range check of
        // the integral branch with it.
        const Json* v = in.is_object() ? (in.contains("value") ? &in["value"] : nullptr) : &in;
        if (!v) return Mismatch(in, ctx, "an integer object");
        int n = 0;
        if (!ReadValue(*v, n, ctx)) return false;
        value = n;
        return true;
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        if (!in.is_object()) return Mismatch(in, ctx, "a vector");
        SaveReader r(in, ctx);
        // The reader calls return nothing, so success is judged by whether the error count has
        // grown. Errors from earlier parts of the record do not count: two before and two after
        // still means true.
        size_t before = ctx.errors.size();
        r("x", value.x);
        r("y", value.y);
        return ctx.errors.size() == before;
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        // Read into a local first, so a failed read leaves the old content of the optional in
        // place.
        typename T::value_type v{};
        if (!ReadValue(in, v, ctx)) return false;
        value = std::move(v);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (in.is_null()) {
            value.reset();
            return true;
        }
        if (!in.is_object()) return Mismatch(in, ctx, "an object");
        if constexpr (std::is_polymorphic_v<E> && !HasSaveTypeName<E>) {
            auto& reg = engine::TypeRegistry<E>::Instance();
            auto t = in.find(reg.typeKey);
            // Without a kind there is nothing to create, so the old pointer is kept and the error
            // is noted.
            if (t == in.end() || !t->is_string()) {
                ctx.Error("missing \"" + reg.typeKey + "\"");
                return false;
            }
            auto* entry = reg.Find(t->template get<std::string>());
            if (!entry) {
                ctx.Error("unknown type \"" + t->template get<std::string>() + "\"");
                return false;
            }
            // The kind comes from the registry entry and the fields from the object itself. The
            // new object replaces the old one even when some fields fail; the return value tells
            // the caller.
            auto obj = entry->create();
            size_t before = ctx.errors.size();
            obj->ReadSaveFields(in, ctx);
            value = std::move(obj);
            return ctx.errors.size() == before;
        } else {
            auto obj = std::make_shared<E>();
            bool ok = ReadValue(in, *obj, ctx);
            value = std::move(obj);
            return ok;
        }
    } else if constexpr (IsSHashSet<T> || IsVector<T>::value) {
        // A null list is read as an empty one, not as a mismatch.
        if (in.is_null()) {
            value = T{};
            return true;
        }
        const Json* items = ListItems(in);
        if (!items) return Mismatch(in, ctx, "a list");
        // Filled apart and then moved over value, so reading replaces the old items instead of
        // adding to them.
        T result{};
        bool ok = true;
        for (size_t i = 0; i < items->size(); ++i) {
            typename T::value_type item{};
            ctx.Push("[" + std::to_string(i) + "]");
            // ReadValue stands on the left of && so that it runs for every item. With ok first,
            // the first bad item would stop the reading of the rest and hide their errors.
            ok = ReadValue((*items)[i], item, ctx) && ok;
            ctx.Pop();
            if constexpr (IsSHashSet<T>) result.Add(item);
            else result.push_back(std::move(item));
        }
        value = std::move(result);
        return ok;
    } else if constexpr (IsSDictionary<T> || IsStdMap<T>::value) {
        if (in.is_null()) {
            value = T{};
            return true;
        }
        if (!in.is_object()) return Mismatch(in, ctx, "a dictionary");
        T result{};
        bool ok = true;
        for (auto it = in.begin(); it != in.end(); ++it) {
            // In the local form the type name is a member among the entries and must not be taken
            // for a key.
            if (it.key() == "$type") continue;
            typename T::key_type key{};
            if (!KeyFromText(it.key(), key)) {
                ctx.Error("unknown key \"" + it.key() + "\"");
                ok = false;
                // An unknown key costs its own entry only; the others are still read, and the
                // false result reports the loss.
                continue;
            }
            typename T::mapped_type v{};
            ctx.Push(it.key());
            ok = ReadValue(it.value(), v, ctx) && ok;
            ctx.Pop();
            // If two member names give the same key, the later one replaces the earlier.
            result[key] = std::move(v);
        }
        value = std::move(result);
        return ok;
    } else if constexpr (engine::HasFields<T>) {
        if (!in.is_object()) return Mismatch(in, ctx, "an object");
        // The fields are read straight into value, so after an error those that were good have
        // already changed. Callers that must not see a half-read object read into a fresh one
        // first.
        size_t before = ctx.errors.size();
        SaveReader r(in, ctx);
        value.Fields(r);
        return ctx.errors.size() == before;
    } else {
        static_assert(sizeof(T) == 0, "type has no save form");
    }
}

// Polymorphic bases stored in saves derive from this so the registry can write and read their fields
// in the save forms.
#define PELLWICK_SAVE_POLYMORPHIC(Self)                                                  \
    void WriteSaveFields(::engine::Json& out, ::Pellwick::Save::SaveForm form) override { \
        ::Pellwick::Save::SaveWriter w(out, form);                                       \
        Fields(w);                                                                       \
    }                                                                                    \
    void ReadSaveFields(const ::engine::Json& in, ::engine::ReadContext& ctx) override {  \
        ::Pellwick::Save::SaveReader r(in, ctx);                                         \
        Fields(r);                                                                       \
    }

}  // namespace Pellwick::Save
