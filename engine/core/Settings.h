#pragma once
// Settings: addresses, keys and switches. Defaults come from resources/Settings/settings.json, a user file
// may override them, and command-line flags override both. Keys are dotted paths ("webService.baseUrl").

#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace engine {

class Settings {
public:
    // Replaces all settings with the given file's object; false (and logged) when it can't be read.
    static bool LoadFile(const std::string& filePath);
    // Merges the file's members over the current settings.
    static bool MergeFile(const std::string& filePath);
    static void Merge(const Json& overrides);
    static void Set(const std::string& key, Json value);
    static void Clear();

    static const Json* Find(const std::string& key);
    static bool Has(const std::string& key) { return Find(key) != nullptr; }
    static std::string GetString(const std::string& key, const std::string& def = "");
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.f);
    static bool GetBool(const std::string& key, bool def = false);
    static const Json& Root();

private:
    static std::optional<double> NumberIn(const std::string& key, double low, double high);
};

// Where the game reads and writes.
class Paths {
public:
    static const std::string& ResourcesRoot();
    static void SetResourcesRoot(const std::string& dir);
    // The user's data directory: --data-dir, else $XDG_DATA_HOME/tansy, else ~/.local/share/tansy.
    static const std::string& DataDir();
    static void SetDataDir(const std::string& dir);
    static std::string DataFile(const std::string& name);  // a path inside DataDir, created on demand
};

}  // namespace engine
