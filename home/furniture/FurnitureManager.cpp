/*
 * Fills the map with one furniture piece per slot at its saved version and swaps pieces when a
 * version changes. Awake loads the version data, clears pieces already in the scene, spawns each
 * slot and then registers for the story. FurnitureObjectsInScene is the shared index: spawning
 * fills it, switching replaces its entries, and the position queries read it through GetFurniture.
 * Changing a piece and saving its version are separate steps.
 */
#include "home/furniture/FurnitureManager.h"

#include <cctype>

#include "foundation/records/FurnitureSave.h"
#include "home/furniture/FurnitureDataHandler.h"
#include "home/furniture/FurnitureTransition.h"
#include "home/furniture/MapFurniture.h"
#include "home/navigation/MapNavigationLayout.h"

namespace Tansy {

namespace {
std::string Capitalised(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// Instantiates a template at its own local position and rotation under parent.
engine::GameObject* Place(const std::string& path, engine::Transform* parent) {
    const engine::Json* json = engine::Templates::Load(path);
    if (!json) return nullptr;
    engine::GameObject* go = engine::Templates::Instantiate(path, parent);
    return go;
}
}  // namespace

std::pair<std::string, std::string> FurnitureManager::CapitalisedParts(FurnitureType type) {
    const std::string name = engine::EnumToString(type);
    const auto cut = name.find('_');
    if (cut == std::string::npos) return {Capitalised(name), ""};
    const auto end = name.find('_', cut + 1);
    // Parts after the second are dropped: "a_b_c" gives "A" and "B". With only one underscore, end
    // is npos and the length is so large that substr takes the rest of the name.
    return {Capitalised(name.substr(0, cut)), Capitalised(name.substr(cut + 1, end - cut - 1))};
}

void FurnitureManager::Awake() {
    // Must come before the spawning, which asks this data for template paths; without it each slot
    // would fall back to the path built from its name.
    FurnitureDataHandler::LoadData();
    for (auto* piece : engine::FindObjectsOfType<MapFurniture>(true)) engine::Destroy(piece->gameObject());
    FurnitureObjectsInScene.clear();
    SpawnAllFurniture();
    // Registered last, so whoever reaches the furniture through the story finds the index already
    // filled.
    Home::StoryFurniture::Set(this);
}

void FurnitureManager::OnDestroy() { Home::StoryFurniture::Unset(this); }

bool FurnitureManager::FurniturePosition(FurnitureType furniture, engine::Vector2& position) const {
    MapFurniture* piece = GetFurniture(furniture);
    if (!piece) return false;
    engine::Transform* at = piece->transform();
    // The first direct child with a sprite stands for the visible piece, as the root may lie
    // elsewhere; without such a child the root's position is used. When there is no piece,
    // position is left unchanged.
    for (engine::Transform* child : at->children())
        if (child->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            at = child;
            break;
        }
    position = engine::Vector2(at->position());
    return true;
}

bool FurnitureManager::FurnitureAccessPoint(FurnitureType furniture, engine::Vector2& point) const {
    MapFurniture* piece = GetFurniture(furniture);
    if (!piece || !piece->accessPoint) return false;
    point = engine::Vector2(piece->accessPoint->transform()->position());
    return true;
}

void FurnitureManager::SpawnAllFurniture() {
    for (auto& [type, name] : engine::EnumEntries<FurnitureType>())
        if (type != FurnitureType::none) SpawnPieceOfFurniture(type, GetVersion(type), false);
}

MapFurniture* FurnitureManager::SpawnPieceOfFurniture(FurnitureType furnitureType, int version, bool playAnimation) {
    std::string path = FurnitureDataHandler::GetPrefab(furnitureType, version);
    // The data's path wins; if it is empty or doesn't load, the path built from the slot's name
    // and version is tried. The error below names whichever was tried last.
    if (path.empty() || !engine::Templates::Load(path)) path = GetPath(furnitureType, version);
    engine::GameObject* go = Place(path, GetParent(furnitureType));
    if (!go) {
        engine::Log::Error("No furniture template for {} version {} ({})", engine::EnumToString(furnitureType),
                           version, path);
        return nullptr;
    }
    auto* piece = go->GetComponent<MapFurniture>();
    if (!piece) {
        engine::Log::Error("Furniture template {} has no MapFurniture", path);
        engine::Destroy(go);
        return nullptr;
    }
    // The key is the typeID the template carries, not the slot asked for, so a template must hold
    // its slot's value for GetFurniture to find the piece.
    FurnitureObjectsInScene[piece->typeID] = piece;
    if (playAnimation) piece->PlayAnimation();
    return piece;
}

MapFurniture* FurnitureManager::SwitchFurnitureID(FurnitureType furnitureType, int newVersion) {
    if (auto it = FurnitureObjectsInScene.find(furnitureType); it != FurnitureObjectsInScene.end()) {
        if (it->second) engine::Destroy(it->second->gameObject());
        // Erased before the spawn, so a failed spawn leaves no entry for the destroyed piece and
        // GetFurniture returns null.
        FurnitureObjectsInScene.erase(it);
    }
    MapFurniture* piece = SpawnPieceOfFurniture(furnitureType, newVersion, true);
    // The new look can stand on other ground: the walkable mesh follows it.
    if (auto* navigation = engine::FindObjectOfType<Home::MapNavigationLayout>())
        navigation->SetFurnitureVersion(furnitureType, newVersion);
    return piece;
}

void FurnitureManager::SetFurnitureToDict(const MapFurniture& toSave) {
    // Changes only the record in memory; SaveAllFurnitureVersions has to follow to save it.
    FurnitureSave::Instance().furnitureVersionDict[toSave.typeID] = toSave.Version;
}

void FurnitureManager::SaveAllFurnitureVersions() { FurnitureSave::Instance().Save(true); }

MapFurniture* FurnitureManager::GetFurniture(FurnitureType id) const {
    auto it = FurnitureObjectsInScene.find(id);
    return it == FurnitureObjectsInScene.end() ? nullptr : it->second.Get();
}

int FurnitureManager::GetVersion(FurnitureType type) const {
    // A record written before the slot existed starts it at version 0.
    const auto& dict = FurnitureSave::Instance().furnitureVersionDict;
    auto it = dict.find(type);
    return it == dict.end() ? 0 : it->second;
}

std::string FurnitureManager::GetPath(FurnitureType furnitureType, int version) {
    auto [region, item] = CapitalisedParts(furnitureType);
    // A type named "garden_bench" at version 2 gives "Garden/Bench/garden_bench_v2" below the
    // template root: the folders are capitalised, the file name is not.
    return std::string(kTemplateRoot) + region + "/" + item + "/" + engine::EnumToString(furnitureType) + "_v" +
           std::to_string(version);
}

engine::Transform* FurnitureManager::GetParent(FurnitureType furnitureType) {
    const std::string name = engine::EnumToString(furnitureType);
    // The region keeps the enum's own spelling, unlike the folder in GetPath, and must match the
    // child's name exactly. A name without an underscore is used whole.
    const std::string region = name.substr(0, name.find('_'));
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name == region) return child;
    // A scene without the region's parent gets one, named after the region so later pieces find it.
    return engine::GameObject::Create(region, transform())->transform();
}

FurnitureTransition* FurnitureManager::SpawnFurnitureTransition(FurnitureType furnitureType, int version,
                                                                engine::GameObject* furnitureToSwitch) {
    const std::string path = GetPath(furnitureType, version) + kTransitionSuffix;
    // Most versions have no transition of their own: that is no fault, so the look-up is a quiet one.
    engine::GameObject* go = engine::Resources::Exists(path) ? Place(path, GetParent(furnitureType)) : nullptr;
    auto* transition = go ? go->GetComponent<FurnitureTransition>() : nullptr;
    if (!transition) {
        if (go) engine::Destroy(go);
        // With no transition to take the new piece over, it is shown at once; otherwise the
        // transition receives it as switchItem and this method leaves its active state alone.
        if (furnitureToSwitch) furnitureToSwitch->SetActive(true);
        return nullptr;
    }
    transition->switchItem = furnitureToSwitch;
    return transition;
}

engine::GameObject* FurnitureManager::GetRegionByName(const std::string& regionName) const {
    for (const auto& r : regions)
        if (r && r->name == regionName) return r.Get();
    return nullptr;
}

}  // namespace Tansy
