#include "engine/core/Json.h"

namespace engine {

namespace detail {
const char* JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        default: return "an unreadable value";
    }
}
}  // namespace detail

std::optional<Json> ParseJson(const std::string& text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

namespace {
bool ReadFloats(const Json& in, float* out, size_t minCount, size_t maxCount) {
    if (!in.is_array() || in.size() < minCount || in.size() > maxCount) return false;
    for (size_t i = 0; i < in.size(); ++i) {
        if (!in[i].is_number()) return false;
        out[i] = in[i].get<float>();
    }
    return true;
}
bool ReadMembers(const Json& in, const char* const* names, float* out, size_t count) {
    if (!in.is_object()) return false;
    for (size_t i = 0; i < count; ++i) {
        auto it = in.find(names[i]);
        if (it == in.end()) continue;
        if (!it->is_number()) return false;
        out[i] = it->get<float>();
    }
    return true;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void JsonCodec<Vector2>::Write(Json& out, const Vector2& v) {
    out = Json::array({std::isfinite(v.x) ? v.x : 0.f, std::isfinite(v.y) ? v.y : 0.f});
}
bool JsonCodec<Vector2>::Read(const Json& in, Vector2& v, ReadContext& ctx) {
    float f[2] = {v.x, v.y};
    static const char* const names[] = {"x", "y"};
    if (!ReadFloats(in, f, 2, 2) && !ReadMembers(in, names, f, 2)) {
        ctx.Error(std::string("expected [x, y], found ") + detail::JsonTypeName(in));
        return false;
    }
    v = {f[0], f[1]};
    return true;
}

void JsonCodec<Vector3>::Write(Json& out, const Vector3& v) {
    auto fin = [](float x) { return std::isfinite(x) ? x : 0.f; };
    out = Json::array({fin(v.x), fin(v.y), fin(v.z)});
}
bool JsonCodec<Vector3>::Read(const Json& in, Vector3& v, ReadContext& ctx) {
    float f[3] = {v.x, v.y, 0.f};
    static const char* const names[] = {"x", "y", "z"};
    if (in.is_object()) f[2] = v.z;
    if (!ReadFloats(in, f, 2, 3) && !ReadMembers(in, names, f, 3)) {
        ctx.Error(std::string("expected [x, y, z], found ") + detail::JsonTypeName(in));
        return false;
    }
    v = {f[0], f[1], f[2]};
    return true;
}

void JsonCodec<Color>::Write(Json& out, const Color& c) {
    auto fin = [](float x) { return std::isfinite(x) ? x : 0.f; };
    out = Json::array({fin(c.r), fin(c.g), fin(c.b), fin(c.a)});
}
bool JsonCodec<Color>::Read(const Json& in, Color& c, ReadContext& ctx) {
    float f[4] = {c.r, c.g, c.b, 1.f};
    static const char* const names[] = {"r", "g", "b", "a"};
    if (in.is_object()) f[3] = c.a;
    if (ReadFloats(in, f, 3, 4) || ReadMembers(in, names, f, 4)) {
        c = {f[0], f[1], f[2], f[3]};
        return true;
    }
    if (in.is_string()) {
        const std::string s = in.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            int bytes[4] = {0, 0, 0, 255};
            bool ok = true;
            for (size_t k = 0; k < (s.size() - 1) / 2; ++k) {
                int hi = HexDigit(s[1 + 2 * k]), lo = HexDigit(s[2 + 2 * k]);
                ok = ok && hi >= 0 && lo >= 0;
                bytes[k] = hi * 16 + lo;
            }
            if (ok) {
                c = Color::FromRGBA8(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                                     static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
                return true;
            }
        }
        ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
        return false;
    }
    ctx.Error(std::string("expected [r, g, b, a], found ") + detail::JsonTypeName(in));
    return false;
}

}  // namespace engine
