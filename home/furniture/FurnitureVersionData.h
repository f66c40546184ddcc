#pragma once
// One furniture slot's versions: which alternatives a long press offers at each version, which versions an
// upgrade moves it on to, and the template of every version. Read from "Prefabs/Furniture/Data/<slot>".

#include <string>
#include <vector>

class FurnitureVersionData {
public:
    struct VersionData {
        int version = 0;
        std::vector<int> currentVersions;
        std::vector<int> nextVersions;

        template <class V>
        void Fields(V& v) {
            v("version", version);
            v("currentVersions", currentVersions);
            v("nextVersions", nextVersions);
        }
    };

    std::vector<VersionData> furnitureVersions;
    // Template paths indexed by version; an empty entry leaves the template to the slot's resource path.
    std::vector<std::string> versionPrefabs;

    template <class V>
    void Fields(V& v) {
        v("furnitureVersions", furnitureVersions);
        v("versionPrefabs", versionPrefabs);
    }
};
