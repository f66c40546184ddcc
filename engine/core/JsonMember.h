#pragma once
// Checked reads of one member of a JSON object, for loaders that pick members by hand (templates,
// sprite sheets, materials, art tables). The library's own value(key, default) throws when the member
// holds another type, which would abort on one wrong line in a data file; these report the member and
// give the default instead. A missing member, or a value that is not an object, gives the default
// silently.

#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

// obj[key] read as T through the engine's reader (so numbers are range-checked); on a wrong type the
// reason goes to ctx, under the member's name, and def comes back.
template <class T>
T JsonMember(const Json& obj, const char* key, T def, ReadContext& ctx) {
    if (!obj.is_object()) return def;
    auto it = obj.find(key);
    if (it == obj.end()) return def;
    T value = def;
    ReadContext inner;
    if (ReadJson(*it, value, inner)) return value;
    ctx.Push(key);
    ctx.Error(inner.FirstError() + "; using the default");
    ctx.Pop();
    return def;
}

// The same, logging the reason as an error that names where (a file, an object path).
template <class T>
T JsonMember(const Json& obj, const char* key, T def, std::string_view where) {
    ReadContext ctx;
    ctx.source = std::string(where);
    T value = JsonMember(obj, key, std::move(def), ctx);
    for (auto& e : ctx.errors) Log::Error("{}", e);
    return value;
}

}  // namespace engine
