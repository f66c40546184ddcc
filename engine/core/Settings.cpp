/*
 * Holds all settings in one JSON tree that is loaded, merged over and searched by dotted key, and
 * works out the folders the game uses. The typed getters go through Find and fall back to the
 * caller's default when a value is absent or of the wrong type. Later merges win over earlier
 * ones, so the order of the LoadFile, MergeFile and Set calls decides which value counts.
 */
#include "engine/core/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
Json& Root_() {
    static Json root = Json::object();
    return root;
}

// Objects are merged member by member; anything else, arrays included, is replaced whole. Merging
// {"a":{"y":3}} over {"a":{"x":1,"y":2}} gives {"a":{"x":1,"y":3}}.
void MergeInto(Json& target, const Json& src) {
    for (auto it = src.begin(); it != src.end(); ++it) {
        if (it->is_object() && target.contains(it.key()) && target[it.key()].is_object())
            MergeInto(target[it.key()], *it);
        else
            target[it.key()] = *it;
    }
}

std::optional<Json> ReadObjectFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("settings: cannot open {}", path);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto j = ParseJson(ss.str(), &error);
    if (!j || !j->is_object()) {
        Log::Error("settings: {} is not a JSON object {}", path, error);
        return std::nullopt;
    }
    return j;
}

std::string g_resources = TANSY_SOURCE_RESOURCES;
// Empty means not worked out yet; DataDir fills it on first use.
std::string g_dataDir;
}  // namespace

bool Settings::LoadFile(const std::string& filePath) {
    auto j = ReadObjectFile(filePath);
    if (!j) return false;
    // Reached only with a valid object, so a bad file leaves the current settings as they were.
    Root_() = std::move(*j);
    return true;
}

bool Settings::MergeFile(const std::string& filePath) {
    auto j = ReadObjectFile(filePath);
    if (!j) return false;
    MergeInto(Root_(), *j);
    return true;
}

void Settings::Merge(const Json& overrides) {
    if (overrides.is_object()) MergeInto(Root_(), overrides);
}

void Settings::Set(const std::string& key, Json value) {
    Json* node = &Root_();
    std::stringstream ss(key);
    std::string part;
    std::vector<std::string> parts;
    while (std::getline(ss, part, '.')) parts.push_back(part);
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // For "a.b.c" this makes sure that a and then b are objects. A plain value standing in the
        // way is replaced by an empty object and lost.
        if (!(*node)[parts[i]].is_object()) (*node)[parts[i]] = Json::object();
        node = &(*node)[parts[i]];
    }
    if (!parts.empty()) (*node)[parts.back()] = std::move(value);
}

void Settings::Clear() { Root_() = Json::object(); }

// The result points into the live tree, so don't keep it across a call that changes the settings.
// An empty key has no parts and finds the root itself.
const Json* Settings::Find(const std::string& key) {
    const Json* node = &Root_();
    std::stringstream ss(key);
    std::string part;
    while (std::getline(ss, part, '.')) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

std::string Settings::GetString(const std::string& key, const std::string& def) {
    auto* j = Find(key);
    return j && j->is_string() ? j->get<std::string>() : def;
}
// A number read through double, so a value beyond the type is caught instead of converted out of range.
std::optional<double> Settings::NumberIn(const std::string& key, double low, double high) {
    auto* j = Find(key);
    if (!j || !j->is_number()) return std::nullopt;
    double d = j->get<double>();
    // Both bounds are allowed. For GetInt, 3000000000 fails here and gives the default, while 2.9
    // passes and is cut to 2.
    if (d >= low && d <= high) return d;
    Log::ErrorOnce("settings.range:" + key, fmt::format("settings: {} = {} is out of range; using the default", key,
                                                        j->dump()));
    return std::nullopt;
}
int Settings::GetInt(const std::string& key, int def) {
    auto d = NumberIn(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return d ? static_cast<int>(*d) : def;
}
float Settings::GetFloat(const std::string& key, float def) {
    auto d = NumberIn(key, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    return d ? static_cast<float>(*d) : def;
}
bool Settings::GetBool(const std::string& key, bool def) {
    auto* j = Find(key);
    return j && j->is_boolean() ? j->get<bool>() : def;
}
const Json& Settings::Root() { return Root_(); }

const std::string& Paths::ResourcesRoot() { return g_resources; }
void Paths::SetResourcesRoot(const std::string& dir) { g_resources = dir; }

const std::string& Paths::DataDir() {
    // The environment is read once and the answer kept. An empty variable counts as unset, and
    // SetDataDir with an empty string makes the next call work the folder out again.
    if (g_dataDir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg) g_dataDir = std::string(xdg) + "/tansy";
        else if (home && *home) g_dataDir = std::string(home) + "/.local/share/tansy";
        else g_dataDir = "./tansy-data";
    }
    return g_dataDir;
}
void Paths::SetDataDir(const std::string& dir) { g_dataDir = dir; }

std::string Paths::DataFile(const std::string& name) {
    std::error_code ec;
    // Taking the error code keeps a failure from throwing; the path is returned either way. Only
    // the data directory is created, not folders named inside the file name.
    std::filesystem::create_directories(DataDir(), ec);
    return (std::filesystem::path(DataDir()) / name).string();
}

}  // namespace engine
