/*
 * Writes developer messages and web traffic to the engine log, each kind behind its own switch.
 * The switches are loaded on first use and cached, and each logging call asks for them before it
 * writes. Request and reply bodies pass through Redact, which parses them as JSON and masks
 * members by name at any depth.
 */
#include "foundation/debug/CustomDebug.h"

#include "engine/core/Settings.h"

#include <array>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Tansy {

namespace {

// Compared exactly, including case, so each spelling that occurs needs its own entry.
constexpr std::array<std::string_view, 9> kIdentifierKeys = {"UUID", "uuid", "fbID", "fbid", "ID",
                                                             "id",   "email", "name", "deviceID"};

// Edits the value in place and calls itself for nested objects and arrays.
void RedactJson(engine::Json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (CustomDebug::IsIdentifierKey(it.key())) {
                // Whatever its type: an id the server sends as an array or object is still an id.
                it.value() = "<redacted>";
            } else if (it.value().is_string()) {
                // Bodies nest JSON texts in strings ("listOfSaves"); mask inside them too.
                auto inner = engine::ParseJson(it.value().get<std::string>());
                // Only objects and arrays are unpacked. A string such as "42" also parses as JSON,
                // but holds no members and stays as it was.
                if (inner && inner->is_structured()) {
                    RedactJson(*inner);
                    // Stored as text again, so the member remains a string: "{\"id\":7}" becomes
                    // "{\"id\":\"<redacted>\"}".
                    it.value() = inner->dump();
                }
            } else {
                RedactJson(it.value());
            }
        }
    } else if (j.is_array()) {
        for (auto& item : j) RedactJson(item);
    }
}

// "a/b/Login" gives "Login"; text without a slash comes back whole, and a trailing slash gives an
// empty string.
std::string LastPathPart(const std::string& url) {
    auto slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

bool CustomDebug::IsIdentifierKey(const std::string& key) {
    for (auto k : kIdentifierKeys)
        if (key == k) return true;
    return false;
}

// The reference points into the cached value, so don't hold it across Reset.
const DebugSettings& CustomDebug::GetDebugSettings() {
    if (!debugSettings) {
        DebugSettings s;
        // The switches asset only counts where the development tools are wanted: in development builds
        // by default, in a release build only when the setting "dev.debugTools" asks for them.
#ifdef NDEBUG
        constexpr bool developmentBuild = false;
#else
        constexpr bool developmentBuild = true;
#endif
        if (!engine::Settings::GetBool("dev.debugTools", developmentBuild)) {
            // The all-off defaults are cached as well, so the setting is not asked again until
            // Reset.
            debugSettings = s;
            return *debugSettings;
        }
        if (auto json = engine::Resources::LoadJson(kSettingsPath)) {
            std::string error;
            if (!engine::FromJson(*json, s, &error)) {
                engine::Log::Error("{}: {}", kSettingsPath, error);
                // Discards whatever was read before the error, so a broken asset cannot leave some
                // switches on.
                s = DebugSettings{};
            }
        }
        debugSettings = s;
    }
    return *debugSettings;
}

void CustomDebug::Log(const std::string& log) {
    if (GetDebugSettings().isCustomDebugActive) engine::Log::Write(engine::LogLevel::Info, log);
}
void CustomDebug::LogWarning(const std::string& log) {
    if (GetDebugSettings().isCustomDebugActive) engine::Log::Write(engine::LogLevel::Warning, log);
}
void CustomDebug::LogError(const std::string& log) {
    if (GetDebugSettings().isCustomDebugActive) engine::Log::Write(engine::LogLevel::Error, log);
}

// Plain text keeps only its length: "hello" becomes "<redacted 5 chars>". A bare JSON number or
// string is treated as plain text too.
std::string CustomDebug::Redact(const std::string& text, bool allowPlain) {
    if (text.empty()) return text;
    auto json = engine::ParseJson(text);
    if (json && json->is_structured()) {
        RedactJson(*json);
        return json->dump();
    }
    if (allowPlain) return text;
    return "<redacted " + std::to_string(text.size()) + " chars>";
}

void CustomDebug::LogRequest(const std::string& url, const std::string& body) {
    if (!GetDebugSettings().isWebLoggingActive) return;
    engine::Log::Write(engine::LogLevel::Info,
                       "<color=#24DB4F>SEND - " + LastPathPart(url) +
                           "</color>\n=============================================\n-URL= " + url +
                           "\n-Content= " + Redact(body) + "\n=============================================");
}

// A failed reply may be logged as plain text, but if its content parses as a JSON object or array,
// its members are still masked.
void CustomDebug::LogResponse(const std::string& url, bool success, const std::string& content) {
    if (!GetDebugSettings().isWebLoggingActive) return;
    // A failed reply's content is the transport's error text, which holds no identifiers.
    engine::Log::Write(engine::LogLevel::Info,
                       "<color=" + DetermineLogColor(success) + ">RECIEVE - " + LastPathPart(url) +
                           "</color>\n=============================================\n-URL= " + url + " " +
                           "\n-Success= " + (success ? "True" : "False") + "\n-Content= " +
                           Redact(content, !success) + "\n=============================================");
}

// Fills the cache directly, so neither "dev.debugTools" nor the asset is consulted while it holds.
void CustomDebug::SetDebugSettings(const DebugSettings& settings) { debugSettings = settings; }
void CustomDebug::Reset() { debugSettings.reset(); }

}  // namespace Tansy
