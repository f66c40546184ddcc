#pragma once
// The game's developer log over the engine log, switched by the debug settings asset. Web requests and
// replies are logged with player and social identifiers masked.

#include <optional>
#include <string>

#include "foundation/debug/DebugSettings.h"

namespace Tansy {

class CustomDebug {
public:
    static constexpr const char* kSettingsPath = "Debug/DebugSettings";

    // Loaded from the resources on first use; all switches off when the asset is missing or broken.
    static const DebugSettings& GetDebugSettings();

    static void Log(const std::string& log);
    static void LogWarning(const std::string& log);
    static void LogError(const std::string& log);

    static void LogRequest(const std::string& url, const std::string& body);
    static void LogResponse(const std::string& url, bool success, const std::string& content);

    // The text with identifier members ("UUID", "fbID", "ID", "id", "email", "name", ...) masked; a text
    // that is not JSON is masked whole unless allowPlain.
    static std::string Redact(const std::string& text, bool allowPlain = false);
    // Whether a member or parameter of that name holds a player or social identifier.
    static bool IsIdentifierKey(const std::string& key);

    // Test seam: replaces the loaded settings until Reset.
    static void SetDebugSettings(const DebugSettings& settings);
    static void Reset();

private:
    static std::string DetermineLogColor(bool success) { return success ? "#24DB4F" : "#FC4A03"; }
    static inline std::optional<DebugSettings> debugSettings;
};

}  // namespace Tansy
