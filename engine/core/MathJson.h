/*
 * Specialises JsonCodec for the four value types, each with a Write that emits an array and a Read
 * that accepts one. Read tries the array form through ReadFloats first, then, except for Rect, an
 * object whose members go through JsonMember, and Color last tries a hex string. When no form
 * fits, it adds one error to the context and returns false. Write emits every component, so what
 * it writes is read back by the array branch.
 */
#pragma once
// JSON shapes of the small math types, so that component fields of these types read and write in
// templates and scenes: vectors as [x, y(, z)] (objects {"x":..} are read too), colours as [r, g, b, a]
// in 0..1 (also {"r":..} objects and "#rrggbb" / "#rrggbbaa" strings), rectangles as [x, y, w, h]. An
// object member of another type is reported and keeps its default.

#include <cstdlib>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/JsonMember.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
// Fills out from the front and leaves entries past the array's end as the caller set them, which
// is how optional trailing components get their defaults. A failure midway leaves earlier entries
// overwritten, so callers pass a local buffer and copy it only on success.
inline bool ReadFloats(const Json& in, float* out, size_t minCount, size_t maxCount) {
    if (!in.is_array() || in.size() < minCount || in.size() > maxCount) return false;
    for (size_t i = 0; i < in.size(); ++i) {
        if (!in[i].is_number()) return false;
        out[i] = in[i].get<float>();
    }
    return true;
}
// "#rrggbb" or "#rrggbbaa"; false for anything else.
inline bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    unsigned v[4] = {0, 0, 0, 255};
    // Each step takes the two digits after position i: "#ff8000" fills v with 255, 128, 0 and
    // keeps alpha 255, giving about {1, 0.502, 0, 1}.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        char pair[3] = {text[i + 1], text[i + 2], 0};
        char* end = nullptr;
        long n = std::strtol(pair, &end, 16);
        if (end != pair + 2) return false;
        v[i / 2] = static_cast<unsigned>(n);
    }
    out = Color::FromRGBA8(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                           static_cast<uint8_t>(v[3]));
    return true;
}
}  // namespace detail

template <>
struct JsonCodec<Vector2> {
    static void Write(Json& out, const Vector2& v) { out = Json::array({v.x, v.y}); }
    static bool Read(const Json& in, Vector2& v, ReadContext& ctx) {
        float f[2] = {0, 0};
        if (detail::ReadFloats(in, f, 2, 2)) {
            v = {f[0], f[1]};
            return true;
        }
        if (in.is_object()) {
            // JsonMember returns the default on a wrong type without saying so; growth of the
            // error list is the only sign. Comparing with the earlier count ignores errors the
            // context already held.
            size_t before = ctx.errors.size();
            // v is assigned even when a member was bad: {"x": 3, "y": "a"} gives {3, 0} and a
            // false result. An empty object reads as {0, 0} without error.
            v = {JsonMember(in, "x", 0.f, ctx), JsonMember(in, "y", 0.f, ctx)};
            return ctx.errors.size() == before;
        }
        ctx.Error("expected [x, y]");
        return false;
    }
};

template <>
struct JsonCodec<Vector3> {
    static void Write(Json& out, const Vector3& v) { out = Json::array({v.x, v.y, v.z}); }
    static bool Read(const Json& in, Vector3& v, ReadContext& ctx) {
        float f[3] = {0, 0, 0};
        // Two numbers are enough, z then staying 0: [3, 4] reads as {3, 4, 0}.
        if (detail::ReadFloats(in, f, 2, 3)) {
            v = {f[0], f[1], f[2]};
            return true;
        }
        if (in.is_object()) {
            size_t before = ctx.errors.size();
            v = {JsonMember(in, "x", 0.f, ctx), JsonMember(in, "y", 0.f, ctx), JsonMember(in, "z", 0.f, ctx)};
            return ctx.errors.size() == before;
        }
        ctx.Error("expected [x, y, z]");
        return false;
    }
};

template <>
struct JsonCodec<Color> {
    static void Write(Json& out, const Color& c) { out = Json::array({c.r, c.g, c.b, c.a}); }
    static bool Read(const Json& in, Color& c, ReadContext& ctx) {
        float f[4] = {1, 1, 1, 1};
        // Three numbers leave alpha at its preset 1.
        if (detail::ReadFloats(in, f, 3, 4)) {
            c = {f[0], f[1], f[2], f[3]};
            return true;
        }
        if (in.is_object()) {
            size_t before = ctx.errors.size();
            // A missing channel defaults to 1, not 0, so {"r": 0.5} gives {0.5, 1, 1, 1}.
            c = {JsonMember(in, "r", 1.f, ctx), JsonMember(in, "g", 1.f, ctx), JsonMember(in, "b", 1.f, ctx),
                 JsonMember(in, "a", 1.f, ctx)};
            return ctx.errors.size() == before;
        }
        // ParseHexColor writes c only on success, so a string it refuses leaves the colour as it
        // was and falls to the error below.
        if (in.is_string() && detail::ParseHexColor(in.get<std::string>(), c)) return true;
        ctx.Error("expected a colour: [r, g, b, a] or \"#rrggbb\"");
        return false;
    }
};

template <>
struct JsonCodec<Rect> {
    static void Write(Json& out, const Rect& r) { out = Json::array({r.x, r.y, r.width, r.height}); }
    static bool Read(const Json& in, Rect& r, ReadContext& ctx) {
        float f[4] = {0, 0, 0, 0};
        // All four numbers are required and there is no object form. The last two are a size, not
        // the far corner: [10, 20, 5, 5] ends at x = 15, y = 25.
        if (detail::ReadFloats(in, f, 4, 4)) {
            r = {f[0], f[1], f[2], f[3]};
            return true;
        }
        ctx.Error("expected [x, y, width, height]");
        return false;
    }
};

}  // namespace engine
