/*
 * Awake spawns a cover for each area type missing from the save and keeps it by type; an unlock
 * goes to that cover, or finishes here without one.
 */
#include "home/areas/AreaManager.h"

#include "home/areas/Area.h"

namespace Tansy::AreaManagement {

void AreaManager::Awake() {
    areaObjectsByType.clear();
    SpawnAllAreas();
}

void AreaManager::SpawnAllAreas() {
    const auto& unlocked = AreaSave::Instance().UnlockedAreas;
    for (auto& [type, name] : engine::EnumEntries<AreaType>())
        if (!unlocked.Contains(type)) SpawnArea(type);
}

Area* AreaManager::SpawnArea(AreaType type) {
    const std::string path = pathToAreasRoot + "/" + engine::EnumToString(type);
    engine::GameObject* go = engine::Templates::Instantiate(path, transform());
    Area* area = go ? go->GetComponent<Area>() : nullptr;
    if (!area) {
        // The area then shows uncovered; the story can still unlock it.
        engine::Log::Error("No area cover at {}", path);
        if (go) engine::Destroy(go);
        return nullptr;
    }
    areaObjectsByType[type] = area;
    return area;
}

void AreaManager::UnlockArea(AreaType type, bool isInstant) {
    auto it = areaObjectsByType.find(type);
    // UnlockArea does not erase entries, so an entry can outlast its cover; the empty Ref then
    // counts as no cover.
    if (it == areaObjectsByType.end() || !it->second) {
        engine::Log::Warning("Can't unlock an area that is already unlocked! ({})", engine::EnumToString(type));
        AreaSave::Instance().UnlockedAreas.Add(type);
        // Raised inside this call with no frame in between, so a listener must be connected before
        // UnlockArea is called.
        Area::OnAreaUnlocked.Invoke(type);
        return;
    }
    it->second->Unlock(isInstant);
}

}  // namespace Tansy::AreaManagement
