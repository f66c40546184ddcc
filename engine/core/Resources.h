#pragma once
// The read-only resources store over the resources/ root. Paths are the game's own, without extension
// ("Game/LevelsJSON/level1" finds level1.json). A path that would leave the root is refused. A missing
// or unreadable resource is logged once and the caller gets an empty result.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class Resources {
public:
    // The file behind a game path, trying the given extensions in order ("" means the path as is).
    static std::optional<std::filesystem::path> Resolve(const std::string& path,
                                                        const std::vector<std::string>& extensions);
    static bool Exists(const std::string& path, const std::vector<std::string>& extensions = {".json"});
    static std::optional<std::string> LoadText(const std::string& path);  // .txt, .json, .xml, as is
    // The parsed document, shared with the cache rather than copied (a copy walks the whole tree).
    static std::shared_ptr<const Json> LoadJson(const std::string& path);
    // The raw bytes of a binary resource (sprites, sounds) with one of the extensions.
    static std::optional<std::vector<unsigned char>> LoadBytes(const std::string& path,
                                                               const std::vector<std::string>& extensions);
    // True when the path is a plain relative game path inside the root.
    static bool IsSafePath(const std::string& path);
    // Game paths (without extension) of the files under a folder with one of the extensions.
    static std::vector<std::string> List(const std::string& folder, const std::vector<std::string>& extensions);
    static void ClearCache();
};

}  // namespace engine
