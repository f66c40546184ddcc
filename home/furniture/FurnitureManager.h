#pragma once
// Spawns every furniture slot at its saved version when the map starts and swaps pieces between versions.
// Its direct children are the region parents (garden, bakery, bedroom).

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/records/FurnitureType.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "home/HomeApi.h"

class MapFurniture;
class FurnitureTransition;

namespace Tansy {

class FurnitureManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<FurnitureManager>,
                         public Home::IStoryFurniture {
public:
    static constexpr const char* kTemplateRoot = "Prefabs/Furniture/";
    static constexpr const char* kTransitionSuffix = "_AnimationTransition";

    std::map<FurnitureType, engine::Ref<MapFurniture>> FurnitureObjectsInScene;
    std::vector<engine::Ref<engine::GameObject>> regions;

    template <class V>
    void Fields(V& v) {
        v("regions", regions);
    }

    // Registers as the story's furniture while it stands.
    void Awake() override;
    void OnDestroy() override;

    // IStoryFurniture: a slot's place is its first piece's; its access point is the template's.
    bool FurniturePosition(FurnitureType furniture, engine::Vector2& position) const override;
    bool FurnitureAccessPoint(FurnitureType furniture, engine::Vector2& point) const override;

    MapFurniture* SwitchFurnitureID(FurnitureType furnitureType, int newVersion);
    void SetFurnitureToDict(const MapFurniture& toSave);
    void SaveAllFurnitureVersions();
    MapFurniture* GetFurniture(FurnitureType id) const;
    FurnitureTransition* SpawnFurnitureTransition(FurnitureType furnitureType, int version,
                                                  engine::GameObject* furnitureToSwitch);
    engine::GameObject* GetRegionByName(const std::string& regionName) const;

    void SpawnAllFurniture();
    MapFurniture* SpawnPieceOfFurniture(FurnitureType furnitureType, int version, bool playAnimation);
    int GetVersion(FurnitureType type) const;
    static std::string GetPath(FurnitureType furnitureType, int version);
    engine::Transform* GetParent(FurnitureType furnitureType);

    // "garden_fence" -> {"Garden", "Fence"}: the slot's two name parts with their first letters raised.
    static std::pair<std::string, std::string> CapitalisedParts(FurnitureType type);
};

}  // namespace Tansy
