#pragma once
// The downloadable-content catalogue: asks whether its catalogues have updates, fetches them, and loads
// every asset that carries a label. Callbacks come on the main thread.
//
// On the desktop the catalogue is a local folder (setting "contentCatalog.folder", by default "Content"
// under the resources root) whose "catalog.json" lists its assets:
//   {"version": 1, "assets": [{"path": "Shop/mbundle_1.json", "labels": ["shop"]}, ...]}
// Paths are relative to the folder and may not leave it; each asset is a JSON file.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class ContentCatalog {
public:
    virtual ~ContentCatalog() = default;

    // onDone(ok, the catalogues that have updates).
    virtual void CheckForCatalogUpdates(std::function<void(bool ok, const std::vector<std::string>& catalogs)> onDone) = 0;
    virtual void UpdateCatalogs(const std::vector<std::string>& catalogs, std::function<void(bool ok)> onDone) = 0;
    // onItem for each asset as it loads, then onDone(ok, every asset loaded, in catalogue order).
    virtual void LoadAssetsWithLabel(const std::string& label, std::function<void(const Json& asset)> onItem,
                                     std::function<void(bool ok, const std::vector<Json>& assets)> onDone) = 0;

    static ContentCatalog& Current();
    // Installs a catalogue (a phone's, or a test's fake); nullptr goes back to the local folder.
    static void SetCurrent(std::unique_ptr<ContentCatalog> catalog);
};

class LocalFolderCatalog : public ContentCatalog {
public:
    static constexpr const char* kIndexFile = "catalog.json";

    void CheckForCatalogUpdates(std::function<void(bool, const std::vector<std::string>&)> onDone) override;
    void UpdateCatalogs(const std::vector<std::string>& catalogs, std::function<void(bool)> onDone) override;
    void LoadAssetsWithLabel(const std::string& label, std::function<void(const Json&)> onItem,
                             std::function<void(bool, const std::vector<Json>&)> onDone) override;

    // The folder the catalogue reads.
    static std::string Folder();
};

}  // namespace engine
