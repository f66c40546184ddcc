/*
 * Finds and reads files below the resources root by relative, slash-separated names, usually given
 * without an extension. The loaders go through Resolve, which checks the name with IsSafePath and
 * then tries each extension in turn. Failures come back as an empty result, and most are logged
 * once per path through Log::ErrorOnce. Only LoadJson caches; text and bytes are read from disk on
 * each call.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::map<std::string, std::shared_ptr<const Json>>& JsonCache() {
    // Allocated once and never deleted, so the cache stays usable while other statics are
    // destroyed at exit.
    static auto* cache = new std::map<std::string, std::shared_ptr<const Json>>;
    return *cache;
}
}  // namespace

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path.size() > 512) return false;
    // The name must be relative and use forward slashes only. Refusing ':' rules out drive
    // prefixes such as "C:".
    if (path.front() == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos)
        return false;
    if (path.find('\0') != std::string::npos) return false;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        // Checked part by part, so "a/../b" and "a//b" are refused while a name such as "a..b"
        // passes.
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

std::optional<fs::path> Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) {
        Log::ErrorOnce("unsafe:" + path, fmt::format("resources: refused path \"{}\"", path));
        return std::nullopt;
    }
    fs::path root = Paths::ResourcesRoot();
    // With no extensions given, the single empty one makes the loop try the path exactly as
    // written.
    std::vector<std::string> exts = extensions.empty() ? std::vector<std::string>{""} : extensions;
    for (auto& ext : exts) {
        fs::path candidate = root / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) {
            // A link inside the root must not lead outside it.
            auto real = fs::weakly_canonical(candidate, ec);
            auto realRoot = fs::weakly_canonical(root, ec);
            auto rel = real.lexically_relative(realRoot);
            // Both paths have their links resolved, so a file outside the root yields a relative
            // path starting with "..": /data/x seen from /res is ../data/x. The search ends here
            // without trying the remaining extensions.
            if (rel.empty() || *rel.begin() == "..") return std::nullopt;
            return candidate;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(const std::string& path, const std::vector<std::string>& extensions) {
    // Checking the path first makes an unsafe name plain false, without the error Resolve would
    // log.
    return IsSafePath(path) && Resolve(path, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // Order decides between files of the same name: "a" picks a.json over a.txt. The empty entry
    // at the end serves names that already carry their extension.
    auto file = Resolve(path, {".json", ".txt", ".xml", ".bytes", ""});
    if (!file) {
        Log::ErrorOnce("missing:" + path, fmt::format("resources: \"{}\" not found", path));
        return std::nullopt;
    }
    // Binary mode keeps line endings as stored instead of translating them on Windows.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::ErrorOnce("unreadable:" + path, fmt::format("resources: \"{}\" cannot be read", path));
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const Json> Resources::LoadJson(const std::string& path) {
    auto& cache = JsonCache();
    // A hit shares the parsed document with earlier callers, which is why it is const. Only
    // successes are stored, so a missing or malformed file is tried again on the next call, though
    // its error is logged once.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Resolve(path, {".json"});
    if (!file) {
        Log::ErrorOnce("missing:" + path, fmt::format("resources: \"{}\" not found", path));
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto j = ParseJson(ss.str(), &error);
    if (!j) {
        Log::ErrorOnce("badjson:" + path, fmt::format("resources: \"{}\" is not valid JSON: {}", path, error));
        return nullptr;
    }
    auto doc = std::make_shared<const Json>(std::move(*j));
    cache[path] = doc;
    return doc;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(const std::string& path,
                                                               const std::vector<std::string>& extensions) {
    auto file = Resolve(path, extensions);
    if (!file) {
        Log::ErrorOnce("missing:" + path, fmt::format("resources: \"{}\" not found", path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Resources::List(const std::string& folder, const std::vector<std::string>& extensions) {
    std::vector<std::string> out;
    if (!folder.empty() && !IsSafePath(folder)) return out;
    fs::path root = Paths::ResourcesRoot();
    std::error_code ec;
    fs::path dir = folder.empty() ? root : root / folder;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        auto ext = entry.path().extension().string();
        bool match = extensions.empty();
        // extension() includes the dot and the comparison is exact, so pass ".png"; "png" and
        // ".PNG" do not match that file.
        for (auto& e : extensions) match = match || e == ext;
        if (!match) continue;
        // Taken from the root, not from folder, so results can go straight back to the loaders:
        // listing "ui" gives "ui/icon" for ui/icon.png.
        auto rel = entry.path().lexically_relative(root);
        // Files that differ only in extension give the same name, which then appears once for each
        // file.
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no guaranteed order; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Documents callers still hold stay alive through their shared_ptr; the next LoadJson reads the
// file again.
void Resources::ClearCache() { JsonCache().clear(); }

}  // namespace engine
