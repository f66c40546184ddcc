/*
 * Reads downloadable content from a local folder and hands it out by label. Current() returns the
 * one process-wide catalogue, creating the folder-backed one on demand. Loading by label reads the
 * index file, picks the entries carrying the label, checks that each path stays inside the folder,
 * then parses each asset. Everything here runs synchronously, so the callbacks are called before
 * the method that took them returns.
 */
#include "engine/platform/ContentCatalog.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {
std::unique_ptr<ContentCatalog>& Installed() {
    static auto* catalog = new std::unique_ptr<ContentCatalog>();  // leaked: outlives static tear-down
    return *catalog;
}

// A file that cannot be opened gives nullopt without a log line, while a file that opens but does
// not parse is logged here with the parser's message. Callers log what the failure means to them.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto json = ParseJson(text, &error);
    if (!json) Log::Error("content catalogue: \"{}\" is not JSON: {}", file.string(), error);
    return json;
}

// A relative path that stays inside the folder ("Shop/a.json"); catalogue text never picks a file elsewhere.
bool InsideFolder(const std::string& relative) {
    std::filesystem::path p(relative);
    if (relative.empty() || p.is_absolute() || p.has_root_name()) return false;
    // Normalising folds inner steps first: "a/../b.json" becomes "b.json" and passes, while
    // "a/../../b.json" becomes "../b.json" and is refused.
    for (const auto& part : p.lexically_normal())
        if (part == "..") return false;
    return true;
}
}  // namespace

ContentCatalog& ContentCatalog::Current() {
    auto& catalog = Installed();
    // Runs on first use and again after SetCurrent(nullptr), which empties the slot.
    if (!catalog) catalog = std::make_unique<LocalFolderCatalog>();
    return *catalog;
}

void ContentCatalog::SetCurrent(std::unique_ptr<ContentCatalog> catalog) { Installed() = std::move(catalog); }

std::string LocalFolderCatalog::Folder() {
    std::string folder = Settings::GetString("contentCatalog.folder", "");
    if (!folder.empty()) return folder;
    return (std::filesystem::path(Paths::ResourcesRoot()) / "Content").string();
}

void LocalFolderCatalog::CheckForCatalogUpdates(std::function<void(bool, const std::vector<std::string>&)> onDone) {
    // A local folder is always current.
    std::error_code ec;
    // The error_code overload does not throw, so a missing folder is reported as ok = false.
    bool ok = std::filesystem::is_directory(Folder(), ec);
    if (onDone) onDone(ok, {});
}

void LocalFolderCatalog::UpdateCatalogs(const std::vector<std::string>&, std::function<void(bool)> onDone) {
    if (onDone) onDone(true);
}

void LocalFolderCatalog::LoadAssetsWithLabel(const std::string& label, std::function<void(const Json&)> onItem,
                                             std::function<void(bool, const std::vector<Json>&)> onDone) {
    const std::filesystem::path folder = Folder();
    auto index = ReadJsonFile(folder / kIndexFile);
    if (!index || !index->is_object() || !index->contains("assets") || !(*index)["assets"].is_array()) {
        Log::Error("content catalogue: \"{}\" has no readable asset list", (folder / kIndexFile).string());
        if (onDone) onDone(false, {});
        return;
    }
    std::vector<Json> assets;
    bool ok = true;
    for (const Json& entry : (*index)["assets"]) {
        // Malformed entries and entries without the label are passed over silently and leave ok
        // true.
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) continue;
        bool labelled = false;
        if (entry.contains("labels") && entry["labels"].is_array())
            for (const Json& l : entry["labels"]) labelled = labelled || (l.is_string() && l.get<std::string>() == label);
        if (!labelled) continue;
        const std::string path = entry["path"].get<std::string>();
        if (!InsideFolder(path)) {
            Log::Error("content catalogue: the asset path \"{}\" leaves the catalogue; skipped", path);
            // One bad asset makes the final result false, but the loop goes on, so onDone(false,
            // ...) can still carry the assets that loaded.
            ok = false;
            continue;
        }
        auto asset = ReadJsonFile(folder / path);
        if (!asset) {
            Log::Error("content catalogue: the asset \"{}\" cannot be loaded", path);
            ok = false;
            continue;
        }
        // Must come before the push_back, which moves the JSON out of asset.
        if (onItem) onItem(*asset);
        assets.push_back(std::move(*asset));
    }
    if (onDone) onDone(ok, assets);
}

}  // namespace engine
