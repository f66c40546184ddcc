#pragma once
// Lays a cover over every area not yet unlocked when the map starts, and unlocks areas for the story.

#include <map>
#include <string>

#include "engine/Engine.h"
#include "foundation/records/AreaSave.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

namespace Tansy::AreaManagement {

class Area;

class AreaManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<AreaManager> {
public:
    std::string pathToAreasRoot = "Prefabs/Areas";
    std::map<AreaType, engine::Ref<Area>> areaObjectsByType;

    template <class V>
    void Fields(V& v) {
        v("pathToAreasRoot", pathToAreasRoot);
    }

    void Awake() override;

    // Fades the area's cover away. An area that has no cover here (unlocked before, or its cover already
    // gone) is unlocked already: the unlock finishes at once, so whoever waits for it goes on.
    void UnlockArea(AreaType type, bool isInstant);

    void SpawnAllAreas();
    Area* SpawnArea(AreaType type);
};

}  // namespace Tansy::AreaManagement
