/*
 * Turns a level record into file text: the record becomes a JSON document, its floats are tidied,
 * and the result is merged with the file's current document before being laid out. Write drives
 * these steps and compares values as floats to choose between the old and the new one. Defaults
 * supplies the values against which members new to the file are measured. The caller passes in the
 * old document and gets a string back.
 */
#include "tools/level_editor/LevelFileWriter.h"

#include <charconv>
#include <cmath>

#include "chain/WMain.h"

namespace Tansy::DevelopmentHelpers {
namespace {

using engine::Json;

// Floats come out of the record as doubles with float noise (0.1f is 0.10000000149...): write the shortest
// text that reads back as the same float, and whole numbers without a fraction.
void Tidy(Json& j) {
    if (j.is_number_float()) {
        double d = j.get<double>();
        float f = static_cast<float>(d);
        // 2.0 becomes the integer 2. The 1e9 bound keeps the cast well inside long long, and
        // larger or non-finite values stay floats.
        if (std::isfinite(f) && std::floor(f) == f && std::fabs(f) < 1e9f) {
            j = static_cast<long long>(f);
            return;
        }
        char buf[32];
        // Formatting the float, not the double, drops the noise: 0.1f gives "0.1", which is parsed
        // back to the double 0.1.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
        if (ec == std::errc()) j = std::strtod(std::string(buf, end).c_str(), nullptr);
    } else if (j.is_structured()) {
        for (auto& item : j) Tidy(item);
    }
}

// Equal as the level record reads them: numbers compare as the floats the record holds, so "0" and
// "0.0" in a file are one value.
bool SameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        // The sizes are equal, so finding each key of a in b is enough; member order does not
        // count, while array order does.
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !SameValue(*it, *other)) return false;
        }
        return true;
    }
    return a == b;
}

void Inline(const Json& j, std::string& out) {
    if (j.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            // Going through a Json string quotes and escapes the key.
            out += Json(it.key()).dump();
            out += ": ";
            Inline(*it, out);
        }
        out += '}';
    } else if (j.is_array()) {
        out += '[';
        for (size_t i = 0; i < j.size(); ++i) {
            if (i) out += ", ";
            Inline(j[i], out);
        }
        out += ']';
    } else {
        out += j.dump();
    }
}

}  // namespace

Json LevelFileWriter::Defaults(bool asPlayed) {
    WLevel level;
    if (asPlayed) WMain::FixSpeedUpParams(level);
    Json j = engine::ToJson(level);
    Tidy(j);
    return j;
}

std::string LevelFileWriter::Format(const Json& document) {
    // An empty object or a non-object has no members to spread over lines, so it goes out on one
    // line.
    if (!document.is_object() || document.empty()) {
        std::string out;
        Inline(document, out);
        return out + "\n";
    }
    std::string out = "{\n";
    bool first = true;
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += "    " + Json(it.key()).dump() + ": ";
        Inline(*it, out);
    }
    return out + "\n}\n";
}

std::string LevelFileWriter::Write(const WLevel& level, const Json* original) {
    Json fresh = engine::ToJson(level);
    Tidy(fresh);
    if (!original || !original->is_object()) return Format(fresh);

    const Json defaults = Defaults(false), played = Defaults(true);
    Json out = Json::object();
    // Walking the file's own members keeps them in the result even when they now hold a default.
    for (auto it = original->begin(); it != original->end(); ++it) {
        auto now = fresh.find(it.key());
        if (now == fresh.end()) out[it.key()] = *it;  // a member the record does not know stays as it was
        else out[it.key()] = SameValue(*it, *now) ? *it : *now;
    }
    // Members new to the file are added after the existing ones, and only when they differ from
    // both sets of defaults.
    for (auto it = fresh.begin(); it != fresh.end(); ++it) {
        if (original->contains(it.key())) continue;
        auto def = defaults.find(it.key());
        auto asPlayed = played.find(it.key());
        if (def != defaults.end() && (SameValue(*def, *it) || SameValue(*asPlayed, *it))) continue;
        out[it.key()] = *it;
    }
    return Format(out);
}

}  // namespace Tansy::DevelopmentHelpers
